/*
 * Colour helpers on top of the Allegro colour add-on. There are constructors from names, HTML hex
 * and HSL that premultiply alpha, and arithmetic on whole colours. Edits to one HSL or HSV
 * component take one of the op_ functions as the arithmetic to apply. Each change_ function
 * converts the colour, applies the op to one component, wraps or clamps it, converts back and puts
 * the old alpha back. apply_to_bitmap runs such a modifier over every pixel of a locked bitmap,
 * and each filter_ function pairs it with one modifier.
 */
#include "color.h"

#include <allegro5/allegro_color.h>

#include <cmath>

namespace color
{
float op_add(float component, float amount) { return component + amount; }
float op_subtract(float component, float amount) { return component - amount; }
float op_multiply(float component, float amount) { return component * amount; }
float op_divide(float component, float amount) { return component / amount; }

ALLEGRO_COLOR rgba_f(float r, float g, float b, float a) { return al_map_rgba_f(r, g, b, a); }

// Alpha replaces the colour's own alpha rather than scaling it: white with 0.5 becomes
// (0.5,0.5,0.5,0.5).
static ALLEGRO_COLOR premultiplied(ALLEGRO_COLOR c, float alpha)
{
   c.a = alpha;
   c.r *= alpha;
   c.g *= alpha;
   c.b *= alpha;
   return c;
}

ALLEGRO_COLOR name(std::string name, float alpha) { return premultiplied(al_color_name(name.c_str()), alpha); }

ALLEGRO_COLOR from_name(std::string name, float alpha) { return color::name(name, alpha); }

ALLEGRO_COLOR html(std::string hex, float alpha) { return premultiplied(al_color_html(hex.c_str()), alpha); }

ALLEGRO_COLOR hsl(float hue, float saturation, float lightness, float alpha)
{
   ALLEGRO_COLOR c = al_color_hsl(hue, saturation, lightness);
   // al_color_hsl gives alpha 1, so scale_alpha sets alpha to the argument and multiplies r, g and
   // b by it.
   scale_alpha(c, alpha);
   return c;
}

// All four channels scale alike, so a premultiplied colour fades and stays premultiplied.
ALLEGRO_COLOR multiply(ALLEGRO_COLOR c, float factor)
{
   c.r *= factor;
   c.g *= factor;
   c.b *= factor;
   c.a *= factor;
   return c;
}

void scale_alpha(ALLEGRO_COLOR &c, float factor)
{
   // r, g and b are multiplied by the resulting alpha, not by factor: (1,1,1,1) with 0.5 gives
   // (0.5,0.5,0.5,0.5), and (0.8,0.8,0.8,0.5) with 1 gives (0.4,0.4,0.4,0.5).
   c.a *= factor;
   c.r *= c.a;
   c.g *= c.a;
   c.b *= c.a;
}

ALLEGRO_COLOR mix(ALLEGRO_COLOR &from, ALLEGRO_COLOR &to, float t)
{
   // t is not clamped: 0 gives from, 1 gives to, 0.5 the midpoint, and values outside 0..1
   // extrapolate.
   ALLEGRO_COLOR c;
   c.r = from.r + (to.r - from.r) * t;
   c.g = from.g + (to.g - from.g) * t;
   c.b = from.b + (to.b - from.b) * t;
   c.a = from.a + (to.a - from.a) * t;
   return c;
}

// Truncates, so 0.5 becomes 127 and 0.999 becomes 254.
static std::string channel_text(float channel) { return std::to_string((int)(channel * 255.0)); }

std::string to_css_rgb(ALLEGRO_COLOR &c)
{
   // Alpha is left out, and r, g and b are written as stored.
   return "rgb(" + channel_text(c.r) + ", " + channel_text(c.g) + ", " + channel_text(c.b) + ")";
}

float get_lightness(ALLEGRO_COLOR &c)
{
   float h, s, l;
   al_color_rgb_to_hsl(c.r, c.g, c.b, &h, &s, &l);
   return l;
}

// Saturation, lightness and value stay within 0..1; a result that is not a
// number counts as full.
static float limited(float x)
{
   if (x < 0) return 0;
   if (!(x < 1)) return 1;
   return x;
}

static void change_hsl(ALLEGRO_COLOR &c, int which, float amount, component_operation op)
{
   float alpha = c.a;
   float hsl[3];
   al_color_rgb_to_hsl(c.r, c.g, c.b, &hsl[0], &hsl[1], &hsl[2]);
   if (which == 0)
   {
      // Hue is handled in turns, so the amount is a fraction of the colour wheel. Hue 300 plus
      // 0.25 gives 1.083 turns, which wraps to 0.083, or 30 degrees. fmod keeps the sign, so hue
      // 30 minus 0.25 gives -60.
      float turns = hsl[0] / 360.0f;
      turns = std::fmod(op(turns, amount), 1.0f);
      hsl[0] = turns * 360.0f;
   }
   else
      hsl[which] = limited(op(hsl[which], amount));
   c = al_color_hsl(hsl[0], hsl[1], hsl[2]);
   // The conversion reads r, g and b as stored and returns alpha 1, so the old alpha is set back
   // without rescaling the channels.
   c.a = alpha;
}

void change_hue(ALLEGRO_COLOR &c, float amount, component_operation op) { change_hsl(c, 0, amount, op); }
void change_saturation(ALLEGRO_COLOR &c, float amount, component_operation op) { change_hsl(c, 1, amount, op); }
void change_lightness(ALLEGRO_COLOR &c, float amount, component_operation op) { change_hsl(c, 2, amount, op); }

void change_value(ALLEGRO_COLOR &c, float amount, component_operation op)
{
   float alpha = c.a;
   float h, s, v;
   al_color_rgb_to_hsv(c.r, c.g, c.b, &h, &s, &v);
   v = limited(op(v, amount));
   c = al_color_hsv(h, s, v);
   c.a = alpha;
}

void apply_to_bitmap(ALLEGRO_BITMAP *bitmap, float amount, color_modifier modifier, component_operation op)
{
   if (!bitmap || !modifier || !op) return;

   ALLEGRO_STATE state;
   // al_put_pixel writes to the target bitmap, so the bitmap becomes the target and the caller's
   // target is put back afterwards, on both exits.
   al_store_state(&state, ALLEGRO_STATE_TARGET_BITMAP);
   al_set_target_bitmap(bitmap);
   // Locking as RGBA_8888 means each pass rounds every channel to 8 bits.
   if (!al_lock_bitmap(bitmap, ALLEGRO_PIXEL_FORMAT_RGBA_8888, ALLEGRO_LOCK_READWRITE))
   {
      al_restore_state(&state);
      return;
   }
   int w = al_get_bitmap_width(bitmap), h = al_get_bitmap_height(bitmap);
   for (int x = 0; x < w; x++)
      for (int y = 0; y < h; y++)
      {
         ALLEGRO_COLOR c = al_get_pixel(bitmap, x, y);
         modifier(c, amount, op);
         al_put_pixel(x, y, c);
      }
   al_unlock_bitmap(bitmap);
   al_restore_state(&state);
}

void filter_hue(ALLEGRO_BITMAP *b, float amount, component_operation op) { apply_to_bitmap(b, amount, change_hue, op); }
void filter_saturation(ALLEGRO_BITMAP *b, float amount, component_operation op) { apply_to_bitmap(b, amount, change_saturation, op); }
void filter_lightness(ALLEGRO_BITMAP *b, float amount, component_operation op) { apply_to_bitmap(b, amount, change_lightness, op); }
void filter_value(ALLEGRO_BITMAP *b, float amount, component_operation op) { apply_to_bitmap(b, amount, change_value, op); }

bool equal(ALLEGRO_COLOR &a, ALLEGRO_COLOR &b, float tolerance)
{
   // Written as "tolerance below difference" so a not-a-number difference
   // never makes two colours unequal.
   if (tolerance < std::fabs(a.r - b.r)) return false;
   if (tolerance < std::fabs(a.g - b.g)) return false;
   if (tolerance < std::fabs(a.b - b.b)) return false;
   if (tolerance < std::fabs(a.a - b.a)) return false;
   return true;
}

// 0.0001 is far below one 8-bit step of 1/255.
bool basically_equal(ALLEGRO_COLOR &a, ALLEGRO_COLOR &b) { return equal(a, b, 0.0001f); }
} // namespace color

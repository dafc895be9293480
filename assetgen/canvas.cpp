/*
 * Gives the generator its colour helpers, a float RGBA canvas and seeded noise that tiles. A
 * Canvas addresses pixels with wrap-around, so drawing past an edge lands on the opposite side.
 * blend lays a colour over a pixel with straight alpha, and save turns the float pixels into an
 * 8-bit memory bitmap that Allegro writes to disk. cell_random hashes an integer lattice point to
 * a fixed value. tile_noise eases between four such values on a wrapped lattice, and tile_fbm adds
 * octaves of it.
 */
#include "canvas.h"

#include <allegro5/allegro.h>

#include <cmath>

rgba mix(rgba a, rgba b, float t)
{
   // Component-wise linear interpolation, alpha included; t is not clamped, so values outside 0..1
   // extrapolate.
   return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

rgba shade(rgba c, float factor)
{
   // Clamped after scaling, so brightening saturates: r 0.8 with factor 1.5 gives 1.2, stored as
   // 1.
   return {clamp01(c.r * factor), clamp01(c.g * factor), clamp01(c.b * factor), c.a};
}

rgba hex(unsigned rgb, float alpha)
{
   // Takes 0xRRGGBB bit fields; for example 0xff8000 gives r 1, g 128/255 (about 0.502), b 0.
   return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

Canvas::Canvas(int width, int height, rgba fill) : width(width), height(height), pixels(width * height, fill)
{
}

rgba &Canvas::at(int x, int y)
{
   // C++ % keeps the sign of the dividend, so the second modulo makes negatives wrap too: with
   // width 16, x = -1 gives ((-1 % 16) + 16) % 16 = 15.
   x = ((x % width) + width) % width;
   y = ((y % height) + height) % height;
   return pixels[y * width + x];
}

void Canvas::blend(int x, int y, rgba c, float coverage)
{
   rgba &p = at(x, y);
   float a = clamp01(c.a * coverage);
   // Porter-Duff "over" with straight alpha: a 0.5 over p.a 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
   float out_a = a + p.a * (1 - a);
   if (out_a <= 0)
   {
      // Fully clear: keep the colour so filtering at an edge does not darken it.
      p = {c.r, c.g, c.b, 0};
      return;
   }
   // Each colour is weighted by its alpha share and then divided by out_a, so the pixel stays in
   // straight, not premultiplied, alpha.
   p.r = (c.r * a + p.r * p.a * (1 - a)) / out_a;
   p.g = (c.g * a + p.g * p.a * (1 - a)) / out_a;
   p.b = (c.b * a + p.b * p.a * (1 - a)) / out_a;
   p.a = out_a;
}

bool Canvas::save(const std::string &path) const
{
   int old_flags = al_get_new_bitmap_flags();
   // The memory-bitmap flag applies only to this creation, and the caller's flags are restored
   // right after; a memory bitmap needs no display.
   al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
   ALLEGRO_BITMAP *bitmap = al_create_bitmap(width, height);
   al_set_new_bitmap_flags(old_flags);
   if (!bitmap) return false;
   // ABGR_8888_LE puts the bytes in memory as R, G, B, A, which matches the four writes per pixel
   // below. Rows are reached through the region's pitch, not width * 4.
   ALLEGRO_LOCKED_REGION *region = al_lock_bitmap(bitmap, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_WRITEONLY);
   if (!region)
   {
      al_destroy_bitmap(bitmap);
      return false;
   }
   for (int y = 0; y < height; y++)
   {
      unsigned char *row = (unsigned char *)region->data + y * region->pitch;
      for (int x = 0; x < width; x++)
      {
         const rgba &p = pixels[y * width + x];
         // Clamping before rounding keeps out-of-range floats from wrapping in the unsigned char
         // cast.
         row[x * 4 + 0] = (unsigned char)std::lround(clamp01(p.r) * 255);
         row[x * 4 + 1] = (unsigned char)std::lround(clamp01(p.g) * 255);
         row[x * 4 + 2] = (unsigned char)std::lround(clamp01(p.b) * 255);
         row[x * 4 + 3] = (unsigned char)std::lround(clamp01(p.a) * 255);
      }
   }
   al_unlock_bitmap(bitmap);
   bool ok = al_save_bitmap(path.c_str(), bitmap);
   al_destroy_bitmap(bitmap);
   return ok;
}

static unsigned hash3(int x, int y, unsigned seed)
{
   // Unsigned multiplication wraps modulo 2^32, so this mixing is well defined for any
   // coordinates, negative ones included.
   unsigned h = (unsigned)x * 374761393u + (unsigned)y * 668265263u + seed * 2246822519u;
   h = (h ^ (h >> 13)) * 1274126177u;
   return h ^ (h >> 16);
}

float cell_random(int x, int y, unsigned seed)
{
   // Keeps the low 24 bits and divides by 2^24, so the result lies in [0, 1) and never reaches 1;
   // 24 bits fit a float exactly.
   return (hash3(x, y, seed) & 0xffffff) / (float)0x1000000;
}

float tile_noise(float u, float v, int period, unsigned seed)
{
   float x = u * period, y = v * period;
   int x0 = (int)std::floor(x), y0 = (int)std::floor(y);
   float fx = x - x0, fy = y - y0;
   // The ease 3t² - 2t³ gives zero slope at the lattice points: fx 0.25 becomes 0.15625, and 0.5
   // stays 0.5.
   fx = fx * fx * (3 - 2 * fx);
   fy = fy * fy * (3 - 2 * fy);
   auto corner = [&](int cx, int cy) {
      // Wrapping corners by period makes x0 + 1 = period read cell 0, so u = 0 and u = 1 meet and
      // the pattern tiles. period must be nonzero for the modulo.
      return cell_random(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
   };
   float top = corner(x0, y0) + (corner(x0 + 1, y0) - corner(x0, y0)) * fx;
   float bottom = corner(x0, y0 + 1) + (corner(x0 + 1, y0 + 1) - corner(x0, y0 + 1)) * fx;
   return top + (bottom - top) * fy;
}

float tile_fbm(float u, float v, int period, int octaves, unsigned seed)
{
   float sum = 0, weight = 1, total = 0;
   for (int i = 0; i < octaves; i++)
   {
      // Each octave gets its own lattice through seed + i * 101. Doubling period keeps each octave
      // an integer multiple, so the sum still tiles.
      sum += tile_noise(u, v, period, seed + i * 101) * weight;
      total += weight;
      weight *= 0.5f;
      period *= 2;
   }
   // Dividing by the weight total keeps the result in 0..1; three octaves weigh 1 + 0.5 + 0.25 =
   // 1.75.
   return sum / total;
}

float smoothstep(float edge0, float edge1, float x)
{
   // edge0 may exceed edge1 to get a falling ramp: smoothstep(0.1, 0.02, 0.02) gives t = 1 and
   // returns 1.
   float t = clamp01((x - edge0) / (edge1 - edge0));
   return t * t * (3 - 2 * t);
}

float clamp01(float x)
{
   return x < 0 ? 0 : (x > 1 ? 1 : x);
}

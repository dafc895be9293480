/*
 * Checks the color helpers against Allegro's own conversions. Hex, name and HSL constructors give
 * premultiplied channels. The arithmetic helpers work channel by channel and do not clamp, the
 * modifiers go through HSL or HSV, and equality compares each channel against a tolerance. The
 * bitmap filters rewrite each pixel of a memory bitmap and put the target back. Only the last test
 * calls al_init itself; the others build plain colour values.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_color.h>

#include <cmath>

#include "color.h"

// Compares all four channels within 1e-4, which absorbs float rounding from 8-bit and HSL
// conversions; the label names the failing case.
static void expect_color(ALLEGRO_COLOR c, float r, float g, float b, float a, const char *what = "")
{
   EXPECT_NEAR(c.r, r, 1e-4) << what;
   EXPECT_NEAR(c.g, g, 1e-4) << what;
   EXPECT_NEAR(c.b, b, 1e-4) << what;
   EXPECT_NEAR(c.a, a, 1e-4) << what;
}

TEST(Color, HexNameAndHslArePremultiplied)
{
   expect_color(color::html("a1de65", 1.0f), 0xa1 / 255.0f, 0xde / 255.0f, 0x65 / 255.0f, 1, "opaque hex");
   // Premultiplying by alpha 0.5 halves each channel: 0xa1 / 255 times 0.5 is 0xa1 / 510.
   expect_color(color::html("a1de65", 0.5f), 0xa1 / 510.0f, 0xde / 510.0f, 0x65 / 510.0f, 0.5f, "half hex");
   expect_color(color::name("red", 0.25f), 0.25f, 0, 0, 0.25f, "name");
   expect_color(color::from_name("red", 0.25f), 0.25f, 0, 0, 0.25f, "from_name");
   // Hue 120 at full saturation and lightness 0.5 is pure green, whose 1 becomes 0.5 after
   // premultiplying by alpha 0.5.
   expect_color(color::hsl(120, 1, 0.5f, 0.5f), 0, 0.5f, 0, 0.5f, "hsl");
   expect_color(color::rgba_f(0.1f, 0.2f, 0.3f, 0.4f), 0.1f, 0.2f, 0.3f, 0.4f, "rgba_f");
}

TEST(Color, MultiplyScaleAlphaAndMix)
{
   ALLEGRO_COLOR c = color::rgba_f(0.2f, 0.4f, 0.6f, 0.8f);
   // multiply scales alpha along with r, g and b, so a factor of 0 gives transparent black rather
   // than opaque black.
   expect_color(color::multiply(c, 1), 0.2f, 0.4f, 0.6f, 0.8f);
   expect_color(color::multiply(c, 0), 0, 0, 0, 0);

   ALLEGRO_COLOR half = color::rgba_f(0.4f, 0.8f, 1.0f, 0.5f);
   // Alpha becomes 0.5 * 0.5 = 0.25, and each colour channel is multiplied by that 0.25, not by
   // the factor: red goes from 0.4 to 0.1.
   color::scale_alpha(half, 0.5f);
   expect_color(half, 0.1f, 0.2f, 0.25f, 0.25f, "r, g, b scale by the new alpha");

   ALLEGRO_COLOR from = color::rgba_f(0, 0.5f, 1, 1), to = color::rgba_f(1, 0.5f, 0, 0);
   expect_color(color::mix(from, to, 0), 0, 0.5f, 1, 1);
   expect_color(color::mix(from, to, 1), 1, 0.5f, 0, 0);
   // mix is not clamped: t = 2 extrapolates to from + 2 (to - from), so blue is 1 + 2 (0 - 1) =
   // -1.
   expect_color(color::mix(from, to, 2), 2, 0.5f, -1, -1);
}

TEST(Color, CssTextTruncatesAndIgnoresAlpha)
{
   ALLEGRO_COLOR a = color::rgba_f(1, 0.5f, 0, 1), b = color::rgba_f(1, 0.5f, 0, 0.2f);
   // 0.5 * 255 = 127.5 is truncated to 127, not rounded to 128.
   EXPECT_EQ(color::to_css_rgb(a), "rgb(255, 127, 0)");
   EXPECT_EQ(color::to_css_rgb(b), "rgb(255, 127, 0)");
}

TEST(Color, Modifiers)
{
   ALLEGRO_COLOR light = al_color_hsl(200, 0.5f, 0.7f);
   light.a = 0.6f;
   // Lightness 0.7 plus 0.5 is 1.2 but reads back as 1, and alpha stays 0.6.
   color::change_lightness(light, 0.5f, color::op_add);
   EXPECT_NEAR(color::get_lightness(light), 1, 1e-4);
   EXPECT_FLOAT_EQ(light.a, 0.6f);

   ALLEGRO_COLOR hue = al_color_hsl(90, 1, 0.5f);
   ALLEGRO_COLOR before = hue;
   // Adding 1 takes hue 90 to 450 degrees, which must wrap back to the same rgb.
   color::change_hue(hue, 1, color::op_add);
   EXPECT_TRUE(color::equal(hue, before, 1e-4)) << "a whole turn lands where it started";

   // Hue 0 minus a quarter turn is -90 degrees, the same colour as 270.
   ALLEGRO_COLOR red = color::rgba_f(1, 0, 0, 1);
   color::change_hue(red, 0.25f, color::op_subtract);
   ALLEGRO_COLOR expected = al_color_hsl(-90, 1, 0.5f);
   EXPECT_TRUE(color::equal(red, expected, 1e-4));
   ALLEGRO_COLOR violet = al_color_hsl(270, 1, 0.5f);
   EXPECT_TRUE(color::equal(red, violet, 1e-3));

   ALLEGRO_COLOR v = color::rgba_f(0.3f, 0.6f, 0.2f, 1);
   ALLEGRO_COLOR v0 = v;
   // Adding 0 to value must survive the rgb to HSV and back round trip unchanged.
   color::change_value(v, 0, color::op_add);
   EXPECT_TRUE(color::equal(v, v0, 1e-4));
   // Value is max(r, g, b) = 0.6, so multiplying by 0.5 gives 0.3.
   color::change_value(v, 0.5f, color::op_multiply);
   float h, s, val;
   al_color_rgb_to_hsv(v.r, v.g, v.b, &h, &s, &val);
   EXPECT_NEAR(val, 0.3f, 1e-4);

   // 0 / 0 is not a number, which counts as full saturation.
   ALLEGRO_COLOR grey = color::rgba_f(0.5f, 0.5f, 0.5f, 1);
   color::change_saturation(grey, 0, color::op_divide);
   float hh, ss, ll;
   al_color_rgb_to_hsl(grey.r, grey.g, grey.b, &hh, &ss, &ll);
   EXPECT_NEAR(ss, 1, 1e-4);
}

TEST(Color, EqualityWithTolerance)
{
   ALLEGRO_COLOR a = color::rgba_f(0.5f, 0.5f, 0.5f, 0.5f);
   ALLEGRO_COLOR b = color::rgba_f(0.75f, 0.25f, 0.5f, 0.5f);
   // Red differs by 0.75 - 0.5 = 0.25, exactly the tolerance, so the comparison is inclusive.
   EXPECT_TRUE(color::equal(a, b, 0.25f)) << "a difference of exactly the tolerance is equal";
   EXPECT_FALSE(color::equal(a, b, 0.2f));
   ALLEGRO_COLOR c = color::rgba_f(0.5f, 0.501f, 0.5f, 0.5f);
   // A 0.001 difference in green is already too much for basically_equal.
   EXPECT_FALSE(color::basically_equal(a, c));
   ALLEGRO_COLOR n = color::rgba_f(NAN, 0.5f, 0.5f, 0.5f);
   EXPECT_TRUE(color::equal(a, n, 0.0f)) << "a not-a-number difference does not count";
}

TEST(Color, BitmapFilterChangesEveryPixelAndRestoresTheTarget)
{
   ASSERT_TRUE(al_init());
   // Memory bitmaps need no display; the flag must be set before both bitmaps are created.
   al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
   ALLEGRO_BITMAP *other = al_create_bitmap(4, 4);
   ALLEGRO_BITMAP *bitmap = al_create_bitmap(3, 2);
   ASSERT_TRUE(other && bitmap);
   al_set_target_bitmap(bitmap);
   al_clear_to_color(al_map_rgb(200, 100, 50));
   al_put_pixel(2, 1, al_map_rgb(10, 20, 200));
   al_set_target_bitmap(other);

   // Two different pixel colours show the filter works per pixel rather than on a single colour.
   color::filter_lightness(bitmap, 0.5f, color::op_multiply);

   // The filter locks the bitmap and changes the target, so both must be undone when it returns.
   EXPECT_EQ(al_get_target_bitmap(), other);
   EXPECT_FALSE(al_is_bitmap_locked(bitmap));
   for (int x = 0; x < 3; x++)
      for (int y = 0; y < 2; y++)
      {
         ALLEGRO_COLOR original = (x == 2 && y == 1) ? al_map_rgb(10, 20, 200) : al_map_rgb(200, 100, 50);
         ALLEGRO_COLOR now = al_get_pixel(bitmap, x, y);
         // Allows about two 8-bit steps of rounding, since the memory bitmap stores bytes.
         EXPECT_NEAR(color::get_lightness(now), color::get_lightness(original) * 0.5f, 2.0 / 255) << x << "," << y;
      }

   color::filter_hue(nullptr, 0.5f, color::op_add);  // nothing to do, must not crash
   al_destroy_bitmap(bitmap);
   al_destroy_bitmap(other);
}

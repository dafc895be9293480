/*
 * Pixel probes over the test display's backbuffer. each_pixel clips a rectangle to the bitmap,
 * locks it read-only and passes every pixel to a callback. ink_box keeps the bounds of pixels far
 * from a background colour, and count_pixels_near counts pixels close to a given colour; both
 * judge closeness with channel_distance. A frame must be drawn before these calls for the results
 * to mean anything.
 */
#include "ink_box.h"

#include <algorithm>
#include <cmath>

#include "test_support.h"

// The largest of the three channel gaps, with alpha ignored. For example, (0.5, 0.2, 0) against
// (0.45, 0.3, 0) gives 0.1.
static float channel_distance(ALLEGRO_COLOR a, ALLEGRO_COLOR b)
{
   return std::max(std::fabs(a.r - b.r), std::max(std::fabs(a.g - b.g), std::fabs(a.b - b.b)));
}

// Runs f over every pixel of the area on the locked backbuffer.
template <class F>
static bool each_pixel(int x0, int y0, int x1, int y1, F f)
{
   ALLEGRO_BITMAP *bb = test_backbuffer();
   // With no backbuffer, or if the lock fails, the callback never runs. ink_box then reports found
   // false and count_pixels_near reports 0; callers ignore the return value.
   if (!bb) return false;
   // Clipping lets callers pass any range, such as the whole-screen 1 << 20 bounds.
   x0 = std::max(x0, 0);
   y0 = std::max(y0, 0);
   x1 = std::min(x1, al_get_bitmap_width(bb));
   y1 = std::min(y1, al_get_bitmap_height(bb));
   if (!al_lock_bitmap(bb, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY)) return false;
   for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) f(x, y, al_get_pixel(bb, x, y));
   al_unlock_bitmap(bb);
   return true;
}

InkBox ink_box(int x0, int y0, int x1, int y1, ALLEGRO_COLOR background, float tolerance)
{
   // left and top start huge and right and bottom start at -1, so the first ink pixel replaces all
   // four bounds.
   InkBox box = {false, 1 << 30, 1 << 30, -1, -1};
   each_pixel(x0, y0, x1, y1, [&](int x, int y, ALLEGRO_COLOR c) {
      if (channel_distance(c, background) <= tolerance) return;
      box.found = true;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
   });
   return box;
}

InkBox ink_box(ALLEGRO_COLOR background, float tolerance)
{
   // 1 << 20 exceeds any bitmap size, so each_pixel clips it to the full backbuffer.
   return ink_box(0, 0, 1 << 20, 1 << 20, background, tolerance);
}

int count_pixels_near(int x0, int y0, int x1, int y1, ALLEGRO_COLOR color, float tolerance)
{
   int count = 0;
   each_pixel(x0, y0, x1, y1, [&](int, int, ALLEGRO_COLOR c) {
      if (channel_distance(c, color) <= tolerance) count++;
   });
   return count;
}

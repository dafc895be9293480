// Where something was drawn on the test display's backbuffer.
#pragma once

#include <allegro5/allegro.h>

struct InkBox
{
   bool found;
   int left, top, right, bottom; // inclusive pixel bounds

   int width() const { return right - left + 1; }
   int height() const { return bottom - top + 1; }
   float center_x() const { return (left + right + 1) / 2.0f; }
};

// The bounds of the pixels in [x0, x1) x [y0, y1) that differ from the
// background by more than the tolerance in any of r, g, b.
InkBox ink_box(int x0, int y0, int x1, int y1, ALLEGRO_COLOR background, float tolerance = 0.05f);
// The whole backbuffer.
InkBox ink_box(ALLEGRO_COLOR background, float tolerance = 0.05f);
// How many pixels of the area are near the colour (r, g, b within tolerance).
int count_pixels_near(int x0, int y0, int x1, int y1, ALLEGRO_COLOR color, float tolerance = 0.08f);

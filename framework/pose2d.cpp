/*
 * Implements pose2d. build_local turns the fields into one affine transform. start_transform and
 * restore_transform apply it over the current transform and put back the one saved in previous.
 * collide and transform_to_local map points back through the inverse of the combined transform and
 * give up when it is singular.
 */
#include "pose2d.h"

#include <allegro5/allegro_primitives.h>

#include <cmath>

#include "useful.h"

pose2d::pose2d()
   : pose2d(0, 0, 0, 0)
{}

// Align 0.5 centres the rectangle on (x, y); object2d::place overrides it to 0.
pose2d::pose2d(float x, float y, float w, float h)
   : pose2d(x, y, w, h, 0, 1, 1, 0.5, 0.5, 0, 0)
{}

pose2d::pose2d(float x, float y, float w, float h, float rotation, float scale_x, float scale_y,
               float align_x, float align_y, float anchor_x, float anchor_y)
   : x(x), y(y), w(w), h(h), rotation(rotation), scale_x(scale_x), scale_y(scale_y),
     align_x(align_x), align_y(align_y), anchor_x(anchor_x), anchor_y(anchor_y)
{
   al_identity_transform(&previous);
}

// Without a target bitmap there is no current transform; identity stands in.
static void copy_current_transform(ALLEGRO_TRANSFORM *t)
{
   const ALLEGRO_TRANSFORM *current = al_get_current_transform();
   if (current) al_copy_transform(t, current);
   else al_identity_transform(t);
}

void pose2d::build_local(ALLEGRO_TRANSFORM *t)
{
   // Each call applies after the ones before it. A point is shifted by align, scaled, offset by
   // anchor, turned, then moved to (x, y). Example: w 100, align_x 0.5, scale_x 2 and x 300 map
   // local 0 to 200 and 100 to 400.
   al_identity_transform(t);
   al_translate_transform(t, -align_x * w, -align_y * h);
   al_scale_transform(t, scale_x, scale_y);
   al_translate_transform(t, anchor_x, anchor_y);
   al_rotate_transform(t, rotation);
   al_translate_transform(t, x, y);
}

// Allegro's inverse is the 2D one and divides by this determinant unchecked.
bool pose2d::build_inverse(ALLEGRO_TRANSFORM *t)
{
   ALLEGRO_TRANSFORM current;
   copy_current_transform(&current);
   build_local(t);
   al_compose_transform(t, &current);
   float det = t->m[0][0] * t->m[1][1] - t->m[1][0] * t->m[0][1];
   // A zero, infinite or NaN scale on either axis gives such a determinant.
   if (det == 0 || !std::isfinite(det)) return false;
   al_invert_transform(t);
   return true;
}

void pose2d::start_transform()
{
   // Saved before composing, so restore_transform puts back exactly what was current; this lets
   // poses nest when each start has a matching restore.
   copy_current_transform(&previous);
   ALLEGRO_TRANSFORM t;
   build_local(&t);
   al_compose_transform(&t, &previous);
   if (al_get_target_bitmap()) al_use_transform(&t);
}

void pose2d::restore_transform()
{
   if (al_get_target_bitmap()) al_use_transform(&previous);
}

void pose2d::transform_to_parent(float *x, float *y)
{
   ALLEGRO_TRANSFORM t;
   build_local(&t);
   al_transform_coordinates(&t, x, y);
}

void pose2d::transform_to_local(float *x, float *y)
{
   ALLEGRO_TRANSFORM t;
   if (!build_inverse(&t)) return;
   al_transform_coordinates(&t, x, y);
}

bool pose2d::collide(float x, float y)
{
   ALLEGRO_TRANSFORM t;
   if (!build_inverse(&t)) return false;
   al_transform_coordinates(&t, &x, &y);
   return x >= 0 && x <= w && y >= 0 && y <= h;
}

void pose2d::clear()
{
   x = y = 0;
   // Unlike the constructors, clear sets w and h to 1, not 0.
   w = h = 1;
   rotation = 0;
   scale_x = scale_y = 1;
   align_x = align_y = 0.5;
   anchor_x = anchor_y = 0;
}

std::string pose2d::get_string()
{
   return "x" + tostring(x) + " y" + tostring(y) + " w" + tostring(w) + " h" + tostring(h);
}

void pose2d::draw_origin()
{
   ALLEGRO_COLOR red = al_map_rgba_f(1, 0, 0, 1);
   al_draw_line(x - 12, y, x + 12, y, red, 1);
   al_draw_line(x, y - 12, x, y + 12, red, 1);
}

void pose2d::draw_box(ALLEGRO_COLOR color, bool show_origin)
{
   if (show_origin) al_draw_circle(x, y, 5, color, 3);
   start_transform();
   al_draw_rectangle(0, 0, w, h, color, 3);
   restore_transform();
}

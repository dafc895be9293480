#pragma once

#include <allegro5/allegro.h>

#include <string>

// Places a 2D drawable in its parent's coordinates. start_transform pushes the
// placement onto the current transform, restore_transform puts the saved one
// back, so poses nest.
class pose2d
{
public:
   ALLEGRO_TRANSFORM previous;
   float x, y;
   float w, h;
   float rotation;
   float scale_x, scale_y;
   float align_x, align_y;
   float anchor_x, anchor_y;

   pose2d();
   pose2d(float x, float y, float w, float h);
   pose2d(float x, float y, float w, float h, float rotation, float scale_x, float scale_y,
          float align_x, float align_y, float anchor_x, float anchor_y);

   void start_transform();
   void restore_transform();

   // Own coordinates -> parent coordinates (the local placement only).
   void transform_to_parent(float *x, float *y);
   // Drawing-target coordinates -> own coordinates. When the placement cannot
   // be inverted (a scale of 0), the point is left as it was; see collide.
   void transform_to_local(float *x, float *y);
   // Whether the target point lies on the rectangle (0, 0)-(w, h), bounds
   // included. A placement that cannot be inverted collides with nothing.
   bool collide(float x, float y);

   void clear();
   std::string get_string();
   void draw_origin();
   void draw_box(ALLEGRO_COLOR color, bool show_origin);

private:
   void build_local(ALLEGRO_TRANSFORM *t);
   bool build_inverse(ALLEGRO_TRANSFORM *t);
};

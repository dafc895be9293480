#pragma once

#include <allegro5/allegro.h>

#include <string>

#include "pose2d.h"

// The colour and opacity of a 2D object; opacity fades the colour when drawn.
class object2d_color_attr
{
public:
   ALLEGRO_COLOR color;
   float opacity;

   object2d_color_attr();
   void clear();
};

// A 2D drawable rectangle with a placement and an optional colour record.
// Setters return the object so calls chain; get_attribute hands out the
// address of a named float that stays valid for the object's lifetime, so a
// tween can drive it in place.
class object2d
{
public:
   float dummy_attribute;
   float *x, *y, *w, *h;
   pose2d *pose;
   object2d_color_attr *color_attr;

   object2d(float x, float y, float w, float h);
   virtual ~object2d();

   virtual object2d &opacity(float opacity);
   virtual object2d &color(std::string name, float alpha);
   virtual object2d &color(ALLEGRO_COLOR color);
   virtual object2d &place();
   virtual object2d &colorize();
   virtual object2d &rotation(float radians);
   virtual object2d &scale(float sx, float sy);
   virtual object2d &scale(float s);
   virtual object2d &anchor(float ax, float ay);
   virtual object2d &scale_to(float width, float height);
   virtual object2d &scale_to_width(float width);
   virtual object2d &scale_to_height(float height);
   virtual object2d &scale_to_fit(float width, float height);
   virtual object2d &stretch_to(float width, float height);
   virtual object2d &align(float ax, float ay);
   // Unknown names give the address of dummy_attribute.
   virtual float *get_attribute(std::string name);
   // Sets attributes from blank-separated "name=value" tokens.
   virtual object2d &markup(std::string text);
   virtual object2d &position(float x, float y);
   virtual object2d &move(float dx, float dy);
   virtual void draw();
   virtual void draw_origin(ALLEGRO_COLOR color);

   float get_x();
   float get_y();
   void set_x(float value);
   void set_y(float value);
   void set_w(float value);
   void set_h(float value);
   float *get_w_ptr();
   float *get_h_ptr();
   float get_right();
   float get_bottom();
   float get_center_x();
   float get_center_y();
   float get_scale_x();
   float get_scale_y();
   float get_align_x();
   float get_align_y();
   float get_anchor_x();
   float get_anchor_y();
   float get_opacity();
   ALLEGRO_COLOR get_color();
   bool collide(float x, float y);

   // x, y, w and h point into the object itself.
   object2d(const object2d &) = delete;
   object2d &operator=(const object2d &) = delete;
};

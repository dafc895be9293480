/*
 * Implements a drawable rectangle whose x, y, w and h are read and written through pointers. The
 * constructor allocates four loose floats, then place copies them into a new pose2d, frees them
 * and points x, y, w and h at the pose's own fields. From then on, setters, getters and tweens
 * driven through get_attribute all reach the pose. The colour record is created only when a colour
 * setter or colour attribute asks for it. draw paints the rectangle in local coordinates under the
 * pose's transform.
 */
#include "object2d.h"

#include <allegro5/allegro_color.h>
#include <allegro5/allegro_primitives.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "useful.h"

object2d_color_attr::object2d_color_attr()
   : color(al_map_rgba_f(1, 1, 1, 1))
   , opacity(1.0f)
{
}

void object2d_color_attr::clear()
{
   color = al_map_rgba_f(1, 1, 1, 1);
   opacity = 1.0f;
}

object2d::object2d(float x, float y, float w, float h)
   : dummy_attribute(0)
   , x(new float(x))
   , y(new float(y))
   , w(new float(w))
   , h(new float(h))
   , pose(nullptr)
   , color_attr(nullptr)
{
   // Run in the constructor so that draw, which uses pose without a check, has one from the start.
   place();
}

object2d::~object2d()
{
   // Once place has run, x, y, w and h point into the pose, so deleting the pose frees them;
   // deleting them as well would free that memory twice.
   if (pose) delete pose;
   else
   {
      delete x;
      delete y;
      delete w;
      delete h;
   }
   delete color_attr;
}

object2d &object2d::opacity(float opacity)
{
   colorize();
   color_attr->opacity = opacity;
   return *this;
}

// Looks the name up in Allegro's colour names, premultiplied by alpha; an
// unknown name leaves the colour as it was.
object2d &object2d::color(std::string name, float alpha)
{
   colorize();
   float r, g, b;
   // Example: white at alpha 0.5 gives (0.5, 0.5, 0.5, 0.5).
   if (al_color_name_to_rgb(name.c_str(), &r, &g, &b))
      color_attr->color = al_map_rgba_f(r * alpha, g * alpha, b * alpha, alpha);
   return *this;
}

object2d &object2d::color(ALLEGRO_COLOR color)
{
   colorize();
   color_attr->color = color;
   return *this;
}

object2d &object2d::place()
{
   // A second call only returns, so any setter can call place and pointers already handed out stay
   // valid.
   if (pose) return *this;
   pose = new pose2d(*x, *y, *w, *h);
   delete x;
   delete y;
   delete w;
   delete h;
   x = &pose->x;
   y = &pose->y;
   w = &pose->w;
   h = &pose->h;
   // The pose2d constructor sets align to 0.5; resetting it to 0 makes (x, y) the top-left corner.
   // Example: x 10 and w 100 draw from 10 to 110.
   pose->align_x = 0;
   pose->align_y = 0;
   return *this;
}

object2d &object2d::colorize()
{
   if (!color_attr) color_attr = new object2d_color_attr();
   return *this;
}

object2d &object2d::rotation(float radians)
{
   place();
   pose->rotation = radians;
   return *this;
}

object2d &object2d::scale(float sx, float sy)
{
   place();
   pose->scale_x = sx;
   pose->scale_y = sy;
   return *this;
}

object2d &object2d::scale(float s)
{
   place();
   pose->scale_x = s;
   pose->scale_y = s;
   return *this;
}

object2d &object2d::anchor(float ax, float ay)
{
   place();
   pose->anchor_x = ax;
   pose->anchor_y = ay;
   return *this;
}

// Ratios are taken against the unscaled size. Example: w 100, h 40 and scale_to(200, 20) give
// scale_x 2 and scale_y 0.5. A w or h of 0 gives an infinite or NaN scale, and pose2d::collide
// then reports no hit.
object2d &object2d::scale_to(float width, float height) { return scale(width / *w, height / *h); }

object2d &object2d::scale_to_width(float width) { return scale(width / *w); }

object2d &object2d::scale_to_height(float height) { return scale(height / *h); }

object2d &object2d::scale_to_fit(float width, float height)
{
   place();
   // The smaller ratio keeps both sides inside the box. Example: w 100 and h 40 fitted to 200 by
   // 20 give min(2, 0.5) = 0.5 on both axes, which is 50 by 20.
   float s = std::min(width / *w, height / *h);
   pose->scale_x = s;
   pose->scale_y = s;
   return *this;
}

object2d &object2d::stretch_to(float width, float height)
{
   place();
   pose->scale_x = width / *w;
   pose->scale_y = height / *h;
   return *this;
}

object2d &object2d::align(float ax, float ay)
{
   place();
   pose->align_x = ax;
   pose->align_y = ay;
   return *this;
}

float *object2d::get_attribute(std::string name)
{
   // Each branch first creates the pose or colour record it points into, so the address lasts as
   // long as the object.
   if (name == "scale_x") return &place().pose->scale_x;
   if (name == "scale_y") return &place().pose->scale_y;
   if (name == "align_x") return &place().pose->align_x;
   if (name == "align_y") return &place().pose->align_y;
   if (name == "anchor_x") return &place().pose->anchor_x;
   if (name == "anchor_y") return &place().pose->anchor_y;
   if (name == "rotation") return &place().pose->rotation;
   if (name == "x") return x;
   if (name == "y") return y;
   if (name == "w") return w;
   if (name == "h") return h;
   if (name == "opacity") return &colorize().color_attr->opacity;
   if (name == "r") return &colorize().color_attr->color.r;
   if (name == "g") return &colorize().color_attr->color.g;
   if (name == "b") return &colorize().color_attr->color.b;
   if (name == "a") return &colorize().color_attr->color.a;
   // Callers tell an unknown name apart by comparing with &dummy_attribute, as markup does.
   return &dummy_attribute;
}

object2d &object2d::markup(std::string text)
{
   // Example: "x=10 scale_x=2.5 rotation" sets x to 10 and scale_x to 2.5, then logs and skips
   // "rotation" because it has no '='. atof gives 0 for a non-number, so "x=abc" sets x to 0.
   for (const std::string &token : split_string(" ", text))
   {
      std::vector<std::string> parts = split_string("=", token);
      if (parts.size() != 2)
      {
         std::cout << "[object2d::markup] lval=rval format not found in token." << std::endl;
         continue;
      }
      float *attribute = get_attribute(parts[0]);
      if (attribute == &dummy_attribute)
      {
         std::cout << "[object2d::markup] the attribute \"" << parts[0] << "\" does not exist, cannot set."
                   << std::endl;
         continue;
      }
      *attribute = (float)atof(parts[1].c_str());
   }
   return *this;
}

object2d &object2d::position(float x, float y)
{
   *this->x = x;
   *this->y = y;
   return *this;
}

object2d &object2d::move(float dx, float dy)
{
   *x += dx;
   *y += dy;
   return *this;
}

// Without a colour record the fill is the white that get_color reports; the
// record is not created just for drawing.
void object2d::draw()
{
   // The pose maps the local rectangle (0, 0)-(w, h) onto the target; restore_transform must
   // follow so later drawing is not shifted.
   pose->start_transform();
   al_draw_filled_rectangle(0, 0, *w, *h, get_color());
   al_draw_rectangle(0, 0, *w, *h, al_color_name("dodgerblue"), 1);
   pose->restore_transform();
}

void object2d::draw_origin(ALLEGRO_COLOR color)
{
   al_draw_line(*x, *y - 12, *x, *y + 12, color, 1);
   al_draw_line(*x - 12, *y, *x + 12, *y, color, 1);
}

float object2d::get_x() { return *x; }
float object2d::get_y() { return *y; }
void object2d::set_x(float value) { *x = value; }
void object2d::set_y(float value) { *y = value; }
void object2d::set_w(float value) { *w = value; }
void object2d::set_h(float value) { *h = value; }
float *object2d::get_w_ptr() { return w; }
float *object2d::get_h_ptr() { return h; }
// These use the unscaled w and h and ignore rotation. Example: x 10, w 100, scale_x 2 and align 0
// give 110 here, though the drawn right edge is at 210.
float object2d::get_right() { return *x + *w; }
float object2d::get_bottom() { return *y + *h; }
float object2d::get_center_x() { return *x + *w / 2; }
float object2d::get_center_y() { return *y + *h / 2; }
// The fallbacks match what place would leave in a new pose: scale 1, align 0, anchor 0.
float object2d::get_scale_x() { return pose ? pose->scale_x : 1.0f; }
float object2d::get_scale_y() { return pose ? pose->scale_y : 1.0f; }
float object2d::get_align_x() { return pose ? pose->align_x : 0.0f; }
float object2d::get_align_y() { return pose ? pose->align_y : 0.0f; }
float object2d::get_anchor_x() { return pose ? pose->anchor_x : 0.0f; }
float object2d::get_anchor_y() { return pose ? pose->anchor_y : 0.0f; }
float object2d::get_opacity() { return color_attr ? color_attr->opacity : 1.0f; }
ALLEGRO_COLOR object2d::get_color() { return color_attr ? color_attr->color : al_map_rgba_f(1, 1, 1, 1); }

bool object2d::collide(float px, float py)
{
   // The pose test inverts the full current transform, so rotation and scale count; the plain
   // bounds test includes the edges.
   if (pose) return pose->collide(px, py);
   return *x <= px && px <= *x + *w && *y <= py && py <= *y + *h;
}

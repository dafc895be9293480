/*
 * Adds 2D vectors, gives a vector's angle from the x axis with atan2, and rotates points with the
 * 2D rotation matrix.
 */
#include "vec2d.h"

#include <cmath>

vec2d vec2d::operator+(const vec2d &o) const { return vec2d(x + o.x, y + o.y); }

float vec2d::get_angle() const { return std::atan2(y, x); }

vec2d rotate_point(vec2d p, float angle)
{
   float c = std::cos(angle), s = std::sin(angle);
   return vec2d(p.x * c - p.y * s, p.x * s + p.y * c);
}

#pragma once

// A 2D vector of 32-bit floats.
struct vec2d
{
   float x, y;

   vec2d(float x = 0, float y = 0) : x(x), y(y) {}

   vec2d operator+(const vec2d &o) const;
   float get_angle() const;
};

// p turned counter-clockwise by angle radians.
vec2d rotate_point(vec2d p, float angle);

/*
 * Declares the float 3D vector with its arithmetic, dot and cross products, magnitudes, text form
 * and a finiteness test. The free operators return new vectors. +=, -= and *= change the left
 * operand and return it, so they chain.
 */
#pragma once

#include <string>

// A 3D vector of 32-bit floats; world space is y-up.
struct vec3d
{
   float x, y, z;

   // Omitted components are 0, so vec3d(2) is (2, 0, 0).
   vec3d(float x = 0, float y = 0, float z = 0) : x(x), y(y), z(z) {}

   vec3d &operator+=(const vec3d &o);
   vec3d &operator-=(const vec3d &o);
   vec3d &operator*=(float f);

   float get_magnitude_squared() const;
   float get_magnitude() const;
   vec3d normalized() const;

   std::string to_string() const;
   // Gives the same text as to_string.
   std::string get_string() const;
};

vec3d operator+(const vec3d &a, const vec3d &b);
vec3d operator-(const vec3d &a, const vec3d &b);
vec3d operator-(const vec3d &a);
vec3d operator*(const vec3d &a, float f);
vec3d operator*(float f, const vec3d &a);
vec3d operator/(const vec3d &a, float f);

float dot(const vec3d &a, const vec3d &b);
float dot_product(const vec3d &a, const vec3d &b);
vec3d cross_product(const vec3d &a, const vec3d &b);
// No component is NaN or infinite.
bool is_finite(const vec3d &v);

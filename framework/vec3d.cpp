/*
 * vec3d arithmetic, worked out componentwise in float. The compound operators change the vector in
 * place, and the free operators build new vectors. Magnitude is the root of the squared magnitude,
 * and normalized divides by it. The text form joins the tostring of each component.
 */
#include "vec3d.h"

#include <cmath>

#include "useful.h"

vec3d &vec3d::operator+=(const vec3d &o)
{
   x += o.x;
   y += o.y;
   z += o.z;
   return *this;
}

vec3d &vec3d::operator-=(const vec3d &o)
{
   x -= o.x;
   y -= o.y;
   z -= o.z;
   return *this;
}

vec3d &vec3d::operator*=(float f)
{
   x *= f;
   y *= f;
   z *= f;
   return *this;
}

float vec3d::get_magnitude_squared() const { return x * x + y * y + z * z; }

float vec3d::get_magnitude() const { return std::sqrt(get_magnitude_squared()); }

// No guard for a zero length: callers rely on plain IEEE behaviour.
vec3d vec3d::normalized() const { return *this / get_magnitude(); }

std::string vec3d::to_string() const
{
   // For example, (1, 2.5, 0) becomes "( 1, 2.5, 0 )".
   return "( " + tostring(x) + ", " + tostring(y) + ", " + tostring(z) + " )";
}

std::string vec3d::get_string() const { return to_string(); }

vec3d operator+(const vec3d &a, const vec3d &b) { return vec3d(a.x + b.x, a.y + b.y, a.z + b.z); }
vec3d operator-(const vec3d &a, const vec3d &b) { return vec3d(a.x - b.x, a.y - b.y, a.z - b.z); }
vec3d operator-(const vec3d &a) { return vec3d(-a.x, -a.y, -a.z); }
vec3d operator*(const vec3d &a, float f) { return vec3d(a.x * f, a.y * f, a.z * f); }
vec3d operator*(float f, const vec3d &a) { return a * f; }
vec3d operator/(const vec3d &a, float f) { return vec3d(a.x / f, a.y / f, a.z / f); }

float dot(const vec3d &a, const vec3d &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float dot_product(const vec3d &a, const vec3d &b) { return dot(a, b); }

vec3d cross_product(const vec3d &a, const vec3d &b)
{
   // Right-handed: the x axis (1,0,0) crossed with the y axis (0,1,0) gives the z axis (0,0,1).
   return vec3d(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

bool is_finite(const vec3d &v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

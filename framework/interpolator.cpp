/*
 * Power-curve easings of normalised time, plus plain-named wrappers that forward to them
 * unchanged.
 */
#include "interpolator.h"

namespace interpolator
{
float quad_out(float t) { return -t * (t - 2.0f); }

float quint_out(float t)
{
   float u = t - 1.0f;
   return u * u * u * u * u + 1.0f;
}

float quint_in(float t) { return t * t * t * t * t; }

// Each half is a quadratic scaled to meet at 0.5; t = 0.75 gives u = 1.5, v = 0.5, and 0.875.
float quad_in_out(float t)
{
   float u = 2.0f * t;
   if (u < 1.0f) return 0.5f * u * u;
   float v = u - 1.0f;
   return -0.5f * (v * (v - 2.0f) - 1.0f);
}
} // namespace interpolator

float motion_quad_out(float t) { return interpolator::quad_out(t); }
float motion_quint_out(float t) { return interpolator::quint_out(t); }
float motion_quint_in(float t) { return interpolator::quint_in(t); }
float motion_quad_in_out(float t) { return interpolator::quad_in_out(t); }

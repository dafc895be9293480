#pragma once

// Easing functions of normalised time t (0 at the start, 1 at the end); each
// returns the progress, 0 at t = 0 and 1 at t = 1. All in 32-bit floats.
namespace interpolator
{
float quad_out(float t);
float quint_out(float t);
float quint_in(float t);
float quad_in_out(float t);
} // namespace interpolator

// The forms handed to a motion pool or called directly.
float motion_quad_out(float t);
float motion_quint_out(float t);
float motion_quint_in(float t);
float motion_quad_in_out(float t);

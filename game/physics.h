#pragma once

#include "vec3d.h"

// Free helpers of the physics step; the step itself and its surface
// responses are members of ProgramMaster.

// Drops point onto the plane through plane_point; the foot of the
// perpendicular when normal has unit length.
vec3d closest_point_on_plane(vec3d point, vec3d plane_point, vec3d normal);

// v mirrored about the plane of normal n (n of unit length).
vec3d reflect(vec3d v, vec3d n);

// Most passes one physics step may take; past it the rest of the frame's
// motion is dropped, so a frame always ends.
const int max_physics_passes = 32;

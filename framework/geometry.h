#pragma once

#include <allegro5/allegro_primitives.h>

#include "vec3d.h"

// Free geometric tests. The plane-based ray tests refuse intersections
// behind the origin (t < 0) and set no upper bound on t.
namespace geometry
{
float edge_sign(vec3d p1, vec3d p2, vec3d p3);
float edge_sign(ALLEGRO_VERTEX p1, ALLEGRO_VERTEX p2, ALLEGRO_VERTEX p3);

// In the x-y plane only; works for either winding.
bool point_in_triangle(vec3d p, vec3d a, vec3d b, vec3d c);
bool point_in_triangle(ALLEGRO_VERTEX p, ALLEGRO_VERTEX a, ALLEGRO_VERTEX b, ALLEGRO_VERTEX c);

// Heron's formula; collinear corners can give not-a-number.
float triangle_area(vec3d a, vec3d b, vec3d c);

// A test of the whole line through the origin; d must have unit length.
bool ray_hits_sphere(vec3d o, vec3d d, vec3d c, float r);

// (0, 0, 0) when there is no intersection.
vec3d ray_plane_intersection(vec3d n, vec3d o, vec3d d, vec3d q);

bool ray_hits_triangle(vec3d n, vec3d o, vec3d d, vec3d a, vec3d b, vec3d c);
bool ray_hits_quad(vec3d n, vec3d o, vec3d d, vec3d c0, vec3d c1, vec3d c2, vec3d c3);
} // namespace geometry

#pragma once

#include <vector>

#include "obj_mesh.h"

// Pieces the rooms are made of, each added to the mesh's current object.

// A sunken basin's sloping rim: from the outer rectangle at y_top down to
// the inner one at y_bottom (rectangles as x0, z0, x1, z1), facing up.
void sunken_rim(ObjMesh &m, const float outer[4], const float inner[4], float y_top, float y_bottom, float tile);
// A low four-sided mound with its peak at `peak`, its base a square of
// half-side `half` at y = base_y.
void mound(ObjMesh &m, v3 peak, float half, float base_y, float tile);
// The outline of a regular polygon in the ground plane.
std::vector<v2> regular_outline(v2 centre, float radius, int sides);
// A flat, upward-facing fan over a convex outline at height y.
void fan_floor(ObjMesh &m, const std::vector<v2> &outline, float y, float tile);
// Thick walls: the top and outer faces of a wall of the given thickness
// standing on the outline (the inner faces come from walls_around).
void wall_rim(ObjMesh &m, const std::vector<v2> &outline, float thickness, float y0, float y1, float tile);

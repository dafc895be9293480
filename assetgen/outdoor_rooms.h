#pragma once

#include "obj_mesh.h"

// "bouncy_trouncy-06t.obj": 0 "walls_Plane", 1 "platforms_Plane.001" (and
// the sides of every blue part), 2 "bounce_Plane.002" (low bounce pads),
// 3 "bounce_Plane.003" (the top of the bounce tower), 4
// "super_bounce_Plane.004" (the launch pad), 5 "ground_Plane.005".
ObjMesh make_bouncy_trouncy();
// "magick_world-04.obj": 0 "walls_Plane.001" (trees, and the leaf over the
// start), 1 "Plane_Plane.003" (the ground), 2 "elevated_Plane.002" (the
// raised area and the far end), 3 "water_Plane.004" (the pond).
ObjMesh make_hiding_under_a_leaf();

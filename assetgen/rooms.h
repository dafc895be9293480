#pragma once

#include "obj_mesh.h"

// The four indoor rooms of the set, each with its objects in the order the
// room builders index them. Floors face up; walls face the inside.

// "sandbox-04.obj": 0 a giant coin, 1 "floor_Plane.002" (floor at y = -1),
// 2 "walls_Plane", 3 "platform_Plane.001".
ObjMesh make_sand_box();
// "water_room-03e.obj": 0 and 1 the two pools' water, 2 the tiled walls and
// pool rims, 3 the grass floor.
ObjMesh make_water_room();
// "customize_room-01c.obj": 0 "walls_Plane.004" with the trinket alcoves,
// 1 "ground_Plane".
ObjMesh make_customize_room();
// "level_select_worl-02.obj": 0 "Plane.000" (the ring of trees),
// 1 "Plane.001_Plane.002" (the grass).
ObjMesh make_level_select();

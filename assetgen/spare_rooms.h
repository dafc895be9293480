#pragma once

#include "obj_mesh.h"

// The two rooms outside the set of rooms.
// "yup.obj" ("Small Room"): one object "Plane", floor at 0.
ObjMesh make_small_room();
// "level-03.obj" ("climber_map"): one object "Plane", floor at 0 and a
// staircase of blocks to climb.
ObjMesh make_climber_room();

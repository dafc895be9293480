#pragma once

#include "obj_mesh.h"

// The models of the things that stand in the rooms. Forward is +z, up is +y,
// and each stands on y = 0 at its origin unless said otherwise.
ObjMesh make_hero();
ObjMesh make_back_picture();
ObjMesh make_ant();
// The door and the info pod reach 1.2 units below their origin, so that a
// player on a floor up to a unit lower (the Sand Box) still stands inside.
ObjMesh make_door();
ObjMesh make_info_pod();
ObjMesh make_heart();
ObjMesh make_textured_quad();
ObjMesh make_unit_sphere();
ObjMesh make_force_field_thing();

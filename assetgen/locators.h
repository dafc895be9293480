#pragma once

#include "obj_mesh.h"

// Locator models: never drawn; each "cherry" object marks a heart at its
// centre. The ".png" one serves the Sand Box (floor -1) and Customize Your
// Character (floor 0), so its hearts stand where both rooms have floor and
// a player on either floor touches them; the ".jpg" one serves Bouncy
// Trouncy.
ObjMesh make_locators_for_sand_box_and_customize();
ObjMesh make_locators_for_bouncy_trouncy();

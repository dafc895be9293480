#pragma once

#include <allegro5/allegro.h>

#include <string>
#include <vector>

class Entity2;
class Map;

// A playable room from a model file: collision mesh, object 0 textured, the
// level geometry, a heart at every "cherry" object of the locator model (none
// when locator_model_filename is empty) and the door back to the hub at the
// origin. The caller owns the room.
Map *create_map(std::string name, ALLEGRO_COLOR background_color, std::string model_filename,
                std::string texture_filename, std::string locator_model_filename);

// How every room begins: a new room, named, with its collision mesh built
// from its model; the background stays the room default. A model that cannot
// be loaded, or that has no triangle of finite corners, leaves the room with
// an empty mesh and no model (and says so).
Map *start_map(std::string name, std::string model_filename);

// Appends the level geometry for the room's model and returns it; null, with
// nothing appended, when the room has no model.
Entity2 *add_level_geometry(Map *map);

// The hub's row of doors, one per listed room. The hub itself is skipped but
// keeps its place in the row, so the doors stay where their index puts them.
void add_door_row(Map *hub, std::vector<Map *> maps);

#pragma once

#include <vector>

class Map;

// The compiled-in rooms, one builder each; every builder returns a new room
// owned by the caller.

Map *create_sand_box_map();
Map *create_water_room_map();
Map *create_customize_your_character_map();
Map *create_bouncy_trouncy_map();
// The hub gets a door for every room listed (the rooms built before it).
Map *create_select_a_level_map(std::vector<Map *> maps);
Map *create_hiding_under_a_leaf_map();

// Rooms the set of rooms does not include; nothing leads to them.
Map *create_small_room_map();
Map *create_climber_map();

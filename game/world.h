#pragma once

#include <string>
#include <vector>

class Door;
class Map;

// The six rooms of the game, built once in a fixed order; the last one is the
// start room. The set owns its rooms.
class World
{
public:
   std::vector<Map *> maps;

   World();
   ~World();
   World(const World &) = delete;
   World &operator=(const World &) = delete;

   // The first door of that name in room order, logging every door it looks
   // at; null when there is none.
   Door *find_door(std::string name);

   // One line per door of every room.
   void print_doors();
};

#pragma once

#include <string>

#include "entity2.h"

// Links rooms: stepping in sends the player to the door named by destination.
class Door : public Entity2
{
public:
   std::string name; // the door's own name; Entity2::name stays empty
   std::string destination;
   bool arrival_lock; // set on the arrival door until the player steps out

   Door(Map *map, std::string name, vec3d position, std::string destination);
};

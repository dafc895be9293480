/*
 * Places a door using the room's cached model and texture; with a null room both stay null.
 */
#include "door.h"

#include "map.h"

Door::Door(Map *map, std::string name, vec3d position, std::string destination)
   : Entity2(map, Entity2::DOOR, map ? map->models["door-05.obj"] : nullptr, "")
   , name(name)
   , destination(destination)
   , arrival_lock(false)
{
   textures.set(0, map ? map->bitmaps["door_texture_256.jpg"] : nullptr);
   pose.position = position;
}

/*
 * Builds the game's rooms once in a fixed order, deletes them when the world is destroyed, and
 * searches their entities for doors. find_door and print_doors walk the rooms in index order and
 * each room's entity list in order. They keep only entities typed DOOR that also cast to Door;
 * find_door returns at the first name match.
 */
#include "world.h"

#include <iostream>

#include "door.h"
#include "map.h"
#include "rooms.h"

World::World()
{
   maps.push_back(create_sand_box_map());
   maps.push_back(create_water_room_map());
   maps.push_back(create_customize_your_character_map());
   maps.push_back(create_bouncy_trouncy_map());
   // The hub receives the four rooms pushed so far, so the leaf room pushed after it is not among
   // the rooms it lists.
   maps.push_back(create_select_a_level_map(maps));
   maps.push_back(create_hiding_under_a_leaf_map());
}

World::~World()
{
   for (Map *map : maps) delete map;
}

static void print_door_line(int map_index, Door *door)
{
   std::cout << "map: " << map_index << " ins: " << door->type << "name: " << door->name << std::endl;
}

// Only objects typed as doors are doors; the cast guards against an object
// that carries the code without being one.
static Door *as_door(Entity2 *entity2)
{
   if (!entity2 || entity2->type != Entity2::DOOR) return nullptr;
   return dynamic_cast<Door *>(entity2);
}

Door *World::find_door(std::string name)
{
   for (int i = 0; i < (int)maps.size(); i++)
      for (Entity2 *entity2 : maps[i]->entity2s)
      {
         Door *door = as_door(entity2);
         if (!door) continue;
         print_door_line(i, door);
         if (door->name == name)
         {
            std::cout << "found door! \"" << name << "\"" << std::endl;
            return door;
         }
      }
   std::cout << "could not find the door \"" << name << "\"" << std::endl;
   return nullptr;
}

void World::print_doors()
{
   for (int i = 0; i < (int)maps.size(); i++)
      for (Entity2 *entity2 : maps[i]->entity2s)
      {
         Door *door = as_door(entity2);
         if (door) print_door_line(i, door);
      }
}

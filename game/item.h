#pragma once

#include <string>

#include "entity2.h"

// Something lying in a room, picked up on contact.
class Item : public Entity2
{
public:
   typedef int item_t;

   static constexpr item_t HEART = 1;
   static constexpr item_t PAPER_CLIP = 2;
   static constexpr item_t BOTTLE_CAP = 3;
   static constexpr item_t DOLL_HEAD = 5;

   std::string message; // shown when the player first touches it
   item_t kind;

   Item(Map *map, item_t kind, vec3d position);

   void update() override;
   void while_inside() override;
   void on_enter() override;
};

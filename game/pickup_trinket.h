#pragma once

#include "item.h"

// A collected item on its stand; standing in it says nothing.
class PickupTrinket : public Item
{
public:
   PickupTrinket(Map *map, item_t kind, vec3d position);

   void on_enter() override;
};

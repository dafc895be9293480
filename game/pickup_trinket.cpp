/*
 * An Item retagged PICKUP_TRINKET, so the frame equips it; entering does nothing.
 */
#include "pickup_trinket.h"

PickupTrinket::PickupTrinket(Map *map, item_t kind, vec3d position)
   : Item(map, kind, position)
{
   type = Entity2::PICKUP_TRINKET;
}

void PickupTrinket::on_enter()
{
}

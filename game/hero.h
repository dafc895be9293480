#pragma once

#include <string>
#include <vector>

#include "bit_flags.h"
#include "bitmap_bin.h"
#include "item.h"
#include "model_bin.h"
#include "vec3d.h"

class Entity;
class Entity2;
class Map;

// The player character: a physics body plus the body model and the back item
// that follow it, with stats and inventory.
class Hero
{
public:
   // state flags
   static constexpr uint64_t ATTACK_REQUESTED = 1;
   static constexpr uint64_t HURT = 4;

   std::vector<Item::item_t> inventory; // pick-up order, repeats included
   ModelBin models;
   BitmapBin bitmaps;
   Entity *body; // owned; listed by the room the player is in
   Entity2 *model; // owned; listed by the room the player is in
   Entity2 *back_item; // owned; listed by the room the player is in
   BitFlags state;
   int attack_reach;
   float attack_timer;
   int level;
   float hurt_timer;
   float hurt_duration;
   bool maxed_out;
   float strength;
   float exp_to_next_level;
   float hydration;
   float max_hydration;
   float health;
   float max_health;

   Hero(Map *map);
   // Frees the body and both parts; destroy the Hero before the rooms it was placed in.
   ~Hero();
   Hero(const Hero &) = delete;
   Hero &operator=(const Hero &) = delete;

   void add_to_inventory(Item::item_t kind);
   int count_in_inventory(Item::item_t kind);
   std::vector<Item::item_t> unique_items();

   void add_experience(float amount);
   void add_hydration(float amount);
   void add_health(float amount);

   bool take_damage(float amount);
   bool take_damage(float hydration_loss, float health_loss);

   void set_back_texture(std::string image);
   void place(Map *map, vec3d position);

   void attack();
   void attack2();
   void extend_attack_reach();
   float get_facing();

   void update();
};

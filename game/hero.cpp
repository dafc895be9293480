/*
 * Runs the player character. The constructor builds a physics body and two drawn parts, and place
 * moves all three into a room's lists. Each frame, update copies the body's position and facing
 * onto the parts and animates walking, hurt recovery and the attack lunge. Hydration works as a
 * shield that takes damage before health does. The Hero owns all three objects; rooms only list
 * them, so the destructor unlists them before deleting them.
 */
#include "hero.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "entity.h"
#include "entity2.h"
#include "framework.h"
#include "hud.h"
#include "interpolator.h"
#include "map.h"
#include "useful.h"

namespace
{
// This caps how many copies of one kind the inventory holds.
const int MAX_OF_ONE_KIND = 99;
// This is how many random stat picks one level-up tries before the hero counts as maxed out.
const int LEVEL_UP_DRAWS = 300;

// Raises one stat below its cap; false when it is capped.
bool try_raise(float &stat, float cap, const char *message)
{
   // For example, strength 10 with cap 10 returns false, while 9 rises to 10.
   if (stat >= cap) return false;
   stat += 1;
   send_screen_text(HUD::SHOW_MESSAGE, message);
   return true;
}
} // namespace

Hero::Hero(Map *map)
   : inventory()
   , models("data/models")
   , bitmaps("data/bitmaps")
   , body(nullptr)
   , model(nullptr)
   , back_item(nullptr)
   , state()
   , attack_reach(4)
   , attack_timer(0.0)
   , level(0)
   , hurt_timer(2.0)
   , hurt_duration(1.25)
   , maxed_out(false)
   , strength(1.0)
   , exp_to_next_level(10.0)
   , hydration(4.0)
   , max_hydration(5.0)
   , health(2.0)
   , max_health(3.0)
{
   // Only this part is told the room here; none of the three joins a room's lists until place is
   // called.
   model = new Entity2(map, Entity2::HERO_MODEL, models["hero-06.obj"], "");
   model->textures.set(0, bitmaps["scaly.jpg"]);

   back_item = new Entity2(nullptr, Entity2::HERO_BACK_ITEM, models["simple_bitmap_on_back-01.obj"], "");
   back_item->textures.set(0, bitmaps["nothing.png"]);
   back_item->pose.scale.x = 0.7;
   back_item->pose.scale.z = 0.7;

   body = new Entity(nullptr);
}

Hero::~Hero()
{
   // The rooms only list the parts; take them out before freeing them.
   if (body->map) body->map->remove_entity(body);
   if (model->map) model->map->remove_entity2(model);
   if (back_item->map) back_item->map->remove_entity2(back_item);
   delete back_item;
   delete model;
   delete body;
}

void Hero::add_to_inventory(Item::item_t kind)
{
   // Pickups beyond 99 of one kind are not stored.
   if (count_in_inventory(kind) < MAX_OF_ONE_KIND) inventory.push_back(kind);
   std::cout << "added_to_inventory";
}

int Hero::count_in_inventory(Item::item_t kind)
{
   return std::count(inventory.begin(), inventory.end(), kind);
}

std::vector<Item::item_t> Hero::unique_items()
{
   std::vector<Item::item_t> result;
   // Keeps first-seen order; for example, an inventory of {2, 1, 2} gives {2, 1}.
   for (Item::item_t kind : inventory)
      if (std::find(result.begin(), result.end(), kind) == result.end()) result.push_back(kind);

   std::cout << "items:" << std::endl;
   for (Item::item_t kind : result) std::cout << kind << std::endl;
   std::cout << "items:" << std::endl;
   return result;
}

void Hero::add_experience(float amount)
{
   // Once maxed_out is set, no experience is counted at all.
   if (maxed_out) return;
   exp_to_next_level -= amount;
   // For example, 10 remaining minus 4 gained leaves 6, while 12 gained leaves -2 and triggers a
   // level-up.
   if (exp_to_next_level > 0) return;

   // Each draw picks one of three stats; a capped pick fails and another draw follows. With all
   // three at their caps (10, 20, 15), all 300 draws fail and maxed_out is set.
   for (int draw = 0; draw < LEVEL_UP_DRAWS; draw++)
   {
      bool raised = false;
      switch (random_int(0, 2))
      {
      case 0:
         raised = try_raise(strength, 10, "Strength++/You Leveled Up!/Your attack strength has increased by 1/");
         break;
      case 1:
         raised = try_raise(max_health, 20, "Max Health++/You Leveled Up!/Your maximum health has increased by 1/");
         break;
      case 2:
         raised = try_raise(max_hydration, 15, "Hydration++/You Leveled Up!/Your hydration has increased by 1/");
         break;
      }
      if (raised)
      {
         // Whatever was left over is dropped: one level per call at most.
         exp_to_next_level = 10.0;
         level += 1;
         return;
      }
   }
   maxed_out = true;
}

void Hero::add_hydration(float amount)
{
   hydration += amount;
   if (max_hydration <= hydration) hydration = max_hydration;
}

void Hero::add_health(float amount)
{
   health += amount;
   if (max_health <= health) health = max_health;
}

bool Hero::take_damage(float amount)
{
   // While HURT is set, hits are ignored and false is returned, which gives hurt_duration seconds
   // of invulnerability after each hit.
   if (state.has(HURT)) return false;

   // Hydration absorbs the hit first. With hydration 4, an amount of 5 costs 1 health and leaves
   // hydration at 0. An amount of 3 costs no health and leaves hydration at 1.
   float excess = std::max(amount - hydration, 0.0f);
   health -= excess;
   hydration -= amount;
   if (hydration < 0) hydration = 0;
   if (health < 0) health = 0;

   state.set(HURT);
   hurt_timer = hurt_duration;
   return true;
}

bool Hero::take_damage(float hydration_loss, float health_loss)
{
   // This overload has the same invulnerability window, but the two losses are applied separately
   // and hydration does not shield health.
   if (state.has(HURT)) return false;

   health -= health_loss;
   hydration -= hydration_loss;

   state.set(HURT);
   hurt_timer = hurt_duration;
   return true;
}

void Hero::set_back_texture(std::string image)
{
   // The image is loaded through the hero's own bitmap cache.
   back_item->textures.set(0, bitmaps[image]);
}

void Hero::place(Map *map, vec3d position)
{
   // With a null map, the parts stay in their current room and only the body's position and
   // velocity change.
   if (map)
   {
      // Unlisting from the old room first keeps each part listed in only one room.
      if (body->map) body->map->remove_entity(body);
      if (model->map) model->map->remove_entity2(model);
      if (back_item->map) back_item->map->remove_entity2(back_item);

      map->add_entity(body);
      map->add_entity2(model);
      map->add_entity2(back_item);

      // The pointers are set after listing, so later calls to place and the destructor know which
      // room to unlist from.
      body->map = map;
      model->map = map;
      back_item->map = map;
   }
   body->position = position;
   // Velocity is zeroed, so the body arrives at rest.
   body->velocity = vec3d(0, 0, 0);
}

void Hero::attack()
{
   state.set(ATTACK_REQUESTED);
   // update lowers this by 0.1 per frame, so the lunge runs from 1.0 down to 0 over ten updates.
   attack_timer = 1.0;
   std::cout << "attack!";
}

void Hero::attack2()
{
   std::cout << "attack!";
}

void Hero::extend_attack_reach()
{
   // Each call adds 2 to the extra z stretch at the peak of the lunge.
   attack_reach += 2;
}

float Hero::get_facing()
{
   return std::atan2(body->direction.x, body->direction.z) / FULL_TURN;
}

void Hero::update()
{
   float t = time_now;

   hurt_timer -= FRAME_DURATION_F;
   // Once the countdown reaches zero, HURT is cleared and the hero can be hit again.
   if (hurt_timer <= 0)
   {
      hurt_timer = 0;
      state.unset(HURT);
   }

   model->pose.position = body->position;
   back_item->pose.position = body->position;

   // Scale z is reset every frame because the lunge adds to it; scale y is not reset, so it keeps
   // its last bob value after the hero stops.
   model->pose.scale.z = 1;
   if (body->state.has(Entity::MOVING))
   {
      model->pose.scale.y = 1 + 0.3 * std::cos(10 * t);
      model->pose.scale.z = 1 + 0.2 * std::cos(11 * t);
      // While moving, the back item bobs around 0.1 above the body; when still, it sits at the
      // body's height set a few lines above.
      back_item->pose.position.y = body->position.y + 0.05 * std::cos(9 * t) + 0.1;
   }

   // This falls by a fixed 0.1 per update, not by the frame duration.
   attack_timer -= 0.1;
   if (attack_timer < 0) attack_timer = 0;
   // The lunge: the body stretches forward and springs back.
   model->pose.scale.z += motion_quint_in(attack_timer) * attack_reach;

   float facing = get_facing();
   // Both parts share the body's facing.
   model->pose.rotation.y = facing;
   back_item->pose.rotation.y = facing;
}

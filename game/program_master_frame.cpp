/*
 * Runs one frame of play and the two checks it drives: the attack and the touching of room
 * objects. The frame first advances timed motions and updates the camera, the player body and
 * every room object. It then equips trinket stands, applies the out-of-bounds rule and refills the
 * Sand Box with ants. After that it prepares depth rendering, updates the hero, serves a pending
 * attack, steps physics and draws. Contacts are handled last, so doors, items and enemies react to
 * where physics left the player this frame. Both entity loops step their index back after removing
 * an entry, so the entity shifted into that slot is still visited.
 */
#include "program_master.h"

#include <allegro5/allegro.h>

#include <iostream>
#include <string>
#include <vector>

#include "display.h"
#include "door.h"
#include "enemy.h"
#include "framework.h"
#include "hud.h"
#include "item.h"
#include "map.h"
#include "useful.h"

namespace
{
// The notification shown bottom-right on the HUD.
void notify(const std::string &text)
{
   send_screen_text(HUD::SHOW_NOTIFICATION, text);
}
}

void ProgramMaster::on_frame()
{
   // Motions go first, so the camera update below sees this frame's interpolated position and
   // rotation.
   motions.update((float)time_now);
   camera.update();
   if (player_body) player_body->update();

   if (current_map)
      for (int i = 0; i < (int)current_map->entity2s.size(); i++)
         current_map->entity2s[i]->update();

   if (current_map && player_body)
      for (int i = 0; i < (int)current_map->entity2s.size(); i++)
      {
         Entity2 *e = current_map->entity2s[i];
         // This is checked on every frame the stand contains the body, not only on entry, so
         // standing in it equips it again each frame.
         if (e->type == Entity2::PICKUP_TRINKET && e->contains(player_body->position))
         {
            player.set_back_texture(e->name);
            std::cout << "attempting to equip " << e->name << std::endl;
         }
         // The level geometry's box is the room's bounds. A room without a model has no geometry
         // entity, so this rule never fires there.
         if (e->type == Entity2::LEVEL_GEOMETRY && !e->contains(player_body->position))
         {
            notify("OUT OF BOUNDS");
            player_body->position = vec3d(0, 3, 0);
            // The velocity carries on, unless it is not finite: that would
            // take the body straight back out on the next step.
            if (!is_finite(player_body->velocity)) player_body->velocity = vec3d(0, 0, 0);
            player_body->state.set(Entity::OUT_OF_BOUNDS);
         }
      }

   // Keeps the Sand Box topped up to 30 enemies, adding at most one ant per frame. Each ant goes
   // somewhere in the x -40..50, z -100..0 box the room starts with, and any value of random_int
   // other than 0 or 1 gives variant 3.
   if (current_map && current_map->name == "Sand Box" && current_map->count_enemies() < 30)
   {
      float z = random_float(-100, 0);
      float x = random_float(-40, 50);
      vec3d random_placement(x, -1, z);
      AntEnemy *ant = new AntEnemy(current_map, random_placement, vec3d(50, -1, 0), vec3d(-40, -1, -100));
      current_map->entity2s.push_back(ant);
      switch (random_int(0, 2))
      {
      case 0: ant->make_variant1(); break;
      case 1: ant->make_variant2(); break;
      default: ant->make_variant3(); break;
      }
   }

   // Depth testing and depth writes are turned on and the depth buffer is cleared to 1 before
   // anything is drawn.
   al_set_render_state(ALLEGRO_DEPTH_TEST, 1);
   al_set_render_state(ALLEGRO_WRITE_MASK, ALLEGRO_MASK_RGBA | ALLEGRO_MASK_DEPTH);
   al_clear_depth_buffer(1);

   if (display && display->al_display) camera.set_projection(display->al_display);

   player.update();

   // The flag is cleared once the attack is served, so one request strikes once, and before
   // physics moves anything.
   if (player.state.has(Hero::ATTACK_REQUESTED))
   {
      attack_enemies();
      player.state.unset(Hero::ATTACK_REQUESTED);
   }

   step_physics();

   if (current_map)
   {
      current_map->draw();
      current_map->draw_entity_spheres();
   }

   // Runs after physics and drawing, so contacts use the positions after this frame's step.
   touch_objects();
}

// Every enemy within reach along the player's facing is hit once.
void ProgramMaster::attack_enemies()
{
   if (!current_map || !player_body) return;

   vec3d p = player_body->position;
   vec3d d = player_body->direction;
   std::vector<vec3d> strike_locations;
   // Two points for each step of reach, k and 2k times the facing. With attack_reach 3 they are p,
   // p, p+d, p+2d, p+2d and p+4d.
   for (int k = 0; k < player.attack_reach; k++)
   {
      strike_locations.push_back(p + d * (k * 1.0f));
      strike_locations.push_back(p + d * (k * 2.0f));
   }

   for (int i = 0; i < (int)current_map->entity2s.size(); i++)
   {
      Entity2 *e = current_map->entity2s[i];
      if (e->type != Entity2::ENEMY) continue;
      // The cast guards against an entity tagged ENEMY that is not an Enemy.
      Enemy *enemy = dynamic_cast<Enemy *>(e);
      if (!enemy) continue;

      bool reached = false;
      for (auto &point : strike_locations)
         if (enemy->contains(point))
         {
            reached = true;
            break;
         }
      if (!reached) continue;

      // A true result counts as the kill: experience is credited and announced, and the enemy is
      // destroyed. i is stepped back so the entity moved into this slot is not skipped.
      if (enemy->take_damage(player.strength))
      {
         int exp_value = enemy->exp_value;
         player.add_experience((float)exp_value);
         notify("+" + tostring(exp_value) + " exp");
         current_map->destroy_entity2(enemy);
         std::cout << std::endl << " > DEAD!! < ";
         i--;
         std::cout << "hit!";
         continue;
      }
      std::cout << "hit!";
      // A surviving enemy is pushed back by twice the facing's x and z, and its height is kept.
      enemy->pose.position.x += d.x * 2;
      enemy->pose.position.z += d.z * 2;
   }
}

// What the player touches now: doors send, items are picked up, enemies hurt.
void ProgramMaster::touch_objects()
{
   if (!player_body) return;

   // current_map is re-read on every pass because a door can switch rooms partway through the
   // loop.
   for (int i = 0; current_map && i < (int)current_map->entity2s.size(); i++)
   {
      Entity2 *e = current_map->entity2s[i];
      e->update_contact(player_body->position);

      // The arrival lock is cleared only once the player has stepped out of the door. Until then,
      // arriving at a door cannot send the player straight back.
      if (!e->touching)
      {
         Door *door = e->type == Entity2::DOOR ? dynamic_cast<Door *>(e) : nullptr;
         if (door) door->arrival_lock = false;
         continue;
      }

      if (e->type == Entity2::DOOR)
      {
         Door *door = dynamic_cast<Door *>(e);
         // A destination that finds no door gives null, which enter_through_door refuses.
         if (door && !door->arrival_lock) enter_through_door(world.find_door(door->destination));
      }
      else if (e->type == Entity2::ITEM)
      {
         Item *item = dynamic_cast<Item *>(e);
         if (!item) continue;
         player.add_to_inventory(item->kind);
         player.add_health(0.5f);
         std::cout << "picked up an item";
         // i is stepped back only when the item was really removed from the list.
         if (current_map->destroy_entity2(item)) i--;
      }
      else if (e->type == Entity2::ENEMY)
      {
         Enemy *enemy = dynamic_cast<Enemy *>(e);
         // Contact hurts on every frame it lasts, not once.
         if (enemy) player.take_damage(enemy->attack_strength);
      }
   }
}

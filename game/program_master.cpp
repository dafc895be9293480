#include "program_master.h"

#include <iostream>

#include "display.h"
#include "door.h"
#include "framework.h"
#include "hud.h"
#include "interpolator.h"
#include "map.h"
#include "pickup_trinket.h"

ProgramMaster::ProgramMaster(Display *display)
   : Screen(display)
   , motions(200)
   , bitmaps("data/bitmaps")
   , models("data/models")
   , camera(display->get_width(), display->get_height(), nullptr)
   , base_pitch(-0.5f)
   , world()
   , current_map(nullptr)
   , hud(nullptr)
   , player(world.maps.empty() ? nullptr : world.maps.back())
   , player_body(player.body)
   , physics_passes(0)
{
   camera.pitch = base_pitch;

   // The HUD lists itself after this screen, so it draws over the 3D view.
   hud = new HUD(display, this);

   camera.target = player_body;
   camera.position = vec3d(0, 2, -5);
   camera.tilt = 0;
   camera.home_position = vec3d(0, 2, -5);
   camera.home_tilt = 0;

   if (!world.maps.empty()) enter_map(world.maps.back());
}

void ProgramMaster::enter_map(Map *map)
{
   if (!map) return;
   current_map = map;
   player.place(map, vec3d(0, 0, 0));
   hud->show_title(map->name);
   std::cout << "num entities: " << map->entities.size() << std::endl;
   std::cout << "num entity2s: " << map->entity2s.size() << std::endl;
}

bool ProgramMaster::enter_through_door(Door *door)
{
   // A door without a room would leave the game with none to play.
   if (!door || !door->map) return false;

   current_map = door->map;
   player.place(current_map, door->pose.position - vec3d(0, 0, 2));
   hud->show_title(current_map->name);
   if (player_body) player_body->direction = vec3d(0, 0, -1);

   // The camera swings in from behind and below and settles at its home pose.
   float now = (float)time_now;
   float after_1 = (float)(time_now + 1.0);
   float after_2 = (float)(time_now + 2.0);
   float after_2_3 = (float)(time_now + 2.3);
   camera.position.y = camera.home_position.y / 2;
   camera.position.z = camera.home_position.z * 2;
   motions.replace(&camera.position.y, camera.position.y, camera.home_position.y, after_1, after_2,
                   motion_quad_in_out);
   motions.replace(&camera.position.z, camera.position.z, camera.home_position.z, now, after_2,
                   motion_quad_in_out);
   camera.rotation.y = 2.0f;
   motions.replace(&camera.rotation.y, 2.0f, camera.home_rotation.y, now, after_2_3, motion_quad_in_out);

   if (current_map->name == "Customize Your Character") lay_out_trinkets(current_map);

   door->arrival_lock = true;
   return true;
}

// One stand per kind the player has collected, in a row; the stands of an
// earlier visit go first.
void ProgramMaster::lay_out_trinkets(Map *room)
{
   for (int i = 0; i < (int)room->entity2s.size(); i++)
   {
      Entity2 *e = room->entity2s[i];
      if (e && e->type == Entity2::PICKUP_TRINKET && room->destroy_entity2(e)) i--;
   }

   std::vector<Item::item_t> unique_list_of_items = player.unique_items();
   vec3d trinket_line_start(12, 1, -17.5f);
   vec3d trinket_distance(-4, 0, 0);
   for (int i = 0; i < (int)unique_list_of_items.size(); i++)
   {
      vec3d point_along = trinket_line_start + trinket_distance * (float)i;
      room->entity2s.push_back(new PickupTrinket(room, unique_list_of_items[i], point_along));
   }
}

void ProgramMaster::respawn_player()
{
   if (player_body) player_body->position = vec3d(0, 6, 0);
}

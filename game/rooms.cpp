/*
 * Builds each room of the game. Most rooms go through create_map, which gives the collision mesh,
 * level geometry, hearts from a locator model and a return door at the origin. The level select,
 * the leaf, the small room and the climber start from start_map instead: they add their own level
 * geometry and place their own doors. The helpers below texture the room model by object name or
 * by index, and they do nothing when the room has no model. Doors follow the "door_to_" and
 * "door_from_" naming of map_builder, and the hub's row comes from add_door_row.
 */
#include "rooms.h"

#include <string>

#include "collision_mesh.h"
#include "color.h"
#include "door.h"
#include "enemy.h"
#include "entity2.h"
#include "info_pod.h"
#include "item.h"
#include "map.h"
#include "map_builder.h"
#include "model.h"
#include "palette.h"
#include "useful.h"

// The room's own model, or null when it could not be loaded.
static Model *room_model(Map *map)
{
   return map->collision_mesh ? map->collision_mesh->model : nullptr;
}

// Does nothing when the room model could not be loaded.
static void texture_by_name(Map *map, std::string object_name, std::string bitmap_filename)
{
   Model *model = room_model(map);
   if (model) model->set_texture_by_name(object_name, map->bitmaps[bitmap_filename]);
}

// Sets the texture slot by index on the room model, and does nothing when there is no model.
static void texture_by_index(Map *map, int index, std::string bitmap_filename)
{
   Model *model = room_model(map);
   if (model) model->textures.set(index, map->bitmaps[bitmap_filename]);
}

static void add_info_pod(Map *map, vec3d position, std::string message)
{
   map->entity2s.push_back(new InfoPod(map, position, message));
}

static void add_item(Map *map, Item::item_t kind, vec3d position)
{
   map->entity2s.push_back(new Item(map, kind, position));
}

// Every one of the count ants starts at the same position and gets the same two corners. Only
// variant 3 can be chosen here.
static void add_ants(Map *map, int count, vec3d position, vec3d corner_a, vec3d corner_b, bool variant3)
{
   for (int i = 0; i < count; i++)
   {
      AntEnemy *ant = new AntEnemy(map, position, corner_a, corner_b);
      if (variant3) ant->make_variant3();
      map->entity2s.push_back(ant);
   }
}

// The fan prop of the two rooms outside the set.
static void add_prop(Map *map, vec3d position)
{
   // The prop carries its own texture set: the fan bitmap fills slots 0 and 1 of the prop, not of
   // the room model.
   Entity2 *prop = new Entity2(map, Entity2::HERO_MODEL, map->models["force_field_thing-02.obj"], "");
   prop->pose.position = position;
   ALLEGRO_BITMAP *fan = map->bitmaps["cool_yea_fan_sure.png"];
   prop->textures.set(0, fan);
   prop->textures.set(1, fan);
   map->entity2s.push_back(prop);
}

Map *create_sand_box_map()
{
   Map *map = create_map("Sand Box", color::firebrick, "sandbox-04.obj", "quarter.png", "10x10_plane_tx-04.png");

   texture_by_name(map, "floor_Plane.002", "sand-01.jpg");
   texture_by_name(map, "platform_Plane.001", "scaly.jpg");
   texture_by_name(map, "walls_Plane", "bark.jpg");

   // Thirty ants go at random points in the same x -40..50, z -100..0 box at height -1 that
   // on_frame refills from.
   for (int i = 0; i < 30; i++)
   {
      // z is drawn before x
      float z = random_float(-100, 0);
      float x = random_float(-40, 50);
      vec3d random_placement(x, -1, z);
      add_ants(map, 1, random_placement, vec3d(50, -1, 0), vec3d(-40, -1, -100), false);
   }

   add_info_pod(map, vec3d(12, 0, -5),
                "Bump and Grind/Welcome to the Sand Box.  As you can/see, there are plenty of bugs just/"
                "running around like mad.  This is a/great place to develop your experience.");
   add_item(map, Item::BOTTLE_CAP, vec3d(65, -1, -60));
   add_item(map, Item::DOLL_HEAD, vec3d(-40, -1, -82));
   return map;
}

Map *create_water_room_map()
{
   // The empty locator name means no hearts are placed.
   Map *map = create_map("Water Room", color::blue, "water_room-03e.obj", "water2.png", "");

   // object 0 keeps the water texture given above
   texture_by_index(map, 1, "water2.png");
   texture_by_index(map, 2, "water_room-05.jpg");
   texture_by_index(map, 3, "Grass_texture_sketchup_warehouse_type069_0.jpg");

   add_info_pod(map, vec3d(-13, 0, -11),
                "Water Room/Aahhhhhh, there's nothing nicer/than taking a nice cool dip in/"
                "the water to replenish your hydration./");
   return map;
}

Map *create_customize_your_character_map()
{
   Map *map = create_map("Customize Your Character", color::firebrick, "customize_room-01c.obj", "quarter.png",
                         "10x10_plane_tx-04.png");

   texture_by_name(map, "walls_Plane.004", "bark.jpg");
   texture_by_name(map, "ground_Plane", "scaly.jpg");

   // the level geometry is the room's first object
   Entity2 *geometry = map->entity2s.empty() ? nullptr : map->entity2s.front();
   if (geometry && geometry->type == Entity2::LEVEL_GEOMETRY)
   {
      geometry->tints.set(0, color::midnightblue);
      geometry->tints.set(1, color::aliceblue);
   }

   // This replaces the firebrick that create_map set just above.
   map->background_color = color::yellow;

   add_info_pod(map, vec3d(12, 0, -0.5),
                "Spice Things Up/Here's where you keep all your fancy/trinkets that you've collected on your/"
                "quest.  Step into one to put it on!/");
   // the trinket stands are laid out on every arrival, not here
   return map;
}

Map *create_bouncy_trouncy_map()
{
   // Object 0 gets quarter.png from create_map here and is given bark below.
   Map *map = create_map("Bouncy Trouncy", color::firebrick, "bouncy_trouncy-06t.obj", "quarter.png",
                         "10x10_plane_tx-04.jpg");

   map->background_color = color::darkgreen;

   texture_by_index(map, 0, "bark.jpg");
   texture_by_index(map, 1, "bark.jpg");
   texture_by_index(map, 2, "water2.png");
   texture_by_index(map, 3, "water2.png");
   texture_by_index(map, 4, "water2.png");
   texture_by_index(map, 5, "grass128.jpg");

   add_info_pod(map, vec3d(-10, 0, -16),
                "Bouncy Stuff/Be sure to jump on the blue bouncy/parts, they sure can take you places!/");
   // Three groups: two plain ants near the start, fifteen variant-3 ants at height 8 and two plain
   // ants at height 19. A second group of fifteen variant-3 ants sits high at y 99.37.
   add_ants(map, 2, vec3d(-15, 0, -18), vec3d(-15, 0, -18), vec3d(-23, 0, 0), false);
   add_ants(map, 15, vec3d(2, 8, 9), vec3d(-52, 8, 38), vec3d(2, 8, 9), true);
   add_ants(map, 2, vec3d(-17, 19, 16), vec3d(-17, 19, 16), vec3d(-23, 19, 21), false);
   add_info_pod(map, vec3d(-67, 15.5, 7.7), "Go for it/Big jump ahead, enjoy the ride!/");
   add_ants(map, 15, vec3d(-111.5, 99.37, -45), vec3d(-111.5, 99.37, -45), vec3d(-60, 99.37, -34), true);
   return map;
}

Map *create_select_a_level_map(std::vector<Map *> maps)
{
   // start_map is used rather than create_map, so the hub has no door at the origin and places its
   // own.
   Map *map = start_map("Select a Level", "level_select_worl-02.obj");
   map->background_color = color::html("012600", 1.0);

   texture_by_name(map, "Plane.000", "trees.png");
   texture_by_name(map, "Plane.001_Plane.002", "grass128.jpg");

   add_level_geometry(map);
   add_ants(map, 2, vec3d(0, 0, 0), vec3d(-20, 0, -16), vec3d(0, 0, 16), false);
   add_info_pod(map, vec3d(-5, 0, 5),
                "Pick Your Destination/From here, you can travel to any level/in the game.  Simply step through "
                "the door/and off you go.  And don't worry, you/can always come right back from/where you came.");
   // This door leads back to whichever room's "door_to_Select a Level" it names, such as the leaf
   // room's.
   map->entity2s.push_back(
         new Door(map, "door_from_Select a Level", vec3d(-12, 0, -7), "door_to_Select a Level"));
   // One door per listed room along x from -27 at 7-unit steps, at z 16. A room's slot is kept
   // even when it is skipped.
   add_door_row(map, maps);
   return map;
}

Map *create_hiding_under_a_leaf_map()
{
   Map *map = start_map("Hiding Under a Leaf", "magick_world-04.obj");
   map->background_color = color::html("193d41", 1.0);

   texture_by_name(map, "walls_Plane.001", "trees.png");
   texture_by_name(map, "Plane_Plane.003", "grass128.jpg");
   texture_by_name(map, "elevated_Plane.002", "grass128.jpg");
   texture_by_name(map, "water_Plane.004", "water2.png");

   // Tints 3 and 2 are set only when the model loaded and the geometry exists.
   Entity2 *geometry = add_level_geometry(map);
   if (geometry)
   {
      geometry->tints.set(3, color::green);
      geometry->tints.set(2, color::burlywood);
   }

   add_ants(map, 1, vec3d(-28, 0.9, -84), vec3d(-28, 0, -84), vec3d(-5, 0, -60), false);
   add_info_pod(map, vec3d(-7, 0, -15),
                "Welcome to Quarnish/This is your first message via/an InfoPod.  Stand on these/"
                "throughout the game and you can/gain valuable information for your quest/");
   add_info_pod(map, vec3d(-11, 0, -51.5),
                "Jumping and Attacking/You can jump with either the spacebar/or one of the three buttons on your/"
                "joystick.  You'll need to jump to get from/place to place.");
   add_item(map, Item::PAPER_CLIP, vec3d(13, 0.65, -44));
   add_info_pod(map, vec3d(16, 0.65, -37),
                "Accessories/You may have lost your shell,/but things aren't all that bad./"
                "In fact, if you look around a bit/on your quest, you might find some/"
                "other things you could put on instead.");
   // This pairs with the hub's "door_from_Select a Level" door.
   map->entity2s.push_back(
         new Door(map, "door_to_Select a Level", vec3d(-20, 0.9, -87), "door_from_Select a Level"));
   return map;
}

Map *create_small_room_map()
{
   // the background stays the room default
   Map *map = start_map("Small Room", "yup.obj");
   texture_by_name(map, "Plane", "now_with_stone_thing-01.png");
   add_level_geometry(map);
   add_item(map, Item::HEART, vec3d(2, 1, -5));
   add_item(map, Item::HEART, vec3d(4, 1, -5));
   add_item(map, Item::HEART, vec3d(6, 1, -5));
   add_prop(map, vec3d(-18, 0, 3));
   // The return door sits at (8, 0, 0) rather than at the origin, where create_map would put it.
   map->entity2s.push_back(new Door(map, "door_to_" + map->name, vec3d(8, 0, 0), "door_from_" + map->name));
   return map;
}

Map *create_climber_map()
{
   // The room's name, and so its door names, is "climber_map" as written.
   Map *map = start_map("climber_map", "level-03.obj");
   map->background_color = color::html("782f6c", 1.0);
   texture_by_name(map, "Plane", "new_tex.jpg");
   add_level_geometry(map);
   add_prop(map, vec3d(-18, 0, 3));
   map->entity2s.push_back(new Door(map, "door_to_" + map->name, vec3d(8, 0, -2), "door_from_" + map->name));
   return map;
}

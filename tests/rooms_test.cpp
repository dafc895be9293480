// The compiled-in rooms as their builders make them, on the generated assets.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "collision_mesh.h"
#include "color.h"
#include "door.h"
#include "enemy.h"
#include "entity2.h"
#include "info_pod.h"
#include "item.h"
#include "map.h"
#include "model.h"
#include "palette.h"
#include "rooms.h"
#include "test_support.h"

namespace
{

// Lets a case hold either a plain builder function or a lambda that captures rooms already built,
// as the hub builder at 542 does.
typedef std::function<Map *()> Builder;

// Builds the hub with an empty list of rooms, so it fits the Builder signature and gets only its
// own door; room_cases therefore expects one door for "Select a Level".
Map *build_hub() { return create_select_a_level_map({}); }

class RoomsTest : public ::testing::Test
{
protected:
   // Every map made through build(), owned here and deleted in TearDown, which gtest runs even
   // when an ASSERT ended the test body early.
   std::vector<Map *> built;

   // The framework must be up before any builder runs or any Allegro path is asked for; a failed
   // ASSERT here skips the test body.
   void SetUp() override { ASSERT_TRUE(start_framework()); }
   void TearDown() override
   {
      for (Map *map : built) delete map;
   }

   // Builds through the given builder and records the map for deletion, so tests never delete maps
   // themselves.
   Map *build(Builder builder)
   {
      Map *map = builder();
      built.push_back(map);
      return map;
   }
};

// Adds each comparison as 0 or 1, so a room with 30 enemies among 35 objects gives 30 for ENEMY.
int count_type(Map *map, int type)
{
   int n = 0;
   for (Entity2 *entity2 : map->entity2s) n += entity2->type == type;
   return n;
}

// Filters by dynamic_cast but keeps map order, which the tests below rely on when they compare
// against expected lists index by index.
template <class T> std::vector<T *> all_of(Map *map)
{
   std::vector<T *> found;
   for (Entity2 *entity2 : map->entity2s)
      if (T *t = dynamic_cast<T *>(entity2)) found.push_back(t);
   return found;
}

// The locator hearts a room gets: the "cherry" objects of its locator file,
// counted straight from the file's object lines.
int locator_hearts(const std::string &locator_filename)
{
   // An empty name means the room has no locator file, so it contributes no hearts and the disk is
   // not touched.
   if (locator_filename.empty()) return 0;
   // The file is looked up under data/models/ in the resources folder; if it cannot be opened, the
   // read loop below sees no lines and the count is 0.
   ALLEGRO_PATH *resources = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
   std::string path = std::string(al_path_cstr(resources, '/')) + "data/models/" + locator_filename;
   al_destroy_path(resources);
   std::ifstream in(path);
   int n = 0;
   std::string line;
   while (std::getline(in, line)) n += line.rfind("o cherry", 0) == 0;
   return n;
}

// Compares each component with EXPECT_FLOAT_EQ, tagging a failure with `what` so the failing point
// can be told apart.
void expect_vec(vec3d actual, vec3d expected, const std::string &what)
{
   EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
   EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
   EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
}

// Colors are compared within the tiny tolerance passed to colors_near instead of with ==.
bool same_color(ALLEGRO_COLOR a, ALLEGRO_COLOR b) { return colors_near(a, b, 0.0001f); }

// Null when the map has no collision mesh; the test at 558 uses this to tell whether the room
// model was there to load.
Model *room_model(Map *map)
{
   return map->collision_mesh ? map->collision_mesh->model : nullptr;
}

// Expected contents of one room as its builder makes it.
struct RoomCase
{
   const char *name;
   Builder builder;
   ALLEGRO_COLOR background;
   std::string locator; // empty for none
   // Locator hearts are added on top of this at test time, both to the total and to the item
   // count, so the numbers need not change when a locator file does.
   int objects; // as built, before locator hearts
   int ants;
   int pods;
   int doors;
   int items;
};

// Built afresh on each call, so every test gets its own builders and builds its own maps.
std::vector<RoomCase> room_cases()
{
   return {
      {"Sand Box", create_sand_box_map, color::firebrick, "10x10_plane_tx-04.png", 35, 30, 1, 1, 2},
      {"Water Room", create_water_room_map, color::blue, "", 3, 0, 1, 1, 0},
      {"Customize Your Character", create_customize_your_character_map, color::yellow, "10x10_plane_tx-04.png", 3,
       0, 1, 1, 0},
      {"Bouncy Trouncy", create_bouncy_trouncy_map, color::darkgreen, "10x10_plane_tx-04.jpg", 38, 34, 2, 1, 0},
      {"Select a Level", build_hub, color::html("012600", 1.0), "", 5, 2, 1, 1, 0},
      {"Hiding Under a Leaf", create_hiding_under_a_leaf_map, color::html("193d41", 1.0), "", 7, 1, 3, 1, 1},
   };
}

} // namespace

// Checks each room's name, background, counts by type and the level geometry that must lead the
// list.
TEST_F(RoomsTest, each_room_holds_its_objects_as_built)
{
   for (const RoomCase &c : room_cases())
   {
      SCOPED_TRACE(c.name);
      Map *map = build(c.builder);
      int hearts = locator_hearts(c.locator);

      EXPECT_EQ(map->name, c.name);
      EXPECT_TRUE(same_color(map->background_color, c.background));
      // Sand Box, for example, must hold 35 objects plus however many cherry lines its locator
      // file has.
      EXPECT_EQ((int)map->entity2s.size(), c.objects + hearts);
      EXPECT_EQ(count_type(map, Entity2::LEVEL_GEOMETRY), 1);
      EXPECT_EQ(count_type(map, Entity2::ENEMY), c.ants);
      EXPECT_EQ(count_type(map, Entity2::INFO_POD), c.pods);
      EXPECT_EQ(count_type(map, Entity2::DOOR), c.doors);
      // Hearts are Items, so they are added to the item count too.
      EXPECT_EQ(count_type(map, Entity2::ITEM), c.items + hearts);

      // the level geometry comes first and carries the room's model
      ASSERT_FALSE(map->entity2s.empty());
      // Index 0 is the level geometry, and it must draw the very model the collision mesh was made
      // from.
      EXPECT_EQ(map->entity2s[0]->type, Entity2::LEVEL_GEOMETRY);
      ASSERT_NE(room_model(map), nullptr);
      EXPECT_EQ(map->entity2s[0]->model, room_model(map));
      EXPECT_FALSE(map->collision_mesh->faces.empty());
      // Every object must point back to the map that holds it.
      for (Entity2 *entity2 : map->entity2s) EXPECT_EQ(entity2->map, map);
   }
}

// Checks that the locator files really yield hearts and where they land in the Sand Box list.
TEST_F(RoomsTest, the_locator_files_give_some_rooms_hearts)
{
   // the generated locator files are meant to place hearts; a change that
   // loses them should show here rather than pass quietly
   EXPECT_GT(locator_hearts("10x10_plane_tx-04.png"), 0);
   EXPECT_GT(locator_hearts("10x10_plane_tx-04.jpg"), 0);

   Map *map = build(create_sand_box_map);
   int hearts = locator_hearts("10x10_plane_tx-04.png");
   // geometry, the hearts, then the door back to the hub
   for (int i = 1; i <= hearts; i++)
   {
      // Hearts fill indices 1 to hearts right after the geometry; with 3 hearts they are 1, 2 and
      // 3 and the door is at 4.
      Item *heart = dynamic_cast<Item *>(map->entity2s[i]);
      ASSERT_NE(heart, nullptr) << i;
      EXPECT_EQ(heart->kind, Item::HEART);
   }
   EXPECT_EQ(map->entity2s[hearts + 1]->type, Entity2::DOOR);
}

TEST_F(RoomsTest, the_rooms_made_from_a_model_file_have_their_door_at_the_origin)
{
   for (const RoomCase &c : room_cases())
   {
      // These two rooms place their doors elsewhere; the test at 530 checks them.
      if (std::string(c.name) == "Select a Level" || std::string(c.name) == "Hiding Under a Leaf") continue;
      SCOPED_TRACE(c.name);
      Map *map = build(c.builder);
      std::vector<Door *> doors = all_of<Door>(map);
      ASSERT_EQ(doors.size(), 1u);
      // A room's door is named door_to_<room> and leads to door_from_<room>, the matching door in
      // the hub (see 548).
      EXPECT_EQ(doors[0]->name, std::string("door_to_") + c.name);
      EXPECT_EQ(doors[0]->destination, std::string("door_from_") + c.name);
      expect_vec(doors[0]->pose.position, vec3d(0, 0, 0), "door");
   }
}

// One texture expectation: a room object, picked by name or by index, and the bitmap file it must
// use.
struct TextureCase
{
   const char *room;
   Builder builder;
   // When null, `index` picks the object; otherwise `index` is ignored.
   const char *object; // by name; null means by index
   int index;
   const char *bitmap;
};

TEST_F(RoomsTest, textures_land_on_the_named_and_numbered_objects)
{
   std::vector<TextureCase> cases = {
      {"Sand Box", create_sand_box_map, nullptr, 0, "quarter.png"},
      {"Sand Box", create_sand_box_map, "floor_Plane.002", 0, "sand-01.jpg"},
      {"Sand Box", create_sand_box_map, "platform_Plane.001", 0, "scaly.jpg"},
      {"Sand Box", create_sand_box_map, "walls_Plane", 0, "bark.jpg"},
      {"Water Room", create_water_room_map, nullptr, 0, "water2.png"},
      {"Water Room", create_water_room_map, nullptr, 1, "water2.png"},
      {"Water Room", create_water_room_map, nullptr, 2, "water_room-05.jpg"},
      {"Water Room", create_water_room_map, nullptr, 3, "Grass_texture_sketchup_warehouse_type069_0.jpg"},
      {"Customize Your Character", create_customize_your_character_map, "walls_Plane.004", 0, "bark.jpg"},
      {"Customize Your Character", create_customize_your_character_map, "ground_Plane", 0, "scaly.jpg"},
      {"Bouncy Trouncy", create_bouncy_trouncy_map, nullptr, 0, "bark.jpg"},
      {"Bouncy Trouncy", create_bouncy_trouncy_map, nullptr, 1, "bark.jpg"},
      {"Bouncy Trouncy", create_bouncy_trouncy_map, nullptr, 2, "water2.png"},
      {"Bouncy Trouncy", create_bouncy_trouncy_map, nullptr, 3, "water2.png"},
      {"Bouncy Trouncy", create_bouncy_trouncy_map, nullptr, 4, "water2.png"},
      {"Bouncy Trouncy", create_bouncy_trouncy_map, nullptr, 5, "grass128.jpg"},
      {"Select a Level", build_hub, "Plane.000", 0, "trees.png"},
      {"Select a Level", build_hub, "Plane.001_Plane.002", 0, "grass128.jpg"},
      {"Hiding Under a Leaf", create_hiding_under_a_leaf_map, "walls_Plane.001", 0, "trees.png"},
      {"Hiding Under a Leaf", create_hiding_under_a_leaf_map, "Plane_Plane.003", 0, "grass128.jpg"},
      {"Hiding Under a Leaf", create_hiding_under_a_leaf_map, "elevated_Plane.002", 0, "grass128.jpg"},
      {"Hiding Under a Leaf", create_hiding_under_a_leaf_map, "water_Plane.004", 0, "water2.png"},
   };
   for (const TextureCase &c : cases)
   {
      // Labels the trace with the object name, or the index when no name is given, e.g. "Water
      // Room 2".
      std::string what = std::string(c.room) + " " + (c.object ? c.object : std::to_string(c.index));
      SCOPED_TRACE(what);
      Map *map = build(c.builder);
      Model *model = room_model(map);
      ASSERT_NE(model, nullptr);
      // The bitmap must have been loaded into the map under exactly this file name.
      ALLEGRO_BITMAP *bitmap = map->bitmaps[c.bitmap];
      ASSERT_NE(bitmap, nullptr);

      std::vector<int> indices;
      if (c.object)
      {
         // Every object that has the name is checked, so duplicate names must all carry the
         // bitmap.
         for (int i = 0; i < (int)model->objects.size(); i++)
            if (model->objects[i].name == c.object) indices.push_back(i);
         ASSERT_FALSE(indices.empty()) << "the room model has no object " << c.object;
      }
      else
      {
         ASSERT_LT(c.index, (int)model->objects.size());
         indices.push_back(c.index);
      }
      // The texture map is keyed by object index within the room model.
      for (int i : indices) EXPECT_EQ(model->textures.get(i), bitmap) << "object " << i;
   }
}

// Only these two rooms tint their geometry; each tint is an object index paired with a color.
TEST_F(RoomsTest, the_level_geometry_of_two_rooms_is_tinted)
{
   Map *customize = build(create_customize_your_character_map);
   ColorMap &customize_tints = customize->entity2s[0]->tints;
   ASSERT_EQ(customize_tints.entries.size(), 2u);
   EXPECT_TRUE(same_color(customize_tints.get(0), color::midnightblue));
   EXPECT_TRUE(same_color(customize_tints.get(1), color::aliceblue));

   Map *leaf = build(create_hiding_under_a_leaf_map);
   ColorMap &leaf_tints = leaf->entity2s[0]->tints;
   ASSERT_EQ(leaf_tints.entries.size(), 2u);
   // The leaf room must list index 3 before index 2, so order is checked as well as content.
   EXPECT_EQ(leaf_tints.entries[0].first, 3);
   EXPECT_TRUE(same_color(leaf_tints.entries[0].second, color::green));
   EXPECT_EQ(leaf_tints.entries[1].first, 2);
   EXPECT_TRUE(same_color(leaf_tints.entries[1].second, color::burlywood));
}

// Expected info pods of one room in map order, each a position and its exact message text.
struct PodCase
{
   const char *room;
   Builder builder;
   std::vector<std::pair<vec3d, std::string>> pods;
};

TEST_F(RoomsTest, info_pods_stand_in_place_with_their_texts_exactly)
{
   std::vector<PodCase> cases = {
      {"Sand Box",
       create_sand_box_map,
       {{vec3d(12, 0, -5), "Bump and Grind/Welcome to the Sand Box.  As you can/see, there are plenty of bugs "
                           "just/running around like mad.  This is a/great place to develop your experience."}}},
      {"Water Room",
       create_water_room_map,
       {{vec3d(-13, 0, -11), "Water Room/Aahhhhhh, there's nothing nicer/than taking a nice cool dip in/the water "
                             "to replenish your hydration./"}}},
      {"Customize Your Character",
       create_customize_your_character_map,
       {{vec3d(12, 0, -0.5), "Spice Things Up/Here's where you keep all your fancy/trinkets that you've collected "
                             "on your/quest.  Step into one to put it on!/"}}},
      {"Bouncy Trouncy",
       create_bouncy_trouncy_map,
       {{vec3d(-10, 0, -16), "Bouncy Stuff/Be sure to jump on the blue bouncy/parts, they sure can take you places!/"},
        {vec3d(-67, 15.5, 7.7), "Go for it/Big jump ahead, enjoy the ride!/"}}},
      {"Select a Level",
       build_hub,
       {{vec3d(-5, 0, 5), "Pick Your Destination/From here, you can travel to any level/in the game.  Simply step "
                          "through the door/and off you go.  And don't worry, you/can always come right back "
                          "from/where you came."}}},
      {"Hiding Under a Leaf",
       create_hiding_under_a_leaf_map,
       {{vec3d(-7, 0, -15), "Welcome to Quarnish/This is your first message via/an InfoPod.  Stand on these/"
                            "throughout the game and you can/gain valuable information for your quest/"},
        {vec3d(-11, 0, -51.5), "Jumping and Attacking/You can jump with either the spacebar/or one of the three "
                               "buttons on your/joystick.  You'll need to jump to get from/place to place."},
        {vec3d(16, 0.65, -37), "Accessories/You may have lost your shell,/but things aren't all that bad./In fact, "
                               "if you look around a bit/on your quest, you might find some/other things you could "
                               "put on instead."}}},
   };
   for (const PodCase &c : cases)
   {
      SCOPED_TRACE(c.room);
      Map *map = build(c.builder);
      std::vector<InfoPod *> pods = all_of<InfoPod>(map);
      // Pods are matched to expectations by position in the map's list, so a builder that reorders
      // its pods fails here.
      ASSERT_EQ(pods.size(), c.pods.size());
      for (size_t i = 0; i < pods.size(); i++)
      {
         EXPECT_EQ(pods[i]->message, c.pods[i].second);
         expect_vec(pods[i]->pose.position, c.pods[i].first, "pod " + std::to_string(i));
      }
   }
}

// Sand Box ants get random starting points inside one fixed area.
TEST_F(RoomsTest, the_sand_box_ants_start_at_random_inside_their_area)
{
   Map *map = build(create_sand_box_map);
   std::vector<AntEnemy *> ants = all_of<AntEnemy>(map);
   ASSERT_EQ(ants.size(), 30u);
   bool all_same = true;
   for (AntEnemy *ant : ants)
   {
      vec3d p = ant->pose.position;
      EXPECT_GE(p.x, -40);
      EXPECT_LE(p.x, 50);
      // y is not random: it equals the area's y of -1.
      EXPECT_FLOAT_EQ(p.y, -1);
      EXPECT_GE(p.z, -100);
      EXPECT_LE(p.z, 0);
      EXPECT_TRUE(ant->is_in_area());
      expect_vec(ant->area.min, vec3d(-40, -1, -100), "area min");
      expect_vec(ant->area.max, vec3d(50, -1, 0), "area max");
      EXPECT_FLOAT_EQ(ant->speed, 0.06f); // base ants
      // This only stays true if every ant shares the first ant's x and z, so the check below
      // cannot fail on a chance match of a few ants.
      all_same = all_same && p.x == ants[0]->pose.position.x && p.z == ants[0]->pose.position.z;
   }
   EXPECT_FALSE(all_same);
}

// One run of consecutive ants built with the same settings.
struct AntGroup
{
   int count;
   vec3d position, area_min, area_max;
   // Picks the stronger stats: speed 0.2, health 15, experience 10 and a white tint, against 0.06,
   // 1, 1 and black.
   bool variant3;
};

TEST_F(RoomsTest, the_ants_of_the_built_rooms_stand_in_their_groups)
{
   struct Case
   {
      const char *room;
      Builder builder;
      std::vector<AntGroup> groups;
   };
   std::vector<Case> cases = {
      {"Bouncy Trouncy",
       create_bouncy_trouncy_map,
       {{2, vec3d(-15, 0, -18), vec3d(-23, 0, -18), vec3d(-15, 0, 0), false},
        {15, vec3d(2, 8, 9), vec3d(-52, 8, 9), vec3d(2, 8, 38), true},
        {2, vec3d(-17, 19, 16), vec3d(-23, 19, 16), vec3d(-17, 19, 21), false},
        {15, vec3d(-111.5, 99.37, -45), vec3d(-111.5, 99.37, -45), vec3d(-60, 99.37, -34), true}}},
      {"Select a Level", build_hub, {{2, vec3d(0, 0, 0), vec3d(-20, 0, -16), vec3d(0, 0, 16), false}}},
      {"Hiding Under a Leaf",
       create_hiding_under_a_leaf_map,
       {{1, vec3d(-28, 0.9, -84), vec3d(-28, 0.9, -84), vec3d(-5, 0.9, -60), false}}},
   };
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.room);
      Map *map = build(c.builder);
      std::vector<AntEnemy *> ants = all_of<AntEnemy>(map);
      // Walks the room's ants across all groups in order; Bouncy Trouncy's groups of 2, 15, 2 and
      // 15 account for the 34 ants in room_cases.
      size_t next = 0;
      for (const AntGroup &group : c.groups)
         for (int i = 0; i < group.count; i++, next++)
         {
            ASSERT_LT(next, ants.size());
            AntEnemy *ant = ants[next];
            std::string what = "ant " + std::to_string(next);
            expect_vec(ant->pose.position, group.position, what);
            expect_vec(ant->area.min, group.area_min, what);
            expect_vec(ant->area.max, group.area_max, what);
            EXPECT_FLOAT_EQ(ant->speed, group.variant3 ? 0.2f : 0.06f) << what;
            EXPECT_FLOAT_EQ(ant->health, group.variant3 ? 15.0f : 1.0f) << what;
            EXPECT_EQ(ant->exp_value, group.variant3 ? 10 : 1) << what;
            EXPECT_TRUE(same_color(ant->tints.get(0), group.variant3 ? color::white : color::black)) << what;
         }
      // No ants may be left over after the last group.
      EXPECT_EQ(next, ants.size());
   }
}

// Checks the order in which the Bouncy Trouncy builder adds pods and ants after the door.
TEST_F(RoomsTest, the_bouncy_trouncy_pods_and_ants_come_in_their_order)
{
   Map *map = build(create_bouncy_trouncy_map);
   int hearts = locator_hearts("10x10_plane_tx-04.jpg");
   // geometry, hearts, door; then pod, 2 + 15 + 2 ants, pod, 15 ants
   int first = 2 + hearts;
   // One pod, 19 ants, one pod and 15 ants make 36; adding the geometry and the door gives 38 plus
   // hearts, the total that room_cases expects.
   ASSERT_EQ((int)map->entity2s.size(), first + 36);
   EXPECT_EQ(map->entity2s[first]->type, Entity2::INFO_POD);
   for (int i = 1; i <= 19; i++) EXPECT_EQ(map->entity2s[first + i]->type, Entity2::ENEMY) << i;
   EXPECT_EQ(map->entity2s[first + 20]->type, Entity2::INFO_POD);
   for (int i = 21; i <= 35; i++) EXPECT_EQ(map->entity2s[first + i]->type, Entity2::ENEMY) << i;
}

// Checks the non-heart items each room places, by kind and position in map order.
TEST_F(RoomsTest, items_lie_where_their_rooms_put_them)
{
   struct Case
   {
      const char *room;
      Builder builder;
      // Locator hearts are filtered out below, so their count may change without touching these
      // cases.
      std::vector<std::pair<Item::item_t, vec3d>> items; // hearts from locators left out
   };
   std::vector<Case> cases = {
      {"Sand Box", create_sand_box_map, {{Item::BOTTLE_CAP, vec3d(65, -1, -60)}, {Item::DOLL_HEAD, vec3d(-40, -1, -82)}}},
      {"Hiding Under a Leaf", create_hiding_under_a_leaf_map, {{Item::PAPER_CLIP, vec3d(13, 0.65, -44)}}},
   };
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.room);
      Map *map = build(c.builder);
      std::vector<Item *> items;
      for (Item *item : all_of<Item>(map))
         if (item->kind != Item::HEART) items.push_back(item);
      ASSERT_EQ(items.size(), c.items.size());
      for (size_t i = 0; i < items.size(); i++)
      {
         EXPECT_EQ(items[i]->kind, c.items[i].first);
         expect_vec(items[i]->pose.position, c.items[i].second, "item " + std::to_string(i));
      }
   }
}

// The start room's door leads to the hub, and the hub holds the matching door plus one door per
// room passed to it.
TEST_F(RoomsTest, the_hub_and_the_start_room_carry_the_pair_that_links_them)
{
   Map *leaf = build(create_hiding_under_a_leaf_map);
   std::vector<Door *> leaf_doors = all_of<Door>(leaf);
   ASSERT_EQ(leaf_doors.size(), 1u);
   EXPECT_EQ(leaf_doors[0]->name, "door_to_Select a Level");
   EXPECT_EQ(leaf_doors[0]->destination, "door_from_Select a Level");
   expect_vec(leaf_doors[0]->pose.position, vec3d(-20, 0.9, -87), "leaf door");
   // The leaf door is added last in its room.
   EXPECT_EQ(leaf->entity2s.back(), leaf_doors[0]);

   Map *sand_box = build(create_sand_box_map);
   Map *water = build(create_water_room_map);
   // sand_box and water are also in `built`, so the lambda's captured pointers stay valid until
   // TearDown deletes them.
   Map *hub = build([&] { return create_select_a_level_map({sand_box, water}); });
   std::vector<Door *> hub_doors = all_of<Door>(hub);
   ASSERT_EQ(hub_doors.size(), 3u);
   // The hub's own door comes first, then one row door per room in the order passed.
   EXPECT_EQ(hub_doors[0]->name, "door_from_Select a Level");
   EXPECT_EQ(hub_doors[0]->destination, "door_to_Select a Level");
   expect_vec(hub_doors[0]->pose.position, vec3d(-12, 0, -7), "hub door");
   EXPECT_EQ(hub_doors[1]->name, "door_from_Sand Box");
   EXPECT_EQ(hub_doors[1]->destination, "door_to_Sand Box");
   // Row doors step along x from -27: the first at -27, the second at -20.
   expect_vec(hub_doors[1]->pose.position, vec3d(-27, 0, 16), "row door 0");
   EXPECT_EQ(hub_doors[2]->name, "door_from_Water Room");
   expect_vec(hub_doors[2]->pose.position, vec3d(-20, 0, 16), "row door 1");
   // the row comes after everything else of the hub
   EXPECT_EQ(hub->entity2s[hub->entity2s.size() - 2], hub_doors[1]);
   EXPECT_EQ(hub->entity2s.back(), hub_doors[2]);
}

// Rooms outside room_cases: geometry only when their model loads, then hearts, a prop and a door.
TEST_F(RoomsTest, the_rooms_outside_the_set_stand_with_their_prop_and_door)
{
   struct Case
   {
      const char *name;
      Builder builder;
      ALLEGRO_COLOR background;
      int hearts;
      vec3d door_position;
   };
   std::vector<Case> cases = {
      {"Small Room", create_small_room_map, color::html("a1de65", 1.0), 3, vec3d(8, 0, 0)},
      {"climber_map", create_climber_map, color::html("782f6c", 1.0), 0, vec3d(8, 0, -2)},
   };
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.name);
      Map *map = build(c.builder);
      EXPECT_EQ(map->name, c.name);
      EXPECT_TRUE(same_color(map->background_color, c.background));
      // the level geometry only when the room's model is there
      int geometry = room_model(map) ? 1 : 0;
      EXPECT_EQ(count_type(map, Entity2::LEVEL_GEOMETRY), geometry);
      // Geometry, the hearts, then the prop and the door, which are the 2.
      ASSERT_EQ((int)map->entity2s.size(), geometry + c.hearts + 2);

      for (int i = 0; i < c.hearts; i++)
      {
         Item *heart = dynamic_cast<Item *>(map->entity2s[geometry + i]);
         ASSERT_NE(heart, nullptr);
         EXPECT_EQ(heart->kind, Item::HEART);
         // Hearts sit in a row 2 apart: with 3 hearts, at x = 2, 4 and 6.
         expect_vec(heart->pose.position, vec3d(2 + 2 * i, 1, -5), "heart");
      }

      Entity2 *prop = map->entity2s[geometry + c.hearts];
      EXPECT_EQ(prop->type, Entity2::HERO_MODEL);
      EXPECT_EQ(prop->name, "");
      // The prop must use the model loaded under this file name.
      EXPECT_EQ(prop->model, map->models["force_field_thing-02.obj"]);
      expect_vec(prop->pose.position, vec3d(-18, 0, 3), "prop");
      ALLEGRO_BITMAP *fan = map->bitmaps["cool_yea_fan_sure.png"];
      // Exactly two texture entries, both the same fan bitmap.
      ASSERT_EQ(prop->textures.entries.size(), 2u);
      EXPECT_EQ(prop->textures.get(0), fan);
      EXPECT_EQ(prop->textures.get(1), fan);

      Door *door = dynamic_cast<Door *>(map->entity2s.back());
      ASSERT_NE(door, nullptr);
      EXPECT_EQ(door->name, std::string("door_to_") + c.name);
      EXPECT_EQ(door->destination, std::string("door_from_") + c.name);
      expect_vec(door->pose.position, c.door_position, "door");
   }
}

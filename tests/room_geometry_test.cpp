// The room models against the compiled-in content: under every place the
// rooms put something or someone there is floor at the right height, inside
// the room's bounds, and a player resting on it touches what stands there.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "collision_mesh.h"
#include "door.h"
#include "enemy.h"
#include "entity2.h"
#include "map.h"
#include "model.h"
#include "model_bin.h"
#include "pickup_trinket.h"
#include "rooms.h"
#include "test_support.h"
#include "world.h"

namespace
{

const float skin = 0.001f; // how far the physics step sets a resting body off the floor
const float any_floor = NAN;

struct FloorHit
{
   bool found;
   float y;
   vec3d normal;
};

// The nearest face straight below (x, from, z), looking down `depth` units.
FloorHit floor_below(CollisionMesh *mesh, float x, float from, float z, float depth)
{
   FloorHit best{false, 0, vec3d()};
   float best_t = 2;
   ray3d ray(vec3d(x, from, z), vec3d(0, -depth, 0));
   for (CollisionMesh::Face &face : mesh->faces)
   {
      ray_hit hit;
      if (face.intersect(ray, hit) && hit.t >= 0 && hit.t <= 1 && hit.t < best_t)
      {
         best_t = hit.t;
         best = {true, from - depth * hit.t, face.normal};
      }
   }
   return best;
}

class RoomGeometryTest : public ::testing::Test
{
protected:
   World *world = nullptr;
   std::vector<Map *> rooms;

   void SetUp() override
   {
      ASSERT_TRUE(start_framework());
      world = new World();
      rooms = world->maps;
      rooms.push_back(create_small_room_map());
      rooms.push_back(create_climber_map());
   }

   Map *room(const std::string &name)
   {
      for (Map *map : rooms)
         if (map->name == name) return map;
      return nullptr;
   }

   static Entity2 *level_geometry(Map *map)
   {
      for (Entity2 *e : map->entity2s)
         if (e->type == Entity2::LEVEL_GEOMETRY) return e;
      return nullptr;
   }

   // A place of the content: floor at `floor` below it (or, given any_floor,
   // the first floor within five units below it), the player resting there
   // inside the room's bounds and, if `object` is given, inside its box.
   // Returns the floor height found.
   static float check_spot(Map *map, const std::string &what, vec3d place, float floor, Entity2 *object = nullptr)
   {
      SCOPED_TRACE(map->name + ": " + what + " at " + place.to_string());
      Entity2 *level = level_geometry(map);
      EXPECT_NE(level, nullptr);
      EXPECT_NE(map->collision_mesh, nullptr);
      if (!level || !map->collision_mesh) return 0;
      bool stated = !std::isnan(floor);
      // Start the ray above the stated floor but below any platform over it.
      float from = stated ? floor + 1.5f : place.y + 0.01f;
      FloorHit hit = floor_below(map->collision_mesh, place.x, from, place.z, stated ? 3 : 5);
      EXPECT_TRUE(hit.found) << "no floor below";
      if (!hit.found) return 0;
      if (stated)
      {
         EXPECT_NEAR(hit.y, floor, 1e-3);
      }
      // Floors face up: the physics step sets a body off along the normal.
      EXPECT_GT(hit.normal.y, 0.9f);
      vec3d resting(place.x, hit.y + skin, place.z);
      EXPECT_TRUE(level->contains(resting)) << "outside the room's bounds";
      if (object)
      {
         EXPECT_TRUE(object->contains(resting)) << "out of reach of its contact box";
      }
      return hit.y;
   }
};

TEST_F(RoomGeometryTest, every_room_is_built_on_its_generated_model)
{
   ASSERT_EQ(rooms.size(), 8u);
   for (Map *map : rooms)
   {
      SCOPED_TRACE(map->name);
      ASSERT_NE(level_geometry(map), nullptr);
      ASSERT_NE(map->collision_mesh, nullptr);
      EXPECT_GT(map->collision_mesh->faces.size(), 10u);
   }
}

TEST_F(RoomGeometryTest, doors_pods_and_items_stand_on_floor_within_reach)
{
   for (Map *map : rooms)
   {
      // The Sand Box floor lies at -1, below its door and pod at 0.
      float door_floor_offset = map->name == "Sand Box" ? -1.0f : 0.0f;
      for (Entity2 *e : map->entity2s)
      {
         vec3d p = e->pose.position;
         if (e->type == Entity2::DOOR)
         {
            Door *door = static_cast<Door *>(e);
            float floor = check_spot(map, door->name, p, p.y + door_floor_offset, door);
            // Door travel puts the player 2 units in front of the partner door.
            vec3d arrival(p.x, p.y, p.z - 2);
            check_spot(map, "arrival at " + door->name, arrival, floor);
            EXPECT_FALSE(door->contains(vec3d(arrival.x, floor + skin, arrival.z))) << door->name;
         }
         else if (e->type == Entity2::INFO_POD)
            check_spot(map, "info pod", p, p.y + door_floor_offset, e);
         else if (e->type == Entity2::ITEM)
         {
            // Trinkets lie on the floor at their height; hearts may float
            // above it, within reach.
            bool heart = e->name == "heart_item-01tx.png";
            check_spot(map, "item " + e->name, p, heart ? any_floor : p.y, e);
         }
      }
   }
}

TEST_F(RoomGeometryTest, the_locator_hearts_are_placed_and_reachable)
{
   for (const char *name : {"Sand Box", "Customize Your Character", "Bouncy Trouncy"})
   {
      Map *map = room(name);
      ASSERT_NE(map, nullptr);
      int hearts = 0;
      for (Entity2 *e : map->entity2s) hearts += e->type == Entity2::ITEM && e->name == "heart_item-01tx.png";
      EXPECT_GE(hearts, 3) << name;
   }
}

TEST_F(RoomGeometryTest, every_ant_roams_on_floor_at_its_own_height)
{
   for (Map *map : rooms)
      for (Entity2 *e : map->entity2s)
      {
         if (e->type != Entity2::ENEMY) continue;
         AntEnemy *ant = dynamic_cast<AntEnemy *>(e);
         ASSERT_NE(ant, nullptr);
         vec3d p = ant->pose.position;
         check_spot(map, "ant", p, p.y, ant);
         const AABB3D &a = ant->area;
         for (vec3d corner : {vec3d(a.min.x, a.min.y, a.min.z), vec3d(a.max.x, a.min.y, a.min.z),
                              vec3d(a.max.x, a.min.y, a.max.z), vec3d(a.min.x, a.min.y, a.max.z),
                              ant->get_area_center()})
            check_spot(map, "ant area corner", corner, p.y);
      }
}

TEST_F(RoomGeometryTest, the_sand_box_spawn_range_lies_on_its_floor)
{
   // The frame tops the Sand Box up with ants anywhere in this range.
   Map *map = room("Sand Box");
   ASSERT_NE(map, nullptr);
   for (float x : {-40.0f, 5.0f, 50.0f})
      for (float z : {-100.0f, -50.0f, 0.0f}) check_spot(map, "ant spawn", vec3d(x, -1, z), -1);
}

TEST_F(RoomGeometryTest, the_start_and_the_out_of_bounds_return_have_floor)
{
   Map *start = room("Hiding Under a Leaf");
   ASSERT_NE(start, nullptr);
   check_spot(start, "start", vec3d(0, 0, 0), 0);
   // A player out of bounds is put back at (0, 3, 0): inside every room,
   // over its floor.
   for (Map *map : rooms) check_spot(map, "return point", vec3d(0, 3, 0), any_floor);
}

TEST_F(RoomGeometryTest, the_trinket_row_stands_on_the_dressing_room_floor)
{
   Map *map = room("Customize Your Character");
   ASSERT_NE(map, nullptr);
   // One stand per kind the player can hold: heart, paper clip, bottle cap, doll head.
   const Item::item_t kinds[] = {1, 2, 3, 5};
   for (int i = 0; i < 4; i++)
   {
      PickupTrinket stand(map, kinds[i], vec3d(12 - 4.0f * i, 1, -17.5f));
      check_spot(map, "trinket stand " + std::to_string(i), stand.pose.position, 0, &stand);
   }
}

TEST_F(RoomGeometryTest, the_far_end_and_the_raised_area_of_the_start_room)
{
   Map *map = room("Hiding Under a Leaf");
   ASSERT_NE(map, nullptr);
   for (vec3d p : {vec3d(13, 0.65f, -37), vec3d(16, 0.65f, -44), vec3d(13, 0.65f, -44), vec3d(16, 0.65f, -37)})
      check_spot(map, "raised area", p, 0.65f);
   for (vec3d p : {vec3d(-28, 0.9f, -84), vec3d(-5, 0.9f, -60), vec3d(-20, 0.9f, -89)})
      check_spot(map, "far end", p, 0.9f);
}

TEST_F(RoomGeometryTest, the_bouncy_trouncy_platforms_lie_at_their_heights)
{
   Map *map = room("Bouncy Trouncy");
   ASSERT_NE(map, nullptr);
   struct Platform
   {
      float y, x0, x1, z0, z1;
   };
   const Platform platforms[] = {{8, -52, 2, 9, 38}, {19, -23, -17, 16, 21}, {99.37f, -111.5f, -60, -45, -34}};
   for (const Platform &p : platforms)
      for (float x : {p.x0, p.x1})
         for (float z : {p.z0, p.z1}) check_spot(map, "platform", vec3d(x, p.y, z), p.y);
   check_spot(map, "ledge", vec3d(-67, 15.5f, 7.7f), 15.5f);
}

int faces_of(Model *model)
{
   int faces = 0;
   if (model)
      for (Model::Object &object : model->objects) faces += object.get_num_faces();
   return faces;
}

TEST_F(RoomGeometryTest, every_room_draws_under_a_thousand_faces)
{
   // Every face is one draw call: the room, everything in it as built (the
   // Sand Box keeps its 30 ants) and the player's body and back item.
   ModelBin models("data/models");
   int player = faces_of(models.auto_get("hero-06.obj")) + faces_of(models.auto_get("simple_bitmap_on_back-01.obj"));
   EXPECT_GT(player, 0);
   for (Map *map : rooms)
   {
      int faces = player;
      for (Entity2 *e : map->entity2s) faces += faces_of(e->model);
      std::cout << "[faces] " << map->name << ": " << faces << std::endl;
      EXPECT_LT(faces, 1000) << map->name;
   }
}

} // namespace

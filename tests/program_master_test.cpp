// The main screen: what the game starts with, door travel and respawning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera3d.h"
#include "door.h"
#include "entity.h"
#include "game_driver.h"
#include "hero.h"
#include "hud.h"
#include "map.h"
#include "pickup_trinket.h"
#include "program_master.h"
#include "screen.h"
#include "test_support.h"

namespace
{
// Collects a room's pickup trinkets in the order they appear in entity2s, which is the row order
// the tests check.
std::vector<PickupTrinket *> trinkets_of(Map *room)
{
   std::vector<PickupTrinket *> found;
   for (Entity2 *e : room->entity2s)
      if (e->type == Entity2::PICKUP_TRINKET) found.push_back(dynamic_cast<PickupTrinket *>(e));
   return found;
}
} // namespace

TEST(ProgramMasterStart, starts_in_the_leaf_room_at_its_origin_under_the_hud)
{
   ASSERT_TRUE(start_framework());
   ASSERT_NE(test_display(), nullptr);
   // Screen::screens is a static list that earlier code may already have filled, so counts and
   // indexes are taken relative to its size before the constructor runs.
   size_t screens_before = Screen::screens.size();

   testing::internal::CaptureStdout();
   ProgramMaster *master = new ProgramMaster(test_display());
   std::string out = testing::internal::GetCapturedStdout();

   ASSERT_NE(master->current_map, nullptr);
   EXPECT_EQ(master->current_map->name, "Hiding Under a Leaf");
   // The start room is the last map in the world's list.
   EXPECT_EQ(master->current_map, master->world.maps.back());
   EXPECT_EQ(master->player_body, master->player.body);
   EXPECT_EQ(master->camera.target, master->player_body);
   EXPECT_FLOAT_EQ(master->player_body->position.x, 0);
   EXPECT_FLOAT_EQ(master->player_body->position.y, 0);
   EXPECT_FLOAT_EQ(master->player_body->position.z, 0);
   EXPECT_FLOAT_EQ(master->camera.position.y, 2);
   EXPECT_FLOAT_EQ(master->camera.position.z, -5);
   EXPECT_FLOAT_EQ(master->camera.home_position.z, -5);
   EXPECT_FLOAT_EQ(master->camera.pitch, -0.5f);
   EXPECT_EQ(master->physics_passes, 0);

   // The main screen first, the HUD right after it on the same display.
   ASSERT_EQ(Screen::screens.size(), screens_before + 2);
   EXPECT_EQ(Screen::screens[screens_before], master);
   EXPECT_EQ(Screen::screens[screens_before + 1], master->hud);
   EXPECT_EQ(master->hud->display, test_display());
   EXPECT_EQ(master->hud->banner.text, "- Hiding Under a Leaf -");

   Map *start = master->current_map;
   std::string counts = "num entities: " + std::to_string(start->entities.size()) + "\nnum entity2s: "
                        + std::to_string(start->entity2s.size()) + "\n";
   // On failure, shows up to the last 400 characters of the captured output.
   EXPECT_NE(out.find(counts), std::string::npos) << out.substr(out.size() > 400 ? out.size() - 400 : 0);
   EXPECT_EQ(start->entities.size(), 1u);
}

namespace
{
class DoorTravelTest : public ::testing::Test
{
protected:
   GameDriver game;

   // Every test in this fixture starts from a game that the driver has already brought up, so
   // master() refers to a live ProgramMaster.
   void SetUp() override { ASSERT_TRUE(game.start()); }
   ProgramMaster &master() { return *game.master; }
};
} // namespace

TEST_F(DoorTravelTest, null_door_changes_nothing)
{
   Map *room = master().current_map;
   vec3d position = game.body()->position;
   // A null door returns false and leaves the room and the player's position as they were.
   EXPECT_FALSE(master().enter_through_door(nullptr));
   EXPECT_EQ(master().current_map, room);
   EXPECT_FLOAT_EQ(game.body()->position.z, position.z);
}

TEST_F(DoorTravelTest, arrival_is_in_front_of_the_door_facing_away_with_the_lock_set)
{
   Door *hub_door = master().world.find_door("door_from_Select a Level");
   ASSERT_NE(hub_door, nullptr);
   // The velocity is set to a nonzero value so that the zero checked after the trip shows travel
   // clears it.
   game.body()->velocity = vec3d(1, 1, 1);

   ASSERT_TRUE(master().enter_through_door(hub_door));

   EXPECT_EQ(master().current_map->name, "Select a Level");
   EXPECT_TRUE(hub_door->arrival_lock);
   // The arrival point is (-12, 0, -9) and the body faces -z, away from the door. The door's
   // arrival_lock is set.
   EXPECT_FLOAT_EQ(game.body()->position.x, -12);
   EXPECT_FLOAT_EQ(game.body()->position.y, 0);
   EXPECT_FLOAT_EQ(game.body()->position.z, -9);
   EXPECT_FLOAT_EQ(game.body()->velocity.x, 0);
   EXPECT_FLOAT_EQ(game.body()->direction.x, 0);
   EXPECT_FLOAT_EQ(game.body()->direction.z, -1);
   EXPECT_EQ(master().hud->banner.text, "- Select a Level -");
   EXPECT_TRUE(master().current_map->has_entity(game.body()));
   // The body is moved out of the start room and into the new one, not copied into both.
   EXPECT_FALSE(master().world.maps.back()->has_entity(game.body()));
}

TEST_F(DoorTravelTest, customize_room_lays_out_a_fresh_trinket_row_on_every_arrival)
{
   Door *door = master().world.find_door("door_to_Customize Your Character");
   ASSERT_NE(door, nullptr);
   Map *room = door->map;

   ASSERT_TRUE(master().enter_through_door(door));
   // With an empty inventory the first arrival lays out no trinkets.
   EXPECT_TRUE(trinkets_of(room).empty());

   master().player.add_to_inventory(Item::BOTTLE_CAP);
   master().player.add_to_inventory(Item::HEART);
   master().player.add_to_inventory(Item::BOTTLE_CAP);
   ASSERT_TRUE(master().enter_through_door(door));
   std::vector<PickupTrinket *> row = trinkets_of(room);
   // Two bottle caps and a heart give two stands: duplicates collapse and the kinds keep their
   // first-added order. The row starts at x 12 and steps by -4, at y 1 and z -17.5.
   ASSERT_EQ(row.size(), 2u);
   EXPECT_EQ(row[0]->kind, Item::BOTTLE_CAP);
   EXPECT_EQ(row[1]->kind, Item::HEART);
   EXPECT_FLOAT_EQ(row[0]->pose.position.x, 12);
   EXPECT_FLOAT_EQ(row[0]->pose.position.y, 1);
   EXPECT_FLOAT_EQ(row[0]->pose.position.z, -17.5f);
   EXPECT_FLOAT_EQ(row[1]->pose.position.x, 8);

   master().player.add_to_inventory(Item::DOLL_HEAD);
   ASSERT_TRUE(master().enter_through_door(door));
   row = trinkets_of(room);
   // Three stands, not 2 + 3, so each arrival replaces the previous row instead of adding to it.
   ASSERT_EQ(row.size(), 3u);
   EXPECT_EQ(row[2]->kind, Item::DOLL_HEAD);
   EXPECT_FLOAT_EQ(row[2]->pose.position.x, 4);
}

TEST_F(DoorTravelTest, other_rooms_get_no_trinkets)
{
   master().player.add_to_inventory(Item::PAPER_CLIP);
   Door *door = master().world.find_door("door_to_Water Room");
   ASSERT_NE(door, nullptr);
   ASSERT_TRUE(master().enter_through_door(door));
   // Even with a paper clip in the inventory, other rooms get no trinket row.
   EXPECT_TRUE(trinkets_of(door->map).empty());
}

TEST_F(DoorTravelTest, respawn_keeps_velocity_and_room)
{
   Map *room = master().current_map;
   game.body()->position = vec3d(5, -40, 5);
   game.body()->velocity = vec3d(0.1f, -0.3f, 0);
   // Respawn puts the body back at (0, 6, 0) in the same room and leaves its velocity untouched.
   master().respawn_player();
   EXPECT_FLOAT_EQ(game.body()->position.x, 0);
   EXPECT_FLOAT_EQ(game.body()->position.y, 6);
   EXPECT_FLOAT_EQ(game.body()->position.z, 0);
   EXPECT_FLOAT_EQ(game.body()->velocity.y, -0.3f);
   EXPECT_EQ(master().current_map, room);
}

// The real game on the generated assets, played by a script: from the start
// through the door to the hub and into every room and back.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include <string>
#include <vector>

#include "door.h"
#include "entity.h"
#include "game_driver.h"
#include "hero.h"
#include "hud.h"
#include "map.h"
#include "program_master.h"
#include "world.h"

namespace
{
class PlayTest : public ::testing::Test
{
protected:
   GameDriver game;

   void SetUp() override
   {
      ASSERT_TRUE(game.start());
      ASSERT_EQ(game.room()->name, "Hiding Under a Leaf");
   }

   ProgramMaster &master() { return *game.master; }
   HUD &hud() { return *game.master->hud; }

   // Walks through the waypoints in turn; fails the test at the first one
   // that cannot be reached, naming it.
   void walk_route(const std::vector<vec3d> &route, const std::string &leg)
   {
      for (size_t i = 0; i < route.size(); i++)
      {
         Map *before = game.room();
         bool reached = game.walk_to(route[i]);
         ASSERT_TRUE(reached) << leg << ": waypoint " << i << " " << route[i].to_string() << " not reached; at "
                              << game.body()->position.to_string() << " in " << game.room()->name;
         ASSERT_EQ(game.room(), before) << leg << ": left the room early at waypoint " << i;
         expect_in_bounds(leg);
      }
   }

   // Walks to the door until it takes the player to the named room.
   void walk_through_door(vec3d door, const std::string &room, const std::string &leg)
   {
      Map *before = game.room();
      game.walk_to(door, 0.05f);
      ASSERT_NE(game.room(), before) << leg << ": the door at " << door.to_string() << " sent nobody; at "
                                     << game.body()->position.to_string();
      ASSERT_EQ(game.room()->name, room) << leg;
   }

   void expect_in_bounds(const std::string &leg)
   {
      EXPECT_NE(hud().notification.text, "OUT OF BOUNDS") << leg << " at " << game.body()->position.to_string();
   }

   // A while standing still: the player comes to rest on a floor.
   void expect_standing(const std::string &leg)
   {
      game.frames(40);
      EXPECT_TRUE(game.body()->state.has(Entity::ON_GROUND)) << leg << " at " << game.body()->position.to_string();
      EXPECT_NEAR(game.body()->velocity.y, 0, 0.01f) << leg;
      expect_in_bounds(leg);
   }

   Door *door(const std::string &name) { return master().world.find_door(name); }
};
} // namespace

// The start room is played in legs; each leg after the first begins where
// the one before it ended.
TEST_F(PlayTest, start_room_first_two_info_pods)
{
   expect_standing("start");
   EXPECT_NEAR(game.body()->position.y, 0, 0.01f);

   walk_route({{-7, 0, -15}}, "first info pod");
   EXPECT_EQ(hud().message_title.text, "Welcome to Quarnish");

   walk_route({{-11, 0, -51.5f}}, "second info pod");
   EXPECT_EQ(hud().message_title.text, "Jumping and Attacking");
}

TEST_F(PlayTest, start_room_paper_clip_and_third_pod_up_on_the_raised_area)
{
   game.body()->position = vec3d(-11, 0.001f, -51.5f);
   expect_standing("second info pod");

   // The step up takes a jump.
   walk_route({{5, 0, -44}, {13, 0.65f, -44}}, "paper clip");
   EXPECT_EQ(master().player.count_in_inventory(Item::PAPER_CLIP), 1);
   EXPECT_NEAR(game.body()->position.y, 0.65f, 0.05f);

   walk_route({{16, 0.65f, -37}}, "third info pod");
   EXPECT_EQ(hud().message_title.text, "Accessories");
}

TEST_F(PlayTest, start_room_far_end_and_its_door_to_the_hub)
{
   game.body()->position = vec3d(16, 0.651f, -37);
   expect_standing("third info pod");

   // Round the corner of the wall and up the step to the far end.
   walk_route({{-10, 0, -48}, {-12, 0.9f, -62}, {-20, 0.9f, -80}}, "far end");
   EXPECT_NEAR(game.body()->position.y, 0.9f, 0.05f);

   walk_through_door({-20, 0.9f, -87}, "Select a Level", "door to the hub");
   EXPECT_EQ(hud().banner.text, "- Select a Level -");
   expect_standing("hub arrival");
}

TEST_F(PlayTest, hub_door_leads_back_to_the_start_room)
{
   ASSERT_TRUE(master().enter_through_door(door("door_from_Select a Level")));
   expect_standing("hub arrival");

   walk_route({{-12, 0, -12}}, "away from the hub's door");
   walk_through_door({-12, 0, -7}, "Hiding Under a Leaf", "door back to the start room");
   EXPECT_NEAR(game.body()->position.x, -20, 0.3f);
   EXPECT_NEAR(game.body()->position.z, -89, 0.3f);
   expect_standing("start room again");
}

// One room of the hub's row: there through its door, standing, and back.
struct RoomCase
{
   const char *room;
   float door_x; // of the hub's door to it, at z = 16
};

void PrintTo(const RoomCase &c, std::ostream *os) { *os << c.room; }

class RoomTripTest : public PlayTest, public ::testing::WithParamInterface<RoomCase>
{
};

TEST_P(RoomTripTest, hub_door_leads_into_the_room_and_its_door_leads_back)
{
   const RoomCase &c = GetParam();
   ASSERT_TRUE(master().enter_through_door(door("door_from_Select a Level")));
   expect_standing("hub arrival");

   // Round the door just come through, which stands behind the player.
   walk_route({{-16, 0, -9}, {c.door_x, 0, 10}}, "towards the row of doors");
   walk_through_door({c.door_x, 0, 16}, c.room, "hub door");
   EXPECT_NEAR(game.body()->position.z, -2, 0.3f);
   expect_standing("arrival");

   walk_route({{0, 0, -6}}, "away from the door");
   walk_through_door({0, 0, 0}, "Select a Level", "door back");
   EXPECT_NEAR(game.body()->position.x, c.door_x, 0.3f);
   EXPECT_NEAR(game.body()->position.z, 14, 0.3f);
   expect_standing("hub again");
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomTripTest,
                         ::testing::Values(RoomCase{"Sand Box", -27}, RoomCase{"Water Room", -20},
                                           RoomCase{"Customize Your Character", -13},
                                           RoomCase{"Bouncy Trouncy", -6}),
                         [](const ::testing::TestParamInfo<RoomCase> &info) {
                            std::string name = info.param.room;
                            for (char &ch : name)
                               if (ch == ' ') ch = '_';
                            return name;
                         });

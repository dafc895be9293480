// Bouncy Trouncy played through the game's own physics: every platform the
// ants stand on can be reached from the door by walking, jumping and the
// blue bouncy parts.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include <cmath>

#include "entity.h"
#include "game_driver.h"
#include "map.h"
#include "program_master.h"
#include "world.h"

namespace
{

class RoomReachTest : public ::testing::Test
{
protected:
   GameDriver driver;

   void SetUp() override
   {
      ASSERT_TRUE(driver.start());
      Map *room = nullptr;
      for (Map *map : driver.master->world.maps)
         if (map->name == "Bouncy Trouncy") room = map;
      ASSERT_NE(room, nullptr);
      driver.master->enter_map(room);
   }

   // Puts the player at `start` facing `heading`, holds W and jumps whenever
   // it stands still on something (a floor, or a floor against a step), until
   // it rests on a floor at `height` (then lets go) or the frames run out.
   // Returns whether it got there, still in this room. It never jumps in the
   // air: every face hit counts as ground, and jumping on along a wall would
   // climb it.
   bool climb(vec3d start, vec3d heading, float height, int max_frames = 1200)
   {
      Entity *body = driver.body();
      body->position = start;
      body->velocity = vec3d(0, 0, 0);
      body->direction = heading.normalized();
      driver.key_down(ALLEGRO_KEY_W);
      int still_frames = 0;
      float last_y = body->position.y;
      for (int i = 0; i < max_frames; i++)
      {
         driver.frame();
         bool still = body->state.has(1) && std::fabs(body->position.y - last_y) < 0.005f;
         still_frames = still ? still_frames + 1 : 0;
         last_y = body->position.y;
         if (still_frames >= 3 && std::fabs(body->position.y - height) < 0.05f)
         {
            driver.key_up(ALLEGRO_KEY_W);
            return driver.room()->name == "Bouncy Trouncy";
         }
         // Thrown by the launch pad: the player lets go and enjoys the ride.
         if (body->velocity.y > 2) driver.key_up(ALLEGRO_KEY_W);
         if (still_frames >= 5)
         {
            still_frames = 0;
            driver.key_down(ALLEGRO_KEY_SPACE);
            driver.key_up(ALLEGRO_KEY_SPACE);
         }
      }
      driver.key_up(ALLEGRO_KEY_W);
      return false;
   }
};

TEST_F(RoomReachTest, a_bounce_pad_by_the_first_pod_leads_up_to_the_big_platform)
{
   EXPECT_TRUE(climb(vec3d(-8, 0, -2), vec3d(0, 0, 1), 8)) << driver.body()->position.to_string();
}

TEST_F(RoomReachTest, a_bounce_pad_on_the_big_platform_leads_up_to_the_ledge)
{
   EXPECT_TRUE(climb(vec3d(-45, 8, 10.25f), vec3d(-1, 0, 0), 15.5f)) << driver.body()->position.to_string();
}

TEST_F(RoomReachTest, steps_and_the_bounce_tower_lead_up_to_the_walkway)
{
   EXPECT_TRUE(climb(vec3d(6, 8, 38), vec3d(0, 0, -1), 19)) << driver.body()->position.to_string();
}

TEST_F(RoomReachTest, the_launch_pad_past_the_second_pod_throws_the_player_onto_the_top)
{
   // From the pod ("Big jump ahead, enjoy the ride!") towards the launch pad.
   EXPECT_TRUE(climb(vec3d(-68, 15.5f, 7.7f), vec3d(0, 0, 1), 99.37f)) << driver.body()->position.to_string();
   vec3d p = driver.body()->position;
   EXPECT_TRUE(p.x > -111.5f && p.x < -60 && p.z > -45 && p.z < -34) << p.to_string();
}

} // namespace

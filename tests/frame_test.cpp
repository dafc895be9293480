// The frame of play, driven through the loop's dispatch in small test rooms.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include <cmath>
#include <string>

#include "camera3d.h"
#include "door.h"
#include "enemy.h"
#include "entity.h"
#include "framework.h"
#include "game_driver.h"
#include "hero.h"
#include "hud.h"
#include "info_pod.h"
#include "interpolator.h"
#include "item.h"
#include "map.h"
#include "pickup_trinket.h"
#include "program_master.h"

namespace
{
// Each test starts on a new driver, inside a flat test room that is already the current map. Five
// frames have passed so the body rests on the floor before the test body runs.
class FrameTest : public ::testing::Test
{
protected:
   GameDriver game;
   // Tests push entities into this room's entity2s directly, and they take part from the next
   // frame.
   Map *room = nullptr;

   void SetUp() override
   {
      // A fatal failure in SetUp keeps the test body from running, so the bodies can rely on
      // master being set.
      ASSERT_TRUE(game.start());
      room = make_test_room(game.master, "Test Room");
      game.master->enter_map(room);
      game.frames(5); // settle on the floor
   }

   ProgramMaster &master() { return *game.master; }
   HUD &hud() { return *game.master->hud; }

   // A linear scan over the map's entity2s. It is used to show that items are gone after pickup
   // and that a trinket stays.
   int count_of_type(Map *map, int type)
   {
      int n = 0;
      for (Entity2 *e : map->entity2s)
         if (e->type == type) n++;
      return n;
   }
};

// The search restarts one past each match, so overlapping matches count: "aa" occurs twice in
// "aaa".
int occurrences(const std::string &text, const std::string &piece)
{
   int n = 0;
   for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) n++;
   return n;
}
} // namespace

TEST_F(FrameTest, player_rests_on_the_floor_of_the_room)
{
   game.frames(60);
   // The body comes to rest 0.001 above the floor at y = 0, not exactly on it.
   EXPECT_NEAR(game.body()->position.y, 0.001f, 1e-4);
   EXPECT_TRUE(game.body()->state.has(Entity::ON_GROUND));
   EXPECT_EQ(master().physics_passes, 2);
}

TEST_F(FrameTest, walking_onto_an_info_pod_shows_its_message_and_leaving_clears_it)
{
   // The text splits at '/' into the HUD title and message lines: "Pod Title", then "first line"
   // and "second line".
   InfoPod *pod = new InfoPod(room, vec3d(0, 0, 4), "Pod Title/first line/second line");
   // The box is relative to the pod, reaching 1 either side in x and z and up to 2 in y, so a
   // player walking to z 4 stands inside it.
   pod->box.min = vec3d(-1, -1, -1);
   pod->box.max = vec3d(1, 2, 1);
   room->entity2s.push_back(pod);

   testing::internal::CaptureStdout();
   ASSERT_TRUE(game.walk_to(vec3d(0, 0, 4)));
   game.frames(10);
   std::string out = testing::internal::GetCapturedStdout();

   EXPECT_EQ(hud().message_title.text, "Pod Title");
   EXPECT_EQ(hud().message_lines[0].text, "first line");
   EXPECT_EQ(hud().message_lines[1].text, "second line");
   // The player stays inside for ten more frames, yet enter is reported only once.
   EXPECT_EQ(occurrences(out, "pod_enter"), 1);

   // Off the pod without a key press: the pod itself clears its message.
   testing::internal::CaptureStdout();
   // z 10 is past the box's far edge at 4 + 1 = 5. y 0.001 is the resting height.
   game.body()->position = vec3d(0, 0.001f, 10);
   game.frames(3);
   out = testing::internal::GetCapturedStdout();
   EXPECT_EQ(occurrences(out, "pod_leave"), 1);
   EXPECT_EQ(hud().message_title.text, "");
   EXPECT_EQ(hud().message_lines[0].text, "");
}

TEST_F(FrameTest, walking_into_an_item_picks_it_up_once)
{
   room->entity2s.push_back(new Item(room, Item::PAPER_CLIP, vec3d(0, 0, 4)));
   master().player.health = 1;

   testing::internal::CaptureStdout();
   ASSERT_TRUE(game.walk_to(vec3d(0, 0, 6)));
   game.frames(10);
   std::string out = testing::internal::GetCapturedStdout();

   // Together with the item count of 0 below, this shows the item is taken off the map on pickup,
   // so walking on to z 6 cannot pick it up again.
   EXPECT_EQ(occurrences(out, "picked up an item"), 1);
   EXPECT_EQ(master().player.count_in_inventory(Item::PAPER_CLIP), 1);
   // The pickup adds 0.5 health, 1 → 1.5, which stays below the hero's starting maximum of 3.
   EXPECT_FLOAT_EQ(master().player.health, 1.5f);
   EXPECT_EQ(count_of_type(room, Entity2::ITEM), 0);
   EXPECT_EQ(hud().message_title.text, "You Found a Paper Clip!");
}

TEST_F(FrameTest, two_items_touched_in_one_frame_are_both_picked_up)
{
   // Both items lie half a unit from a body at the origin, so both are touched in the same first
   // frame. Both must leave the room and both must reach the inventory.
   room->entity2s.push_back(new Item(room, Item::HEART, vec3d(0, 0, 0.5f)));
   room->entity2s.push_back(new Item(room, Item::BOTTLE_CAP, vec3d(0, 0, -0.5f)));
   game.frame();
   EXPECT_EQ(count_of_type(room, Entity2::ITEM), 0);
   EXPECT_EQ(master().player.inventory.size(), 2u);
}

TEST_F(FrameTest, door_sends_the_player_to_its_partner_which_does_not_send_back)
{
   Map *other = make_test_room(game.master, "Other Room");
   // Each door names the other as its destination, so here leads to there and there leads back to
   // here.
   Door *here = new Door(room, "door_to_Other Room", vec3d(0, 0, 4), "door_from_Other Room");
   Door *there = new Door(other, "door_from_Other Room", vec3d(10, 0, 10), "door_to_Other Room");
   // Boxes large enough that the arrival spot, 2 units in front, is inside.
   for (Door *door : {here, there})
   {
      door->box.min = vec3d(-1, -1, -3);
      door->box.max = vec3d(1, 3, 1);
   }
   room->entity2s.push_back(here);
   other->entity2s.push_back(there);

   ASSERT_TRUE(game.walk_to(vec3d(0, 0, 4)));
   ASSERT_EQ(game.room(), other);
   // The door the player arrives in is locked, so standing in it does not send the player straight
   // back.
   EXPECT_TRUE(there->arrival_lock);
   EXPECT_EQ(hud().banner.text, "- Other Room -");
   // After arrival the player faces -z. Taken with the arrival spot two units in front, that puts
   // the body near z 10 - 2 = 8, inside the box spanning z 7 to 11.
   EXPECT_FLOAT_EQ(game.body()->direction.z, -1);
   EXPECT_TRUE(other->has_entity(game.body()));
   EXPECT_FALSE(room->has_entity(game.body()));

   // Standing in the arrival door for a while goes nowhere.
   game.frames(60);
   EXPECT_EQ(game.room(), other);
   EXPECT_TRUE(there->arrival_lock);

   // Out of the door (forward is -z now), then back in: home again.
   ASSERT_TRUE(game.walk_to(vec3d(10, 0, 4)));
   game.frame();
   EXPECT_FALSE(there->arrival_lock);
   ASSERT_TRUE(game.walk_to(vec3d(10, 0, 10)));
   EXPECT_EQ(game.room(), room);
   // Arrival is two units along -z from here at z 4, so 4 - 2 = 2.
   EXPECT_NEAR(game.body()->position.z, 2, 0.1f);
}

TEST_F(FrameTest, door_whose_destination_names_no_door_sends_nobody)
{
   // The door sits at the origin, under the resting body, so the body touches it in the first
   // frame.
   Door *door = new Door(room, "door_to_Nowhere", vec3d(0, 0, 0), "door_from_Nowhere");
   door->box.min = vec3d(-1, -1, -1);
   door->box.max = vec3d(1, 1, 1);
   room->entity2s.push_back(door);
   testing::internal::CaptureStdout();
   game.frames(3);
   std::string out = testing::internal::GetCapturedStdout();
   EXPECT_EQ(game.room(), room);
   EXPECT_NE(out.find("could not find the door \"door_from_Nowhere\""), std::string::npos);
}

TEST_F(FrameTest, camera_swings_in_after_a_door_along_its_tweens)
{
   Map *other = make_test_room(game.master, "Other Room");
   Door *here = new Door(room, "door_to_Other Room", vec3d(0, 0, 0), "door_from_Other Room");
   here->box.min = vec3d(-1, -1, -1);
   here->box.max = vec3d(1, 1, 1);
   room->entity2s.push_back(here);
   other->entity2s.push_back(new Door(other, "door_from_Other Room", vec3d(20, 0, 20), "door_to_Other Room"));

   // The travel happens in the contact pass of this frame, at time t0.
   double t0 = game.clock;
   game.frame();
   ASSERT_EQ(game.room(), other);
   Camera3D &camera = master().camera;
   // The camera starts the swing at y 1, z -10 and rotation.y 2.
   EXPECT_FLOAT_EQ(camera.position.y, 1);
   EXPECT_FLOAT_EQ(camera.position.z, -10);
   EXPECT_FLOAT_EQ(camera.rotation.y, 2);

   // The table follows three tweens from t0. z goes from -10 to -5 as quad in-out over 2 s, so at
   // 0.5 it is -10 + 5 · q(0.25). y holds at 1 for a second and then eases to 2 by second 2, so at
   // 1.5 it is 1 + q(0.5). Rotation eases from 2 to 0 over 2.3 s and reads 0 at 2.4.
   struct
   {
      double at;
      float y, z, rotation;
   } checkpoints[] = {
      {0.5, 1, -10 + 5 * motion_quad_in_out(0.25f), 2 - 2 * motion_quad_in_out(0.5f / 2.3f)},
      {1.0, 1, -10 + 5 * motion_quad_in_out(0.5f), 2 - 2 * motion_quad_in_out(1.0f / 2.3f)},
      {1.5, 1 + motion_quad_in_out(0.5f), -10 + 5 * motion_quad_in_out(0.75f),
       2 - 2 * motion_quad_in_out(1.5f / 2.3f)},
      {2.0, 2, -5, 2 - 2 * motion_quad_in_out(2.0f / 2.3f)},
      {2.4, 2, -5, 0},
   };
   for (auto &c : checkpoints)
   {
      // The clock is set straight to t0 + at instead of stepping through frames, so each check
      // lands at the exact tween time.
      game.clock = t0 + c.at;
      game.frame();
      EXPECT_NEAR(camera.position.y, c.y, 1e-3) << "at " << c.at;
      EXPECT_NEAR(camera.position.z, c.z, 1e-3) << "at " << c.at;
      EXPECT_NEAR(camera.rotation.y, c.rotation, 1e-3) << "at " << c.at;
   }
}

TEST_F(FrameTest, second_door_within_the_swing_restarts_the_camera_tweens)
{
   Map *other = make_test_room(game.master, "Other Room");
   Door *there = new Door(other, "door_from_Other Room", vec3d(20, 0, 20), "door_to_Other Room");
   other->entity2s.push_back(there);

   // The arrival door is used as the way in, with no walking.
   ASSERT_TRUE(master().enter_through_door(there));
   game.clock += 1.5;
   game.frame();
   // 1.5 s in, y has started easing upward from 1.
   ASSERT_GT(master().camera.position.y, 1.1f);
   ASSERT_TRUE(master().enter_through_door(there));
   // Entering again puts the camera back at the start of the swing.
   EXPECT_FLOAT_EQ(master().camera.position.y, 1);
   EXPECT_FLOAT_EQ(master().camera.position.z, -10);
   // The earlier tweens are gone: half a second later y still waits at 1.
   game.clock += 0.5;
   game.frame();
   // A new swing holds y at 1 for its first second; any earlier tween still running would have
   // moved it by now.
   EXPECT_FLOAT_EQ(master().camera.position.y, 1);
}

TEST_F(FrameTest, attack_kills_an_ant_in_reach_with_notification_and_experience)
{
   // A roaming area of one point keeps the ant where it stands.
   AntEnemy *ant = new AntEnemy(room, vec3d(0, 0, 2), vec3d(0, 0, 2), vec3d(0, 0, 2));
   room->entity2s.push_back(ant);
   // Out of reach, in front beyond the last strike point.
   AntEnemy *far_ant = new AntEnemy(room, vec3d(0, 0, 8), vec3d(0, 0, 8), vec3d(0, 0, 8));
   room->entity2s.push_back(far_ant);
   // count_enemies counts both ants before the attack.
   ASSERT_EQ(room->count_enemies(), 2);
   // Keep clear of contact damage from the first ant's box.
   game.body()->position = vec3d(0, 0.001f, 0);

   testing::internal::CaptureStdout();
   // The click only requests an attack; the frame that follows carries it out.
   game.mouse_button(1);
   game.frame();
   std::string out = testing::internal::GetCapturedStdout();

   EXPECT_EQ(room->count_enemies(), 1);
   EXPECT_FALSE(room->has_entity2(ant));
   EXPECT_TRUE(room->has_entity2(far_ant));
   // The dead ant is worth 1 exp, so the need drops from 10 to 9, as the "+1 exp" notification
   // says.
   EXPECT_FLOAT_EQ(master().player.exp_to_next_level, 9);
   EXPECT_EQ(hud().notification.text, "+1 exp");
   EXPECT_NE(out.find("\n > DEAD!! < hit!"), std::string::npos);
   // The frame clears the request once the attack is done; Hero::update leaves it set.
   EXPECT_FALSE(master().player.state.has(Hero::ATTACK_REQUESTED));
}

TEST_F(FrameTest, ant_that_survives_a_hit_is_pushed_along_the_facing)
{
   AntEnemy *ant = new AntEnemy(room, vec3d(0, 0, 3), vec3d(0, 0, 3), vec3d(0, 0, 3));
   ant->make_variant2();
   room->entity2s.push_back(ant);
   // Facing +z, the direction in which the hit pushes the ant.
   game.body()->direction = vec3d(0, 0, 1);

   testing::internal::CaptureStdout();
   game.mouse_button(1);
   game.frame();
   std::string out = testing::internal::GetCapturedStdout();

   EXPECT_TRUE(room->has_entity2(ant));
   EXPECT_FLOAT_EQ(ant->health, 9);
   // The push carries the ant from z 3 to about z 5.
   EXPECT_NEAR(ant->pose.position.z, 5, 0.15f);
   EXPECT_NE(out.find("hit!"), std::string::npos);
   EXPECT_EQ(out.find("DEAD"), std::string::npos);
   // A surviving ant gives no experience.
   EXPECT_FLOAT_EQ(master().player.exp_to_next_level, 10);
}

TEST_F(FrameTest, touching_an_ant_hurts_once_per_hurt_period)
{
   // The ant sits on the body at the origin, so they touch from the first frame.
   AntEnemy *ant = new AntEnemy(room, vec3d(0, 0, 0), vec3d(0, 0, 0), vec3d(0, 0, 0));
   room->entity2s.push_back(ant);
   master().player.hydration = 4;
   master().player.health = 2;

   game.frame();
   // Contact costs 0.5, taken from hydration first: 4 → 3.5, with health untouched.
   EXPECT_FLOAT_EQ(master().player.hydration, 3.5f);
   game.frames(30);
   // The hurt window lasts 75 updates (1.25 at 1/60 each), so the next 30 frames cause no further
   // loss.
   EXPECT_FLOAT_EQ(master().player.hydration, 3.5f);
}

TEST_F(FrameTest, falling_out_of_the_level_box_puts_the_player_back)
{
   // x 70 is past the floor's edge at 50, and so outside the level box.
   game.body()->position = vec3d(70, 0.001f, 0);
   vec3d velocity_before(0.1f, 0, 0);
   game.body()->velocity = velocity_before;

   game.frame();

   EXPECT_EQ(hud().notification.text, "OUT OF BOUNDS");
   // The notification runs for 4 s, and one tick has already been counted off in the same frame.
   EXPECT_FLOAT_EQ(hud().notification_time_left, 4.0f - 1.0f / 60);
   // Put at (0, 3, 0) before the physics step, which then moves it on.
   EXPECT_NEAR(game.body()->position.x, 0.1f, 0.02f);
   EXPECT_NEAR(game.body()->position.y, 3, 0.02f);
   // The velocity of 0.1 in x survives the respawn, which is why x has moved from 0 to about 0.1.
   EXPECT_GT(game.body()->velocity.x, 0.05f);

   // 120 frames give the body time to fall the 3 units back onto the floor.
   game.frames(120);
   EXPECT_NEAR(game.body()->position.y, 0.001f, 1e-3);
}

TEST_F(FrameTest, a_respawn_leaves_no_number_that_is_not_finite)
{
   const float nan = std::nanf("");
   const float inf = INFINITY;
   struct Case
   {
      const char *what;
      vec3d position;
      vec3d velocity;
      // Says whether a finite velocity survives the respawn. Otherwise x must end up back at 0.
      bool velocity_kept;
   } cases[] = {
      {"NaN velocity", vec3d(70, 0.001f, 0), vec3d(nan, nan, nan), false},
      {"one NaN component", vec3d(70, 0.001f, 0), vec3d(0.1f, nan, 0), false},
      {"infinite velocity", vec3d(70, 0.001f, 0), vec3d(inf, 0, 0), false},
      {"falling at minus infinity", vec3d(0, -5, 0), vec3d(0, -inf, 0), false},
      {"NaN position, finite velocity", vec3d(nan, nan, nan), vec3d(0.1f, 0, 0), true},
   };
   auto finite = [](vec3d v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
   // The cases run one after another in the same game, each starting where the previous one left
   // the body on the floor.
   for (const Case &c : cases)
   {
      game.body()->position = c.position;
      game.body()->velocity = c.velocity;

      game.frame();

      EXPECT_EQ(hud().notification.text, "OUT OF BOUNDS") << c.what;
      EXPECT_TRUE(finite(game.body()->position)) << c.what << " " << game.body()->position.to_string();
      EXPECT_TRUE(finite(game.body()->velocity)) << c.what << " " << game.body()->velocity.to_string();
      if (c.velocity_kept) EXPECT_GT(game.body()->velocity.x, 0.05f) << c.what;
      else EXPECT_NEAR(game.body()->position.x, 0, 1e-3) << c.what;

      // Play goes on: the body comes down onto the floor and stays in.
      game.frames(60);
      EXPECT_NEAR(game.body()->position.y, 0.001f, 1e-3) << c.what;
      EXPECT_TRUE(finite(game.body()->velocity)) << c.what;
   }
}

TEST_F(FrameTest, standing_in_a_trinket_wears_it_on_every_frame)
{
   // The trinket sits under the resting body, so the body stands in it from the first frame.
   room->entity2s.push_back(new PickupTrinket(room, Item::BOTTLE_CAP, vec3d(0, 0, 0)));

   testing::internal::CaptureStdout();
   game.frames(3);
   std::string out = testing::internal::GetCapturedStdout();

   // One equip attempt per frame: 3 frames print the message 3 times.
   EXPECT_EQ(occurrences(out, "attempting to equip bottle_cap.png\n"), 3);
   // The trinket stays; only its picture moves onto the player's back.
   EXPECT_EQ(count_of_type(room, Entity2::PICKUP_TRINKET), 1);
   EXPECT_EQ(master().player.back_item->textures.get(0),
             master().player.bitmaps["bottle_cap.png"]);
}

// A room named "Sand Box" gains one ant per frame: 1 after the first frame, and 30 rather than 41
// after forty more, because the count stops at thirty.
TEST(SandBoxTest, sand_box_is_topped_up_with_one_ant_per_frame_up_to_thirty)
{
   GameDriver game;
   ASSERT_TRUE(game.start());
   Map *sand_box = make_test_room(game.master, "Sand Box");
   game.master->enter_map(sand_box);

   game.frame();
   ASSERT_EQ(sand_box->count_enemies(), 1);
   for (Entity2 *e : sand_box->entity2s)
      if (AntEnemy *ant = dynamic_cast<AntEnemy *>(e))
      {
         // A variant, never a plain ant; within the spawn range.
         EXPECT_GE(ant->exp_value, 2);
         // Spawn x lies within -40..50, with 1 unit allowed for movement since spawning.
         EXPECT_GE(ant->pose.position.x, -40 - 1);
         EXPECT_LE(ant->pose.position.x, 50 + 1);
         EXPECT_NEAR(ant->area.min.x, -40, 1e-5);
         EXPECT_NEAR(ant->area.max.z, 0, 1e-5);
      }
   game.frames(40);
   EXPECT_EQ(sand_box->count_enemies(), 30);
}

// "Sand Box 2" starts with the same words yet is not topped up, so the check is not a simple
// prefix match on the name.
TEST(SandBoxTest, other_rooms_are_not_topped_up)
{
   GameDriver game;
   ASSERT_TRUE(game.start());
   Map *room = make_test_room(game.master, "Sand Box 2");
   game.master->enter_map(room);
   game.frames(5);
   EXPECT_EQ(room->count_enemies(), 0);
}

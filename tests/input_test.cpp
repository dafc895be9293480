// Player input through the loop's dispatch.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "camera3d.h"
#include "entity.h"
#include "framework.h"
#include "game_driver.h"
#include "hero.h"
#include "hud.h"
#include "map.h"
#include "program_master.h"
#include "test_support.h"

namespace
{
class InputTest : public ::testing::Test
{
protected:
   GameDriver game;

   void SetUp() override { ASSERT_TRUE(game.start()); }

   // Looked up through the driver on every call.
   Entity &body() { return *game.body(); }
   ProgramMaster &master() { return *game.master; }
};
} // namespace

TEST_F(InputTest, movement_keys_hold_their_own_intention_each)
{
   // Pointers to members let one loop check that each key sets its own flag while held and clears
   // it on release.
   struct
   {
      int keycode;
      bool Entity::*flag;
   } keys[] = {{ALLEGRO_KEY_W, &Entity::moving_forward},
               {ALLEGRO_KEY_S, &Entity::moving_backward},
               {ALLEGRO_KEY_A, &Entity::moving_left},
               {ALLEGRO_KEY_D, &Entity::moving_right}};
   for (auto &k : keys)
   {
      game.key_down(k.keycode);
      EXPECT_TRUE(body().*k.flag) << k.keycode;
      game.key_up(k.keycode);
      EXPECT_FALSE(body().*k.flag) << k.keycode;
   }

   // W and S together, then S released: still forward.
   game.key_down(ALLEGRO_KEY_W);
   game.key_down(ALLEGRO_KEY_S);
   game.key_up(ALLEGRO_KEY_S);
   EXPECT_TRUE(body().moving_forward);
   EXPECT_FALSE(body().moving_backward);
   EXPECT_TRUE(body().state.has(Entity::MOVING));
}

TEST_F(InputTest, space_jumps_only_from_the_ground)
{
   body().velocity = vec3d(0, 0, 0);
   // Off the ground, Space leaves the vertical velocity at zero. On the ground it sets it to 0.4.
   body().state.unset(Entity::ON_GROUND);
   game.key_down(ALLEGRO_KEY_SPACE);
   EXPECT_FLOAT_EQ(body().velocity.y, 0);

   body().state.set(Entity::ON_GROUND);
   game.key_down(ALLEGRO_KEY_SPACE);
   game.key_up(ALLEGRO_KEY_SPACE);
   EXPECT_FLOAT_EQ(body().velocity.y, 0.4f);
}

TEST_F(InputTest, zero_key_lists_the_doors)
{
   testing::internal::CaptureStdout();
   game.key_down(ALLEGRO_KEY_0);
   std::string out = testing::internal::GetCapturedStdout();
   // Matched exactly as printed, including the missing space before "name".
   EXPECT_NE(out.find("map: 0 ins: 1name: door_to_Sand Box\n"), std::string::npos);
   EXPECT_NE(out.find("map: 5 ins: 1name: door_to_Select a Level\n"), std::string::npos);
}

TEST_F(InputTest, any_key_also_reaches_the_hud_after_the_main_screen)
{
   master().hud->set_message("Title/line");
   // A single W press both starts forward movement and clears the HUD message, so the event
   // reaches both the main screen and the HUD.
   game.key_down(ALLEGRO_KEY_W);
   EXPECT_TRUE(body().moving_forward);
   EXPECT_EQ(master().hud->message_title.text, "");
}

TEST_F(InputTest, mouse_buttons_one_and_two_attack_and_others_do_nothing)
{
   testing::internal::CaptureStdout();
   // Buttons 3 and 4 print nothing and request no attack.
   game.mouse_button(3);
   game.mouse_button(4);
   std::string nothing = testing::internal::GetCapturedStdout();
   EXPECT_EQ(nothing, "");
   EXPECT_FALSE(master().player.state.has(Hero::ATTACK_REQUESTED));

   testing::internal::CaptureStdout();
   // Button 2 prints "attack!" but does not set the request. Button 1 sets it with attack_timer at
   // 1.0.
   game.mouse_button(2);
   std::string second = testing::internal::GetCapturedStdout();
   EXPECT_EQ(second, "attack!");
   EXPECT_FALSE(master().player.state.has(Hero::ATTACK_REQUESTED));

   game.mouse_button(1);
   EXPECT_TRUE(master().player.state.has(Hero::ATTACK_REQUESTED));
   EXPECT_FLOAT_EQ(master().player.attack_timer, 1.0f);
}

namespace
{
// Hands queued events to the loop until a warp has come through (or two
// seconds pass); returns how many warps there were and whether any of them
// changed the facing.
int handle_events_until_warped(Entity &body, bool &warp_turned)
{
   int warps = 0;
   warp_turned = false;
   // Waits in 0.05-second slices and stops at the first quiet slice after at least one warp, or
   // after two seconds in all.
   double give_up = al_get_time() + 2;
   while (al_get_time() < give_up)
   {
      ALLEGRO_EVENT event;
      if (!al_wait_for_event_timed(event_queue, &event, 0.05f))
      {
         if (warps > 0) break;
         continue;
      }
      vec3d before = body.direction;
      process_event(event);
      if (event.type != ALLEGRO_EVENT_MOUSE_WARPED) continue;
      warps++;
      if (body.direction.x != before.x || body.direction.z != before.z) warp_turned = true;
   }
   return warps;
}
} // namespace

// Run by the test below on an X server of its own.
TEST_F(InputTest, DISABLED_mouse_turns_the_facing_and_its_own_warp_turns_nothing_back)
{
   game.frame(); // the display's backbuffer is the current target, as in play
   ALLEGRO_DISPLAY *window = al_get_current_display();
   ASSERT_NE(window, nullptr);
   // Away from the middle first, so that the game's warp really moves the
   // pointer and Allegro reports it.
   bool warp_turned = false;
   // Moves the pointer off-centre and drains the resulting events; the facing is reset afterwards
   // so the next step starts from (1, 0, 0).
   al_set_mouse_xy(window, 100, 100);
   handle_events_until_warped(body(), warp_turned);
   body().direction = vec3d(1, 0, 0);

   // A move of 10 turns the facing by -0.08 radians from (1, 0, 0), which gives the cos and sin
   // values checked below.
   game.mouse_move(10);
   EXPECT_NEAR(body().direction.x, std::cos(-0.08f), 1e-5);
   EXPECT_NEAR(body().direction.z, std::sin(-0.08f), 1e-5);
   EXPECT_FLOAT_EQ(body().direction.y, 0);

   // The warp to the middle comes back as Allegro's own event type, which
   // reaches only the every-event hook.
   EXPECT_GT(handle_events_until_warped(body(), warp_turned), 0);
   EXPECT_FALSE(warp_turned);

   ALLEGRO_MOUSE_STATE state;
   al_get_mouse_state(&state);
   // The pointer is back in the middle of the 1280 by 720 window.
   EXPECT_EQ(state.x, 640);
   EXPECT_EQ(state.y, 360);
}

// On a shared X server the pointer lands in whichever test window lies on
// top, so Allegro's warp events reach another process. The warp is checked
// in a child of this test binary on a private virtual server.
TEST(MouseWarp, warp_events_do_not_turn_the_player_back)
{
   char self[4096];
   // readlink does not add a terminator, so one byte is kept free for the one written next.
   ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
   ASSERT_GT(length, 0);
   self[length] = '\0';
   std::string log = make_temp_folder() + "/warp.log";
   // -a picks a free server number and GLX is enabled for the display. The child runs only the
   // disabled test, and all of its output goes to the log.
   std::string command = std::string("xvfb-run -a -s '-screen 0 1920x1080x24 +extension GLX' '") + self
                         + "' --gtest_also_run_disabled_tests"
                           " --gtest_filter=InputTest.DISABLED_mouse_turns_the_facing_and_its_own_warp_turns_nothing_back"
                           " > '" + log + "' 2>&1";
   int status = std::system(command.c_str());
   std::ifstream file(log);
   std::string output((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
   // On failure, the last 3000 characters of the log are shown.
   EXPECT_EQ(status, 0) << output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
   // A zero exit status alone would also pass when the filter matched no test.
   EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos);
}

TEST_F(InputTest, mouse_does_nothing_without_a_camera_target)
{
   // Without a camera target, mouse movement leaves the facing unchanged.
   master().camera.target = nullptr;
   body().direction = vec3d(1, 0, 0);
   game.mouse_move(50);
   EXPECT_FLOAT_EQ(body().direction.x, 1);
}

TEST_F(InputTest, first_stick_turns_and_walks)
{
   // Stick 0 axis 0 at 0.5 gives a turn rate of -0.025. On axis 1, a negative value walks forward,
   // a positive one walks backward and zero stops both.
   game.joy_axis(0, 0, 0.5f);
   EXPECT_FLOAT_EQ(body().turn_rate, -0.025f);

   game.joy_axis(0, 1, -0.7f);
   EXPECT_TRUE(body().moving_forward);
   EXPECT_FALSE(body().moving_backward);
   game.joy_axis(0, 1, 0.7f);
   EXPECT_FALSE(body().moving_forward);
   EXPECT_TRUE(body().moving_backward);
   game.joy_axis(0, 1, 0);
   EXPECT_FALSE(body().moving_forward);
   EXPECT_FALSE(body().moving_backward);
}

TEST_F(InputTest, second_stick_tilts_the_camera_about_its_rest_within_the_range)
{
   struct
   {
      float position, pitch;
   } cases[] = {{1, 0.5f}, {-1, -1.5f}, {0, -0.5f}, {-1.5f, -1.5707964f}, {2.5f, 1.5707964f}};
   for (auto &c : cases)
   {
      game.joy_axis(1, 1, c.position);
      EXPECT_FLOAT_EQ(master().camera.pitch, c.pitch) << c.position;
   }
   // Other axes of the second stick leave the pitch alone.
   game.joy_axis(1, 0, 1);
   EXPECT_FLOAT_EQ(master().camera.pitch, 1.5707964f);
}

TEST_F(InputTest, joystick_buttons_write_their_number_and_act)
{
   body().position = vec3d(3, 4, 5);
   body().velocity = vec3d(0.1f, 0.2f, 0.3f);
   Map *room = game.room();

   testing::internal::CaptureStdout();
   // Buttons 3 and 7 each print their number. Together they leave the body at (0, 6, 0) with its
   // velocity untouched and in the same room.
   game.joy_button_down(3);
   game.joy_button_up(3);
   game.joy_button_down(7);
   game.joy_button_up(7);
   std::string out = testing::internal::GetCapturedStdout();
   EXPECT_EQ(out, "BUTTON3\nBUTTON7\n");
   EXPECT_FLOAT_EQ(body().position.x, 0);
   EXPECT_FLOAT_EQ(body().position.y, 6);
   EXPECT_FLOAT_EQ(body().position.z, 0);
   EXPECT_FLOAT_EQ(body().velocity.y, 0.2f);
   EXPECT_EQ(game.room(), room);

   // Buttons 4 and 5 strafe left and right only while held.
   game.joy_button_down(4);
   EXPECT_TRUE(body().moving_left);
   game.joy_button_up(4);
   EXPECT_FALSE(body().moving_left);
   game.joy_button_down(5);
   EXPECT_TRUE(body().moving_right);
   game.joy_button_up(5);
   EXPECT_FALSE(body().moving_right);

   game.joy_button_down(2);
   EXPECT_TRUE(master().player.state.has(Hero::ATTACK_REQUESTED));

   body().state.set(Entity::ON_GROUND);
   body().velocity = vec3d(0, 0, 0);
   // Button 0 jumps like Space when the body is on the ground.
   game.joy_button_down(0);
   EXPECT_FLOAT_EQ(body().velocity.y, 0.4f);
}

TEST(ClampValue, limits_to_the_range_of_either_bound_order)
{
   struct
   {
      float a, b, value, result;
   } cases[] = {{-1, 1, 0.25f, 0.25f}, {-1, 1, 3, 1}, {-1, 1, -3, -1}, {1, -1, 3, 1}, {1, -1, -3, -1}, {2, 2, 5, 2}};
   // The bounds may come in either order, and equal bounds always yield that value.
   for (auto &c : cases) EXPECT_FLOAT_EQ(clamp_value(c.a, c.b, c.value), c.result);
}

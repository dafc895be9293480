/*
 * Tests the heads-up display in two settings. HudScreen builds a HUD alone on the shared test
 * display and drives it with screen messages, key and joystick events, and frames at chosen clock
 * times, then reads the backbuffer with ink_box and count_pixels_near. HudInGame starts the whole
 * game through GameDriver and checks the HUD that the main screen made, drawn over the 3D room.
 * Each pixel check reads the last drawn frame, so a test draws a frame before it reads pixels.
 * Captured stdout fixes the exact log text that each message id prints.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include <cmath>
#include <memory>
#include <string>

#include "color.h"
#include "display.h"
#include "framework.h"
#include "game_driver.h"
#include "program_master.h"
#include "hud.h"
#include "ink_box.h"
#include "interpolator.h"
#include "map.h"
#include "palette.h"
#include "screen.h"
#include "test_support.h"

namespace
{
// The display background set in SetUp, so any pixel that differs from it is HUD ink.
const ALLEGRO_COLOR black = al_map_rgba_f(0, 0, 0, 1);
// Top y of each of the five message lines, 60 pixels apart from 264. The layout test and the
// placement test both index it by line.
const int line_ys[5] = {264, 324, 384, 444, 504};

// The ids are the wire numbers every sender and receiver agree on.
static_assert(HUD::SHOW_MESSAGE == 0 && HUD::CLEAR_MESSAGE == 1 && HUD::SHOW_NOTIFICATION == 2,
              "screen message ids changed");

// The HUD alone on the test display (no main screen), driven by real frames.
class HudScreen : public ::testing::Test
{
protected:
   Display *display = nullptr;
   std::unique_ptr<HUD> hud;
   // Seconds handed to run_frame. frame() adds one sixtieth, so 60 frames advance it by exactly
   // 1.0, and frame_at jumps straight to a fixed time for the timed banner checks.
   double clock = 100.0;

   void SetUp() override
   {
      display = test_display();
      ASSERT_NE(display, nullptr);
      display->set_background_color(black);
      // Built only after the background colour is set. DrawsInPixelsOverThe3DState replaces it so
      // that its own screen can be created first.
      hud.reset(new HUD(display, nullptr));
   }

   void frame()
   {
      clock += 1.0 / 60.0;
      run_frame(clock);
   }
   void frames(int n)
   {
      for (int i = 0; i < n; i++) frame();
   }
   void frame_at(double t)
   {
      clock = t;
      run_frame(t);
   }
   // Sends only a key-down at the current clock. Tests that need a release build their own KEY_UP
   // event.
   void press(int keycode) { process_event(make_key_event(ALLEGRO_EVENT_KEY_DOWN, keycode, clock)); }

   // Searches only the bottom-right quarter below y 560, around the notification's anchor at
   // (1240, 660). This keeps the message lines and the banner from counting as notification ink.
   InkBox notification_ink() { return ink_box(640, 560, 1280, 720, black); }
};
} // namespace

TEST_F(HudScreen, LayoutForTheGameWindow)
{
   EXPECT_EQ(hud->message_title.get_x(), 640.0f);
   EXPECT_EQ(hud->message_title.get_y(), 144.0f);
   EXPECT_EQ(hud->message_title.get_align_x(), 0.5f);
   EXPECT_EQ(hud->message_title.get_align_y(), 0.0f);
   for (int i = 0; i < 5; i++)
   {
      EXPECT_EQ(hud->message_lines[i].get_x(), 640.0f);
      EXPECT_EQ(hud->message_lines[i].get_y(), (float)line_ys[i]);
      EXPECT_EQ(hud->message_lines[i].font, hud->fonts["geekabyte2.ttf 50"]);
   }
   EXPECT_EQ(hud->notification.get_x(), 1240.0f);
   EXPECT_EQ(hud->notification.get_y(), 660.0f);
   EXPECT_EQ(hud->notification.get_align_x(), 1.0f);
   EXPECT_EQ(hud->notification.get_align_y(), 1.0f);
   // The placeholder text exists from construction; NothingShowsBeforeAnyMessage shows it stays
   // invisible until a notification arrives.
   EXPECT_EQ(hud->notification.text, "notification");
   ASSERT_NE(hud->message_title.font, nullptr);
   EXPECT_EQ(hud->message_title.font, hud->fonts["geekabyte2.ttf 70"]);
   EXPECT_EQ(hud->notification.font, hud->message_title.font);
   EXPECT_TRUE(hud->flags.has(HUD::STATS_PANEL));
   EXPECT_FALSE(hud->flags.has(HUD::DEBUG_OVERLAY));
   // Zero time left means no notification is counting down.
   EXPECT_EQ(hud->notification_time_left, 0.0f);
}

TEST_F(HudScreen, NothingShowsBeforeAnyMessage)
{
   // A frame must be drawn before ink_box can see anything, because it reads the backbuffer as
   // last drawn.
   frame();
   // The placeholder "notification" is hidden before it is first drawn.
   EXPECT_FALSE(ink_box(black).found);
   EXPECT_EQ(hud->notification.get_opacity(), 0.0f);
}

TEST_F(HudScreen, SetMessageSplitsIntoTitleAndFiveLines)
{
   struct Case
   {
      const char *message;
      const char *expected[6];
   };
   // The first piece goes to the title and the next five to the lines. In "1/2/3/4/5/6/7/8" the
   // pieces 7 and 8 are dropped. A trailing slash adds nothing, and a string with no slash fills
   // only the title.
   const Case cases[] = {
      {"Title/One", {"Title", "One", "", "", "", ""}},
      {"A//C", {"A", "", "C", "", "", ""}},
      {"1/2/3/4/5/6/7/8", {"1", "2", "3", "4", "5", "6"}},
      {"Strength++/You Leveled Up!/Your attack strength has increased by 1/",
       {"Strength++", "You Leveled Up!", "Your attack strength has increased by 1", "", "", ""}},
      {"", {"", "", "", "", "", ""}},
      {"Just a title", {"Just a title", "", "", "", "", ""}},
   };
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.message);
      // A full six-piece message goes in first, so every case must overwrite all five lines. This
      // proves that pieces the new message lacks are cleared, not left over from the old one.
      hud->set_message("old/old/old/old/old/old");
      hud->set_message(c.message);
      EXPECT_EQ(hud->message_title.text, c.expected[0]);
      for (int i = 0; i < 5; i++) EXPECT_EQ(hud->message_lines[i].text, c.expected[i + 1]) << i;
   }
}

TEST_F(HudScreen, MessageTitleAndLinesAtTheirPlaces)
{
   std::string message = "Quarnish/one/two/three/four/five";
   // The log line is matched exactly, with no trailing newline.
   testing::internal::CaptureStdout();
   send_screen_message(HUD::SHOW_MESSAGE, &message);
   EXPECT_EQ(testing::internal::GetCapturedStdout(), "[[setting message]]");
   frame();
   save_screenshot(testing::TempDir() + "hud_message.png");

   // The title band runs from its anchor y 144 to the first line at 264. Its ink may start up to
   // 25 pixels lower, since glyphs sit below the top of their text box.
   InkBox title = ink_box(0, 144, 1280, 264, black);
   ASSERT_TRUE(title.found);
   EXPECT_NEAR(title.center_x(), 640.0f, 4.0f);
   EXPECT_GE(title.top, 144);
   EXPECT_LE(title.top, 144 + 25);
   // Orange ink tells the title apart from the white lines checked below.
   EXPECT_GT(count_pixels_near(title.left, title.top, title.right + 1, title.bottom + 1, color::orange), 50);
   EXPECT_FALSE(ink_box(0, 0, 1280, 144, black).found);

   for (int i = 0; i < 5; i++)
   {
      SCOPED_TRACE(i);
      InkBox line = ink_box(0, line_ys[i], 1280, line_ys[i] + 60, black);
      ASSERT_TRUE(line.found);
      EXPECT_NEAR(line.center_x(), 640.0f, 4.0f);
      EXPECT_GE(line.top, line_ys[i]);
      EXPECT_LE(line.top, line_ys[i] + 20);
      EXPECT_GT(count_pixels_near(line.left, line.top, line.right + 1, line.bottom + 1, color::white), 20);
   }
   // Nothing below the fifth line's band, which ends at 504 + 60.
   EXPECT_FALSE(ink_box(0, 564, 1280, 720, black).found);
}

TEST_F(HudScreen, ClearMessageAndUnknownIds)
{
   std::string message = "Title/line";
   send_screen_message(HUD::SHOW_MESSAGE, &message);
   std::string other = "ignored";
   testing::internal::CaptureStdout();
   // Ids 7 and -1 are not handled, so they print nothing and leave the title as it was. The
   // unknown id with a null payload must not be read.
   send_screen_message(7, &other);
   send_screen_message(-1, nullptr);
   EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
   EXPECT_EQ(hud->message_title.text, "Title");
   // CLEAR_MESSAGE needs no payload and empties the title and every line.
   send_screen_message(HUD::CLEAR_MESSAGE, nullptr);
   EXPECT_EQ(hud->message_title.text, "");
   EXPECT_EQ(hud->message_lines[0].text, "");
   frame();
   EXPECT_FALSE(ink_box(black).found);
}

TEST_F(HudScreen, AnyKeyOrJoystickButtonClearsTheMessage)
{
   std::string message = "Title/line";
   // Way 0 presses W, way 1 presses Space, and way 2 presses joystick button 3. Each pass sends
   // the message again because the previous pass cleared it.
   for (int way = 0; way < 3; way++)
   {
      SCOPED_TRACE(way);
      send_screen_message(HUD::SHOW_MESSAGE, &message);
      frame();
      ASSERT_TRUE(ink_box(black).found);
      if (way == 0) press(ALLEGRO_KEY_W);
      if (way == 1) press(ALLEGRO_KEY_SPACE);
      if (way == 2) process_event(make_joy_button_event(ALLEGRO_EVENT_JOYSTICK_BUTTON_DOWN, 3, clock));
      EXPECT_EQ(hud->message_title.text, "");
      EXPECT_EQ(hud->message_lines[0].text, "");
      frame();
      EXPECT_FALSE(ink_box(black).found);
   }
   // A key release does not clear.
   send_screen_message(HUD::SHOW_MESSAGE, &message);
   process_event(make_key_event(ALLEGRO_EVENT_KEY_UP, ALLEGRO_KEY_W, clock));
   EXPECT_EQ(hud->message_title.text, "Title");
}

TEST_F(HudScreen, F1SwitchesTheOverlayFlag)
{
   // A key other than F1 leaves the overlay flag alone.
   press(ALLEGRO_KEY_A);
   EXPECT_FALSE(hud->flags.has(HUD::DEBUG_OVERLAY));
   press(ALLEGRO_KEY_F1);
   EXPECT_TRUE(hud->flags.has(HUD::DEBUG_OVERLAY));
   // F1 toggles only DEBUG_OVERLAY. STATS_PANEL stays set, and the panel-for-overlay swap on
   // screen is checked in HudInGame.
   EXPECT_TRUE(hud->flags.has(HUD::STATS_PANEL));
   press(ALLEGRO_KEY_F1);
   EXPECT_FALSE(hud->flags.has(HUD::DEBUG_OVERLAY));
}

TEST_F(HudScreen, NotificationStaysFor240Frames)
{
   frame();
   std::string text = "OUT OF BOUNDS";
   testing::internal::CaptureStdout();
   send_screen_message(HUD::SHOW_NOTIFICATION, &text);
   EXPECT_EQ(testing::internal::GetCapturedStdout(), "notification text \"OUT OF BOUNDS\"");
   EXPECT_EQ(hud->notification.text, "OUT OF BOUNDS");

   // The notification stays on for frames 1 to 240 after it is sent and is hidden on the 241st.
   // Here 239 frames have been drawn since the send.
   frames(239);
   InkBox seen = notification_ink();
   ASSERT_TRUE(seen.found);
   // Bottom-right corner of its box on (1240, 660).
   EXPECT_LE(seen.right, 1240);
   EXPECT_GE(seen.right, 1240 - 10);
   EXPECT_LE(seen.bottom, 660);
   // w is read through a pointer. The ink must not start further left than the anchor minus the
   // text width, allowing one pixel.
   EXPECT_GE(seen.left, 1240 - (int)*hud->notification.w - 1);
   frame(); // the 240th
   EXPECT_TRUE(notification_ink().found);
   save_screenshot(testing::TempDir() + "hud_notification.png");
   frame(); // the 241st hides it
   EXPECT_FALSE(notification_ink().found);
   // The count ends at exactly zero, the same idle value the HUD starts with.
   EXPECT_EQ(hud->notification_time_left, 0.0f);
}

TEST_F(HudScreen, SecondNotificationRestartsTheCount)
{
   std::string first = "+10 exp", second = "+20 exp";
   send_screen_message(HUD::SHOW_NOTIFICATION, &first);
   // 200 frames into the first notification, the second one resets the count to its full 240
   // frames. After 239 more frames (439 since the first) it still shows, and after 2 more (241
   // since the second) it is gone.
   frames(200);
   send_screen_message(HUD::SHOW_NOTIFICATION, &second);
   EXPECT_EQ(hud->notification.text, "+20 exp");
   frames(239);
   EXPECT_TRUE(notification_ink().found);
   frames(2);
   EXPECT_FALSE(notification_ink().found);
}

TEST_F(HudScreen, BannerShrinksThenFades)
{
   // The clock is set before show_title, so the banner's motions are timed from 200.
   frame_at(200.0);
   hud->show_title("Sand Box");
   // The title is wrapped in "- " and " -".
   EXPECT_EQ(hud->banner.text, "- Sand Box -");
   EXPECT_EQ(hud->banner.get_x(), 640.0f);
   EXPECT_EQ(hud->banner.get_y(), 160.0f);
   EXPECT_EQ(hud->banner.get_align_x(), 0.5f);
   // The anchor y 160 sits a quarter of the way down the text box; the bounds check at 205 uses
   // this.
   EXPECT_EQ(hud->banner.get_align_y(), 0.25f);
   EXPECT_EQ(hud->banner.font, hud->fonts["geekabyte2.ttf 70"]);

   struct Point
   {
      double time;
      float scale, opacity;
   };
   // Scale falls from 3 to 1 over 5 seconds with quint_out, so at 201 the progress is 0.2. The
   // banner then holds until 205 and fades over 1.4 seconds with quad_out, so 205.7 is the halfway
   // point at 0.5. Opacity is 0 from 206.4 on.
   const Point points[] = {
      {200.0, 3.0f, 1.0f},
      {201.0, 3.0f - 2.0f * interpolator::quint_out(0.2f), 1.0f},
      {205.0, 1.0f, 1.0f},
      {205.7, 1.0f, 1.0f - interpolator::quad_out(0.5f)},
      {206.4, 1.0f, 0.0f},
      {210.0, 1.0f, 0.0f},
   };
   // The same three pointers are read again after each frame to see the banner's current values.
   float *scale_x = hud->banner.get_attribute("scale_x");
   float *scale_y = hud->banner.get_attribute("scale_y");
   float *opacity = hud->banner.get_attribute("opacity");
   for (const Point &p : points)
   {
      SCOPED_TRACE(p.time);
      frame_at(p.time);
      EXPECT_NEAR(*scale_x, p.scale, 2e-3f);
      EXPECT_NEAR(*scale_y, p.scale, 2e-3f);
      EXPECT_NEAR(*opacity, p.opacity, 2e-3f);
      InkBox banner = ink_box(black);
      // Ink is expected only while opacity is above 0.01, so the fully faded points must leave the
      // screen blank.
      EXPECT_EQ(banner.found, p.opacity > 0.01f);
      if (p.time == 200.0)
      {
         // Three times its size: the text runs across the whole window.
         EXPECT_LT(banner.left, 40);
         EXPECT_GT(banner.right, 1240);
      }
      if (p.time == 205.0)
      {
         float w = *hud->banner.w, h = *hud->banner.h;
         save_screenshot(testing::TempDir() + "hud_banner.png");
         EXPECT_NEAR(banner.center_x(), 640.0f, 4.0f);
         EXPECT_GE(banner.left, 640 - w / 2 - 1);
         EXPECT_LE(banner.right, 640 + w / 2 + 1);
         // With align_y 0.25 the box spans from 160 - h/4 down to 160 + 3h/4, plus one pixel of
         // slack on each side.
         EXPECT_GE(banner.top, 160 - h / 4 - 1);
         EXPECT_LE(banner.bottom, 160 + 3 * h / 4 + 1);
         EXPECT_GT(count_pixels_near(banner.left, banner.top, banner.right + 1, banner.bottom + 1, color::lightcyan), 50);
      }
   }
}

TEST_F(HudScreen, NewTitleTakesOverAtOnce)
{
   // "Water Room" starts at 300, so 305.5 is half a second into its fade when "Sand Box" replaces
   // it.
   frame_at(300.0);
   hud->show_title("Water Room");
   frame_at(305.5); // fading
   hud->show_title("Sand Box");
   // Opacity returns to 1 at once, before any frame is drawn.
   EXPECT_EQ(*hud->banner.get_attribute("opacity"), 1.0f);
   frame_at(305.5);
   // The next frame at the same time restarts the shrink at scale 3.
   EXPECT_NEAR(*hud->banner.get_attribute("scale_x"), 3.0f, 1e-4f);
   EXPECT_EQ(*hud->banner.get_attribute("opacity"), 1.0f);
   frame_at(306.5); // the first title's fade would have ended here
   EXPECT_EQ(*hud->banner.get_attribute("opacity"), 1.0f);
   int holding = 0;
   for (MotionControl *slot : hud->motion.slots)
      if (slot->target) holding++;
   // Three motion slots hold a target after the replacement, so the first title's motions are not
   // still queued beside the new ones.
   EXPECT_EQ(holding, 3);
}

// The main screen leaves a perspective projection, a view transform and the
// depth test behind; the HUD still draws at pixel positions on top.
TEST_F(HudScreen, DrawsInPixelsOverThe3DState)
{
   class Scene : public Screen
   {
   public:
      using Screen::Screen;
      void on_frame() override
      {
         // Leaves a perspective projection, a view pushed 500 units away, and the depth test on
         // with a cleared depth buffer. The HUD must undo all of this to draw in pixels.
         ALLEGRO_TRANSFORM p;
         al_identity_transform(&p);
         al_perspective_transform(&p, -1, -0.5625f, 1, 1, 0.5625f, 1000);
         al_use_projection_transform(&p);
         ALLEGRO_TRANSFORM v;
         al_identity_transform(&v);
         al_translate_transform_3d(&v, 0, 0, -500);
         al_use_transform(&v);
         al_set_render_state(ALLEGRO_DEPTH_TEST, 1);
         al_clear_depth_buffer(0);
      }
   };
   // The scene must come first, as the main screen does.
   hud.reset();
   // The fixture's HUD was destroyed just above, so this HUD is created after the scene.
   Scene scene(display);
   hud.reset(new HUD(display, nullptr));

   std::string message = "Quarnish";
   send_screen_message(HUD::SHOW_MESSAGE, &message);
   frame();
   InkBox title = ink_box(black);
   ASSERT_TRUE(title.found);
   EXPECT_NEAR(title.center_x(), 640.0f, 4.0f);
   EXPECT_GE(title.top, 144);
   EXPECT_LE(title.bottom, 264);
   // The HUD is destroyed before the local scene goes out of scope, the reverse of the order they
   // were created in.
   hud.reset();
}

namespace
{
// The whole game on the test display, the HUD made by the main screen.
class HudInGame : public ::testing::Test
{
protected:
   GameDriver game;

   void SetUp() override
   {
      ASSERT_TRUE(game.start(true));  // seen: these tests read the HUD's pixels
      // The start room's banner was timed from clock 0 during construction.
      game.clock = 5.0;
   }
   // Read through the master each time rather than cached.
   HUD *hud() { return game.master->hud; }
};

// Compares r, g and b only; alpha is ignored.
bool looks_like(ALLEGRO_COLOR got, ALLEGRO_COLOR want, float tolerance = 0.06f)
{
   return std::fabs(got.r - want.r) <= tolerance && std::fabs(got.g - want.g) <= tolerance
          && std::fabs(got.b - want.b) <= tolerance;
}
} // namespace

namespace
{
// The colour of the player position line in the debug overlay.
const ALLEGRO_COLOR yellow = al_map_rgb_f(1, 1, 0);

// Pixels of the area whose every channel is at least the level.
int bright_pixels(int x0, int y0, int x1, int y1, float level)
{
   // Uses >= on every channel, so 0.45 accepts the half-bright level line while 0.85 accepts only
   // near-white.
   int count = 0;
   for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++)
      {
         ALLEGRO_COLOR c = pixel_at(x, y);
         if (c.r >= level && c.g >= level && c.b >= level) count++;
      }
   return count;
}
} // namespace

TEST_F(HudInGame, StartRoomWithBannerAndBars)
{
   Hero &hero = game.master->player;
   // The bar checks below depend on these maxima at 30 pixels per point. Hydration ends at 60 + 5
   // * 30 = 210 and health at 60 + 3 * 30 = 150.
   ASSERT_EQ(hero.max_hydration, 5.0f);
   ASSERT_EQ(hero.max_health, 3.0f);
   game.frame();
   save_screenshot(testing::TempDir() + "hud_start_room.png");
   ASSERT_NE(hud(), nullptr);
   EXPECT_EQ(hud()->banner.text, "- Hiding Under a Leaf -");

   // The room is drawn in 3D behind the HUD.
   ALLEGRO_COLOR background = game.master->current_map->background_color;
   // The room's geometry differs from its own background over more than 600 pixels of width in the
   // middle of the window.
   EXPECT_GT(ink_box(300, 300, 1000, 700, background).width(), 600);

   // The banner, at its normal size by now, centred on (640, 160).
   EXPECT_GT(count_pixels_near(190, 140, 1090, 230, color::lightcyan), 1000);
   // The banner's colour appears nowhere from y 260 down.
   EXPECT_EQ(count_pixels_near(0, 260, 1280, 720, color::lightcyan), 0);

   // Bar outlines, 4 thick on the bar's edge: the outer half in the bar's
   // colour, the inner half under the 30% black cover. Hydration is 5 points
   // wide at (60, 50), health 3 points at (60, 130).
   struct Edge
   {
      int x, y;
      ALLEGRO_COLOR color;
   };
   ALLEGRO_COLOR aqua = color::aqua, pink = color::html("f1678e", 1.0f);
   // Each probe sits one pixel outside a bar edge. The hydration bar has top 50, bottom 110 and
   // right 210, giving probes at 49, 111 and 211. The health bar's edges are 130, 190 and 150.
   const Edge outer[] = {{135, 49, aqua}, {135, 111, aqua}, {211, 80, aqua},
                         {105, 129, pink}, {105, 191, pink}, {151, 160, pink}};
   // The same edges probed one pixel inside: 51, 109 and 209 for hydration, 131, 189 and 149 for
   // health.
   const Edge inner[] = {{135, 51, aqua}, {135, 109, aqua}, {209, 80, aqua},
                         {105, 131, pink}, {105, 189, pink}, {149, 160, pink}};
   for (const Edge &e : outer) EXPECT_TRUE(looks_like(pixel_at(e.x, e.y), e.color)) << e.x << "," << e.y;
   for (const Edge &e : inner)
      EXPECT_TRUE(looks_like(pixel_at(e.x, e.y), color::multiply(e.color, 0.7f))) << e.x << "," << e.y;
   // Nothing past the right ends.
   EXPECT_FALSE(looks_like(pixel_at(215, 80), aqua, 0.3f));
   EXPECT_FALSE(looks_like(pixel_at(155, 160), pink, 0.3f));

   // Labels in white above the bars, the level line at half brightness.
   EXPECT_GT(count_pixels_near(20, 26, 300, 50, color::white), 30);
   // Some pixels reach 0.45 while none reach 0.85 (next line), which pins the level line at half
   // brightness, not white.
   EXPECT_GT(bright_pixels(20, 196, 180, 230, 0.45f), 30);
   EXPECT_EQ(bright_pixels(20, 196, 180, 230, 0.85f), 0);

   // The fill follows the stat: a full bar tints the inside aqua, a nearly
   // empty one leaves it.
   hero.hydration = 5.0f;
   game.frame();
   // x 190 lies inside the hydration bar. At 1 of 5 points the fill reaches only 60 + 30 = 90, so
   // x 190 is left unfilled.
   ALLEGRO_COLOR full = pixel_at(190, 80);
   hero.hydration = 1.0f;
   game.frame();
   ALLEGRO_COLOR low = pixel_at(190, 80);
   EXPECT_GT(full.g - low.g, 0.1f);
   EXPECT_GT(full.b - low.b, 0.1f);
}

TEST_F(HudInGame, F1SwitchesThePanelForTheOverlay)
{
   ALLEGRO_COLOR health_seen = color::html("f1678e", 1.0f);
   game.frame();
   // The health bar's outer bottom edge is visible while the stats panel is shown.
   EXPECT_TRUE(looks_like(pixel_at(105, 191), health_seen));
   EXPECT_EQ(count_pixels_near(10, 120, 700, 146, yellow), 0);
   int level_line = bright_pixels(20, 196, 180, 230, 0.45f);
   EXPECT_GT(level_line, 30);

   game.key_down(ALLEGRO_KEY_F1);
   // The press alone toggles the overlay; the release does not undo it. The key-down at 480
   // switches back with no release.
   game.key_up(ALLEGRO_KEY_F1);
   game.frame();
   save_screenshot(testing::TempDir() + "hud_overlay.png");
   EXPECT_FALSE(looks_like(pixel_at(105, 191), health_seen));
   // The level line drops below a quarter of its ink once the panel is hidden.
   EXPECT_LT(bright_pixels(20, 196, 180, 230, 0.45f), level_line / 4);
   // Debug lines: white from (10, 10), the player position last in yellow at
   // (10, 120), the collision steps right-aligned on (1270, 10).
   EXPECT_GT(count_pixels_near(10, 10, 400, 28, color::white), 30);
   EXPECT_GT(count_pixels_near(10, 120, 700, 146, yellow), 30);
   EXPECT_GT(count_pixels_near(900, 10, 1280, 32, color::white), 30);
   EXPECT_GT(count_pixels_near(1240, 10, 1272, 32, color::white), 3);
   // The last 8 columns stay empty, which bounds the right-aligned lines.
   EXPECT_EQ(count_pixels_near(1272, 10, 1280, 32, color::white), 0);
   // The banner stays.
   EXPECT_GT(count_pixels_near(190, 140, 1090, 230, color::lightcyan), 1000);

   game.key_down(ALLEGRO_KEY_F1);
   game.frame();
   EXPECT_TRUE(looks_like(pixel_at(105, 191), health_seen));
   EXPECT_EQ(count_pixels_near(10, 120, 700, 146, yellow), 0);
}

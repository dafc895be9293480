/*
 * Tests the registry of Screen objects and how process_event, run_frame and the message calls walk
 * it: a screen adds itself to the static Screen::screens list when built and removes itself when
 * destroyed. RecordingScreen logs each hook into the shared `calls` vector, so a test can compare
 * the exact order of hooks across screens, while RectScreen draws a rectangle so frames can be
 * checked by pixel. Screens with a display are run per display, and screens without one are run in
 * both phases. SetUp empties `calls` and starts the framework before each test.
 */
#include <allegro5/allegro_primitives.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display.h"
#include "framework.h"
#include "palette.h"
#include "screen.h"
#include "test_support.h"

namespace
{
// One log shared by all recording screens, so calls from several screens come out as one ordered
// sequence; SetUp and some loops clear it.
std::vector<std::string> calls;

// Writes every hook it receives into `calls` as "name:hook".
class RecordingScreen : public Screen
{
public:
   std::string name;
   // A null display makes a displayless screen.
   RecordingScreen(std::string name, Display *display = nullptr)
      : Screen(display), name(name)
   {
   }
   // Entries read "name:hook", e.g. "a:key_down".
   void note(const std::string &hook) { calls.push_back(name + ":" + hook); }

   void on_any_event(ALLEGRO_EVENT *ev) override { note("any"); }
   void on_frame() override { note("frame"); }
   void on_other_timer() override { note("other_timer"); }
   void on_display_switch_in() override { note("switch_in"); }
   void on_display_switch_out() override { note("switch_out"); }
   void on_mouse_axes() override { note("mouse_axes"); }
   void on_mouse_down() override { note("mouse_down"); }
   void on_mouse_up() override { note("mouse_up"); }
   void on_key_down() override { note("key_down"); }
   void on_key_up() override { note("key_up"); }
   void on_key_char() override { note("key_char"); }
   void on_joy_button_down() override { note("joy_down"); }
   void on_joy_button_up() override { note("joy_up"); }
   void on_joy_axis() override { note("joy_axis"); }
   void on_user_event() override { note("user"); }
   void on_menu_click() override { note("menu"); }
   // Both numbers appear in the entry, e.g. "a:message_b 3 42".
   void on_message_b(int message, intptr_t value) override
   {
      note("message_b " + std::to_string(message) + " " + std::to_string(value));
   }
   // data is read as a std::string, as every sender in these tests passes one; a null pointer is
   // logged as "null".
   void on_message(int message, void *data) override
   {
      note("message " + std::to_string(message) + " "
           + (data ? *static_cast<std::string *>(data) : std::string("null")));
   }
};

// Fills a rectangle in its frame hook.
class RectScreen : public Screen
{
public:
   float x1, y1, x2, y2;
   ALLEGRO_COLOR color;
   // Lets a test stop drawing for the next frame, to show that the frame starts from a cleared
   // display.
   bool draw = true;
   RectScreen(Display *display, float x1, float y1, float x2, float y2, ALLEGRO_COLOR color)
      : Screen(display), x1(x1), y1(y1), x2(x2), y2(y2), color(color)
   {
   }
   void on_frame() override
   {
      if (draw) al_draw_filled_rectangle(x1, y1, x2, y2, color);
   }
};

class ScreenTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      calls.clear();
      ASSERT_TRUE(start_framework());
   }
};
}

// New screens are appended to the end of the list in construction order, and both leave the list
// when the block ends.
TEST_F(ScreenTest, ConstructionAppendsAndDestructionRemoves)
{
   int before = Screen::count();
   {
      RecordingScreen a("a"), b("b");
      ASSERT_EQ(Screen::count(), before + 2);
      EXPECT_EQ(Screen::screens[before], &a);
      EXPECT_EQ(Screen::screens[before + 1], &b);
   }
   EXPECT_EQ(Screen::count(), before);
}

TEST_F(ScreenTest, BringToFront)
{
   RecordingScreen a("a"), b("b"), c("c");
   // The list is set by hand to put `a` in it twice.
   Screen::screens = {&a, &b, &a, &c};

   // A null screen leaves the list unchanged.
   Screen::bring_to_front(nullptr);
   EXPECT_EQ(Screen::screens, (std::vector<Screen *>{&a, &b, &a, &c}));

   // Only the first of two entries moves: it stays listed twice.
   Screen::bring_to_front(&a);
   EXPECT_EQ(Screen::screens, (std::vector<Screen *>{&b, &a, &c, &a}));

   // A screen missing from the list is appended, as c is here.
   Screen::screens = {&b};
   Screen::bring_to_front(&c);
   EXPECT_EQ(Screen::screens, (std::vector<Screen *>{&b, &c}));
   // Lists each live screen once again before they are destroyed at the end of the test.
   Screen::screens = {&a, &b, &c};
}

TEST_F(ScreenTest, DestroyingAScreenListedTwiceRemovesBothEntries)
{
   RecordingScreen a("a");
   auto b = std::make_unique<RecordingScreen>("b");
   Screen::screens = {b.get(), &a, b.get()};
   // Destroying b drops both of its entries, leaving only a.
   b.reset();
   EXPECT_EQ(Screen::screens, (std::vector<Screen *>{&a}));
}

TEST_F(ScreenTest, EveryEventReachesTheAnyHookOfAllScreensBeforeItsOwnHook)
{
   struct Case
   {
      ALLEGRO_EVENT event;
      const char *hook;  // null: only the every-event hook
   };
   // A timer other than the frame timer, so its tick goes to the other_timer hook and not to
   // on_frame.
   ALLEGRO_TIMER *other = al_create_timer(1.0);
   const Case cases[] = {
      {make_key_event(ALLEGRO_EVENT_KEY_DOWN, ALLEGRO_KEY_W), "key_down"},
      {make_key_event(ALLEGRO_EVENT_KEY_UP, ALLEGRO_KEY_W), "key_up"},
      {make_key_event(ALLEGRO_EVENT_KEY_CHAR, ALLEGRO_KEY_W), "key_char"},
      {make_mouse_axes_event(10, 10, 1, 2), "mouse_axes"},
      {make_mouse_button_event(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 1), "mouse_down"},
      {make_mouse_button_event(ALLEGRO_EVENT_MOUSE_BUTTON_UP, 1), "mouse_up"},
      {make_joy_axis_event(0, 1, 0.5f), "joy_axis"},
      {make_joy_button_event(ALLEGRO_EVENT_JOYSTICK_BUTTON_DOWN, 2), "joy_down"},
      {make_joy_button_event(ALLEGRO_EVENT_JOYSTICK_BUTTON_UP, 2), "joy_up"},
      {make_timer_event(other), "other_timer"},
      {make_event(ALLEGRO_EVENT_MENU_CLICK), "menu"},
      {make_event(512), "user"},
      {make_event(1025), "user"},
      {make_event(ALLEGRO_EVENT_NATIVE_DIALOG_CLOSE), nullptr},
      {make_event(ALLEGRO_EVENT_DISPLAY_RESIZE), nullptr},
      {make_event(ALLEGRO_EVENT_JOYSTICK_CONFIGURATION), nullptr},
      {make_event(ALLEGRO_EVENT_DISPLAY_CLOSE), nullptr},
   };
   RecordingScreen a("a"), b("b");
   for (const Case &c : cases)
   {
      calls.clear();
      process_event(c.event);
      // The any hook runs on every screen first, then the event's own hook runs on every screen,
      // each pass in list order.
      std::vector<std::string> expected = {"a:any", "b:any"};
      if (c.hook)
      {
         expected.push_back(std::string("a:") + c.hook);
         expected.push_back(std::string("b:") + c.hook);
      }
      EXPECT_EQ(calls, expected) << "event type " << c.event.type;
   }
   // Processing DISPLAY_CLOSE here does not set shutdown_program.
   EXPECT_FALSE(shutdown_program);
   al_destroy_timer(other);
}

TEST_F(ScreenTest, DisplaySwitchGoesToEachDisplaysScreensAndDisplaylessOnesPerDisplay)
{
   Display *first = test_display();
   ASSERT_NE(first, nullptr);
   Display *second = create_display(320, 240);
   ASSERT_NE(second->al_display, nullptr);
   RecordingScreen one("1", first), two("2", second), none("n");

   // Whichever display the event names, every display is walked.
   process_event(make_display_event(ALLEGRO_EVENT_DISPLAY_SWITCH_IN, second->al_display));
   // Displays are walked in order whatever display the event names, and each display runs its own
   // screens and then the displayless ones, so n is called twice.
   EXPECT_EQ(calls, (std::vector<std::string>{"1:any", "2:any", "n:any", "1:switch_in",
                                               "n:switch_in", "2:switch_in", "n:switch_in"}));
   calls.clear();
   process_event(make_display_event(ALLEGRO_EVENT_DISPLAY_SWITCH_OUT, first->al_display));
   EXPECT_EQ(calls, (std::vector<std::string>{"1:any", "2:any", "n:any", "1:switch_out",
                                               "n:switch_out", "2:switch_out", "n:switch_out"}));
}

TEST_F(ScreenTest, FrameRunsDisplaylessScreensFirstThenTheDisplaysScreensInOrder)
{
   Display *display = test_display();
   ASSERT_NE(display, nullptr);
   RecordingScreen main_screen("main", display), hud("hud", display), messages("messages");
   // The displayless screen's frame runs before the display's screens, which run in list order.
   run_frame();
   EXPECT_EQ(calls, (std::vector<std::string>{"main:any", "hud:any", "messages:any",
                                               "messages:frame", "main:frame", "hud:frame"}));
}

TEST_F(ScreenTest, FrameClearsOnceDrawsMainThenSecondScreenAndFlips)
{
   Display *display = test_display();
   ASSERT_NE(display, nullptr);
   ALLEGRO_COLOR background = al_map_rgb(20, 40, 200);
   display->set_background_color(background);
   ALLEGRO_COLOR red = al_map_rgb(255, 0, 0), green = al_map_rgb(0, 255, 0);
   RectScreen scene(display, 100, 100, 500, 400, red);
   RectScreen hud(display, 300, 300, 700, 600, green);

   // The display is cleared once, the scene is drawn, and then the hud is drawn over it where they
   // overlap; 900,100 is covered by neither rectangle.
   run_frame();
   EXPECT_TRUE(colors_near(pixel_at(200, 200), red));     // scene only
   EXPECT_TRUE(colors_near(pixel_at(400, 350), green));   // the second screen on top
   EXPECT_TRUE(colors_near(pixel_at(600, 500), green));   // second only
   EXPECT_TRUE(colors_near(pixel_at(900, 100), background));
   // Saves the frame into a temporary folder so it can be looked at.
   save_screenshot(make_temp_folder() + "/two_screens.png");

   // The next frame starts from the background again.
   scene.draw = false;
   // With the scene turned off, its red area must be background again, showing that each frame
   // clears first.
   run_frame();
   EXPECT_TRUE(colors_near(pixel_at(200, 200), background));
   EXPECT_TRUE(colors_near(pixel_at(400, 350), green));
}

TEST_F(ScreenTest, EachScreenDrawsOnItsDisplayEvenIfTheOneBeforeMovedTheTarget)
{
   Display *display = test_display();
   ASSERT_NE(display, nullptr);
   display->set_background_color(color::black);
   ALLEGRO_BITMAP *offscreen = al_create_bitmap(64, 64);
   ASSERT_NE(offscreen, nullptr);

   // Leaves the target on an offscreen bitmap, as a screen drawing into a
   // texture might.
   class Wanderer : public Screen
   {
   public:
      ALLEGRO_BITMAP *offscreen;
      Wanderer(Display *d, ALLEGRO_BITMAP *b) : Screen(d), offscreen(b) {}
      // Leaves the target on the offscreen bitmap.
      void on_frame() override { al_set_target_bitmap(offscreen); }
   } wanderer(display, offscreen);
   RectScreen hud(display, 0, 0, 1280, 720, color::white);

   run_frame();
   // The hud's full-screen white shows at the centre, so the frame pointed drawing back at the
   // display before the hud ran.
   EXPECT_TRUE(colors_near(pixel_at(640, 360), color::white));
   al_destroy_bitmap(offscreen);
}

TEST_F(ScreenTest, HooksSeeTheTimestampOfTheEventTheyHandle)
{
   Display *display = test_display();
   ASSERT_NE(display, nullptr);
   // Records time_now and the timestamp of the current event, or -1 when there is none.
   class Clock : public Screen
   {
   public:
      std::vector<double> seen;
      using Screen::Screen;
      void look()
      {
         seen.push_back(time_now);
         seen.push_back(current_event ? current_event->any.timestamp : -1);
      }
      void on_any_event(ALLEGRO_EVENT *ev) override { look(); }
      void on_frame() override { look(); }
      void on_key_down() override { look(); }
   } clock(display), displayless(nullptr);

   run_frame(12.5);
   process_event(make_key_event(ALLEGRO_EVENT_KEY_DOWN, ALLEGRO_KEY_A, 13.25));
   // Each call pushes two values: the frame gives any and frame, and the key event gives any and
   // key_down, so there are four values at 12.5 and four at 13.25.
   EXPECT_EQ(clock.seen, (std::vector<double>{12.5, 12.5, 12.5, 12.5, 13.25, 13.25, 13.25, 13.25}));
   EXPECT_EQ(displayless.seen,
             (std::vector<double>{12.5, 12.5, 12.5, 12.5, 13.25, 13.25, 13.25, 13.25}));
   // time_now keeps the last event's timestamp after dispatch.
   EXPECT_EQ(time_now, 13.25);
}

TEST_F(ScreenTest, AScreenAddedDuringADispatchGetsTheSameEvent)
{
   // The child is created during the key_down pass, so it misses that event's any hook but still
   // gets its key_down; spawner records nothing itself.
   class Spawner : public Screen
   {
   public:
      std::unique_ptr<RecordingScreen> child;
      void on_key_down() override
      {
         if (!child) child = std::make_unique<RecordingScreen>("child");
      }
   } spawner;
   process_event(make_key_event(ALLEGRO_EVENT_KEY_DOWN, ALLEGRO_KEY_A));
   EXPECT_EQ(calls, (std::vector<std::string>{"child:key_down"}));
}

TEST_F(ScreenTest, FirstMessageAddsOneDisplaylessScreenAndLaterOnesNone)
{
   RecordingScreen a("a");
   int before = Screen::count();
   std::string text = "hello/world";
   // The first message adds one displayless screen at the end of the list; it is not a
   // RecordingScreen, so only a's entries appear.
   send_screen_message(0, &text);
   ASSERT_EQ(Screen::count(), before + 1);
   Screen *message_screen = Screen::screens.back();
   EXPECT_EQ(message_screen->display, nullptr);

   send_screen_message(1, nullptr);
   send_screen_message(77, &text);  // an id nobody knows still reaches everyone
   EXPECT_EQ(Screen::count(), before + 1);
   EXPECT_EQ(calls, (std::vector<std::string>{"a:message 0 hello/world", "a:message 1 null",
                                               "a:message 77 hello/world"}));
}

TEST_F(ScreenTest, MessageSentFromAFrameHookIsDeliveredBeforeTheSendReturns)
{
   Display *display = test_display();
   ASSERT_NE(display, nullptr);
   class Sender : public RecordingScreen
   {
   public:
      using RecordingScreen::RecordingScreen;
      // The send runs every screen's message hook before it returns, so "sent" follows both
      // deliveries and hud's frame comes after all of them.
      void on_frame() override
      {
         note("frame");
         std::string text = "from the frame";
         send_screen_message(2, &text);
         note("sent");
      }
   } sender("sender", display);
   RecordingScreen hud("hud", display);

   run_frame();
   EXPECT_EQ(calls, (std::vector<std::string>{
                       "sender:any", "hud:any", "sender:frame", "sender:message 2 from the frame",
                       "hud:message 2 from the frame", "sender:sent", "hud:frame"}));
}

TEST_F(ScreenTest, SecondMessageChannelReachesEveryScreen)
{
   RecordingScreen a("a"), b("b");
   // Goes straight to each screen's on_message_b in list order, with no event in between.
   Screen::dispatch_message_b(3, 42);
   EXPECT_EQ(calls, (std::vector<std::string>{"a:message_b 3 42", "b:message_b 3 42"}));
}

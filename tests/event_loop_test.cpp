/*
 * Exercises the framework's start-up, display creation, event dispatch and log window through its
 * shared global state: the primary timer, the event queue, the initialized and shutdown_program
 * flags, Display::displays and log_window. Most tests begin with start_framework, and the first
 * test shows that a second initialisation keeps the existing timer, queue and bitmap flags. Events
 * are built by hand, pushed with queue_event and passed one at a time to process_event, which
 * calls the hooks of any live Screen such as Recorder. The queue is shared, so the tests that
 * count hooks drain it first and make a fresh recorder for each case.
 */
#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_color.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "display.h"
#include "framework.h"
#include "screen.h"
#include "test_support.h"

namespace
{
// Notes the hooks that the queue-driven tests care about.
class Recorder : public Screen
{
public:
   std::vector<std::string> calls;
   // It has no display, yet the tests show it still receives the hooks that process_event
   // dispatches while it exists.
   Recorder() : Screen(nullptr) {}
   void on_frame() override { calls.push_back("frame"); }
   void on_other_timer() override { calls.push_back("other_timer"); }
   void on_key_down() override { calls.push_back("key_down"); }
};

// Handles what is queued, one event at a time, as the loop does.
void handle_queue()
{
   // Returns as soon as the queue is empty instead of waiting, and never starts the timer or
   // watches for a close, unlike run_event_loop.
   ALLEGRO_EVENT event;
   while (al_get_next_event(event_queue, &event)) process_event(event);
}
}

TEST(StartUp, SecondCallChangesNothing)
{
   ASSERT_TRUE(start_framework());
   ALLEGRO_TIMER *timer = primary_timer;
   ALLEGRO_EVENT_QUEUE *queue = event_queue;
   // Memory bitmaps differ from the filtering flags that start-up sets, so a second initialisation
   // that set the flags again would fail the last check.
   al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
   EXPECT_TRUE(initialize_allegro_framework("again"));
   EXPECT_EQ(primary_timer, timer);
   EXPECT_EQ(event_queue, queue);
   EXPECT_EQ(al_get_new_bitmap_flags(), ALLEGRO_MEMORY_BITMAP);
}

TEST(StartUp, LeavesTheTimerQueueAndOptionsReady)
{
   ASSERT_TRUE(start_framework());
   EXPECT_TRUE(initialized);
   EXPECT_FALSE(shutdown_program);
   ASSERT_NE(primary_timer, nullptr);
   // Ticks 60 times a second but stays stopped after start-up; a later test shows run_event_loop
   // starting it.
   EXPECT_DOUBLE_EQ(al_get_timer_speed(primary_timer), 1.0 / 60.0);
   EXPECT_FALSE(al_get_timer_started(primary_timer));

   ASSERT_NE(event_queue, nullptr);
   EXPECT_TRUE(al_is_event_source_registered(event_queue, al_get_timer_event_source(primary_timer)));
   EXPECT_TRUE(al_is_event_source_registered(event_queue, al_get_keyboard_event_source()));
   EXPECT_TRUE(al_is_event_source_registered(event_queue, al_get_mouse_event_source()));
   EXPECT_TRUE(al_is_event_source_registered(event_queue, al_get_joystick_event_source()));
   EXPECT_TRUE(al_is_audio_installed());  // the silent output of the test set-up

   // Masked, so start-up may add other flags besides linear filtering and mipmaps.
   int wanted = ALLEGRO_MIN_LINEAR | ALLEGRO_MAG_LINEAR | ALLEGRO_MIPMAP;
   EXPECT_EQ(al_get_new_bitmap_flags() & wanted, wanted);

   // -1 is not a valid importance, so each check below shows that the call wrote it.
   int importance = -1;
#ifdef QUARNISH_NO_DEPTH_REQUEST
   EXPECT_EQ(al_get_new_display_option(ALLEGRO_DEPTH_SIZE, &importance), 0);
   EXPECT_EQ(importance, ALLEGRO_DONTCARE);
#else
   EXPECT_EQ(al_get_new_display_option(ALLEGRO_DEPTH_SIZE, &importance), QUARNISH_DEPTH_BITS);
   EXPECT_EQ(importance, QUARNISH_DEPTH_IMPORTANCE);
#endif
   // The sample buffer and sample counts are only suggested, so a display can still be created
   // where multisampling is unavailable.
   EXPECT_EQ(al_get_new_display_option(ALLEGRO_SAMPLE_BUFFERS, &importance), 2);
   EXPECT_EQ(importance, ALLEGRO_SUGGEST);
   EXPECT_EQ(al_get_new_display_option(ALLEGRO_SAMPLES, &importance), 4);
   EXPECT_EQ(importance, ALLEGRO_SUGGEST);
}

TEST(StartUp, WorkingDirectoryIsTheExecutablesFolder)
{
   ASSERT_TRUE(start_framework());
   ALLEGRO_PATH *resources = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
   ASSERT_NE(resources, nullptr);
   std::string expected = al_path_cstr(resources, '/');
   al_destroy_path(resources);

   char *current = al_get_current_directory();
   ASSERT_NE(current, nullptr);
   std::string here = current;
   al_free(current);
   // The resources path is a directory path and ends in '/', but the current directory may not, so
   // one is added before comparing.
   if (!here.empty() && here.back() != '/') here += '/';
   EXPECT_EQ(here, expected);
   // The build puts the resources beside the executables.
   EXPECT_TRUE(al_filename_exists("data"));
}

TEST(StartUp, StartsWithoutAnAudioDevice)
{
   // An ALSA set-up where no device can be opened, as on a machine without
   // a sound card.
   std::string folder = make_temp_folder();
   ASSERT_FALSE(folder.empty());
   std::string config = folder + "/no_device.conf";
   // Written and exported before start_framework runs, so audio start-up reads it; setenv with 1
   // replaces any earlier value.
   std::ofstream(config) << "pcm.!default {\n   type hw\n   card 99\n}\n";
   setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
   // OpenAL's silent output of the other tests would stand in for the card.
   unsetenv("ALSOFT_DRIVERS");

   ASSERT_TRUE(start_framework());
   // Without audio the rest of start-up still completes, and a frame still reaches the screen
   // hooks.
   EXPECT_FALSE(al_is_audio_installed());
   EXPECT_TRUE(initialized);
   ASSERT_NE(event_queue, nullptr);
   ASSERT_NE(primary_timer, nullptr);

   Display *display = test_display();
   ASSERT_NE(display, nullptr);
   Recorder recorder;
   run_frame();
   EXPECT_EQ(recorder.calls, (std::vector<std::string>{"frame"}));
}

TEST(CreateDisplay, EachFormSetsFlagsAndAdapterAsItSays)
{
   ASSERT_TRUE(start_framework());
   const int adapters = al_get_num_video_adapters();
   ASSERT_GE(adapters, 1);
   struct Case
   {
      const char *form;
      // Each case holds a captureless lambda converted to a function pointer, so each case calls a
      // different create_display overload.
      Display *(*create)();
      int w, h, flags;
      // adapter_before is set before creating; adapter_after is what the new-display adapter must
      // be afterwards. Forms without an adapter leave it as it was, an explicit -1 keeps the
      // current adapter, and 0 selects adapter 0.
      int adapter_before, adapter_after;
   } cases[] = {
      {"(w, h)", [] { return create_display(320, 200); }, 320, 200, ALLEGRO_WINDOWED, -1, -1},
      {"(w, h, flags)", [] { return create_display(330, 210, ALLEGRO_WINDOWED | ALLEGRO_RESIZABLE); },
       330, 210, ALLEGRO_WINDOWED | ALLEGRO_RESIZABLE, 0, 0},
      {"(w, h, flags, -1)", [] { return create_display(340, 220, 0, -1); }, 340, 220, 0, 0, 0},
      {"(w, h, flags, 0)", [] { return create_display(350, 230, 0, 0); }, 350, 230, 0, -1, 0},
      // Adapter 1 where there is only one: kept as it was, and no abort.
      {"(w, h, flags, 1)", [] { return create_display(360, 240, 0, 1); }, 360, 240, 0, -1,
       adapters > 1 ? 1 : -1},
      {"(w, h, false)", [] { return create_display(370, 250, false); }, 370, 250, ALLEGRO_WINDOWED,
       0, 0},
      {"(w, h, false, -1)", [] { return create_display(380, 260, false, -1); }, 380, 260,
       ALLEGRO_WINDOWED, 0, 0},
      {"(w, h, false, 0)", [] { return create_display(390, 270, false, 0); }, 390, 270,
       ALLEGRO_WINDOWED, -1, 0},
      {"(w, h, true, -1)", [] { return create_display(400, 300, true, -1); }, 400, 300,
       ALLEGRO_FULLSCREEN, 0, 0},
      {"(w, h, true)", [] { return create_display(410, 310, true); }, 410, 310, ALLEGRO_FULLSCREEN,
       -1, -1},
   };
   for (const Case &c : cases)
   {
      al_set_new_display_adapter(c.adapter_before);
      size_t before = Display::displays.size();
      Display *display = c.create();

      ASSERT_NE(display, nullptr) << c.form;
      EXPECT_EQ(display->get_width(), c.w) << c.form;
      EXPECT_EQ(display->get_height(), c.h) << c.form;
      EXPECT_EQ(al_get_new_display_flags(), c.flags) << c.form;
      EXPECT_EQ(al_get_new_display_adapter(), c.adapter_after) << c.form;
      // Each display is appended to Display::displays. When it wraps an Allegro display, find maps
      // that display back to it and its events go to the shared queue.
      ASSERT_EQ(Display::displays.size(), before + 1) << c.form;
      EXPECT_EQ(Display::displays.back(), display) << c.form;
      if (display->al_display)
      {
         EXPECT_EQ(Display::find(display->al_display), display) << c.form;
         EXPECT_TRUE(al_is_event_source_registered(
            event_queue, al_get_display_event_source(display->al_display)))
            << c.form;
      }
   }
}

// Modes 0 to 4 are fixed windowed sizes, mode 5 is fullscreen at the size of monitor 0, and 7 and
// -1 fall back to 1024 × 768. The adapter always ends at 0, even though -1 is set before each
// call.
TEST(CreateDisplay, ScreenModes)
{
   ASSERT_TRUE(start_framework());
   ALLEGRO_MONITOR_INFO monitor;
   ASSERT_TRUE(al_get_monitor_info(0, &monitor));
   struct Case
   {
      int mode, w, h, flags;
   } cases[] = {
      {0, 1024, 768, 0},
      {1, 1280, 800, 0},
      {2, 1440, 900, 0},
      {3, 1920, 1080, 0},
      {4, 1280, 720, 0},
      {5, monitor.x2 - monitor.x1, monitor.y2 - monitor.y1, ALLEGRO_FULLSCREEN},
      {7, 1024, 768, 0},
      {-1, 1024, 768, 0},
   };
   for (const Case &c : cases)
   {
      al_set_new_display_adapter(-1);
      Display *display = create_display(c.mode);
      ASSERT_NE(display, nullptr) << "mode " << c.mode;
      EXPECT_EQ(display->get_width(), c.w) << "mode " << c.mode;
      EXPECT_EQ(display->get_height(), c.h) << "mode " << c.mode;
      EXPECT_EQ(al_get_new_display_flags(), c.flags) << "mode " << c.mode;
      EXPECT_EQ(al_get_new_display_adapter(), 0) << "mode " << c.mode;
      // Half the height, divided as integers before the conversion, so an odd height rounds down;
      // 768 gives 384.
      EXPECT_EQ(display->middle(), (float)(c.h / 2)) << "mode " << c.mode;
   }
}

TEST(CreateDisplay, NewDisplayStartsDarkgoldenrodAndTakesANewBackground)
{
   Display *display = test_display();
   ASSERT_NE(display, nullptr);
   // A tolerance of 0 requires exactly the named colour.
   EXPECT_TRUE(colors_near(display->background_color, al_color_name("darkgoldenrod"), 0));
   run_frame();
   EXPECT_TRUE(colors_near(pixel_at(10, 10), display->background_color));

   // The new colour appears on the next frame and is checked here at the far corner of the test
   // display.
   display->set_background_color(al_map_rgb(1, 2, 250));
   run_frame();
   EXPECT_TRUE(colors_near(pixel_at(1279, 719), al_map_rgb(1, 2, 250)));
}

TEST(EventLoop, QueuedTicksOfTheSameTimerAreDropped)
{
   ASSERT_TRUE(start_framework());
   // Never started; it only gives the queue a second timer source for the hand-built ticks.
   ALLEGRO_TIMER *other = al_create_timer(1.0);
   al_register_event_source(event_queue, al_get_timer_event_source(other));

   // Back-to-back ticks of one timer collapse into a single hook call, but any other event between
   // them keeps both: ppp gives one frame and pkp gives two.
   struct Case
   {
      const char *queued;  // p: primary tick, o: other timer tick, k: key down
      std::vector<std::string> expected;
   } cases[] = {
      {"ppp", {"frame"}},
      {"pkp", {"frame", "key_down", "frame"}},
      {"ooo", {"other_timer"}},
      {"oop", {"other_timer", "frame"}},
      {"pop", {"frame", "other_timer", "frame"}},
      {"kpp", {"key_down", "frame"}},
   };
   for (const Case &c : cases)
   {
      // Drained for each case so that events left by earlier tests or cases do not reach this
      // case's recorder.
      drain_event_queue();
      Recorder recorder;
      for (const char *q = c.queued; *q; q++)
      {
         ALLEGRO_EVENT event = *q == 'p'   ? make_timer_event(primary_timer)
                               : *q == 'o' ? make_timer_event(other)
                                           : make_key_event(ALLEGRO_EVENT_KEY_DOWN, ALLEGRO_KEY_A);
         ASSERT_TRUE(queue_event(event)) << c.queued;
      }
      handle_queue();
      EXPECT_EQ(recorder.calls, c.expected) << c.queued;
   }
   al_destroy_timer(other);
}

TEST(EventLoop, CloseOfAnUnknownDisplayChangesNothing)
{
   Display *display = test_display();
   ASSERT_NE(display, nullptr);
   // A raw Allegro display has no Display wrapper, so a close event for it is ignored, as is a
   // close event with no display.
   ALLEGRO_DISPLAY *stranger = al_create_display(100, 100);  // not a Display
   ASSERT_NE(stranger, nullptr);
   process_event(make_display_event(ALLEGRO_EVENT_DISPLAY_CLOSE, stranger));
   process_event(make_display_event(ALLEGRO_EVENT_DISPLAY_CLOSE, nullptr));
   EXPECT_FALSE(shutdown_program);

   process_event(make_display_event(ALLEGRO_EVENT_DISPLAY_CLOSE, display->al_display));
   EXPECT_TRUE(shutdown_program);
   al_destroy_display(stranger);
}

TEST(EventLoop, RunsQueuedEventsAndEndsAfterTheCloseButton)
{
   Display *display = test_display();
   ASSERT_NE(display, nullptr);
   drain_event_queue();
   Recorder recorder;
   // The key is queued before the loop starts the timer, so key_down comes first; the close event
   // then ends the loop and sets shutdown_program.
   ASSERT_TRUE(queue_event(make_key_event(ALLEGRO_EVENT_KEY_DOWN, ALLEGRO_KEY_ESCAPE)));
   ASSERT_TRUE(queue_event(make_display_event(ALLEGRO_EVENT_DISPLAY_CLOSE, display->al_display)));

   run_event_loop();
   EXPECT_TRUE(shutdown_program);
   ASSERT_FALSE(recorder.calls.empty());
   EXPECT_EQ(recorder.calls.front(), "key_down");
   EXPECT_TRUE(al_get_timer_started(primary_timer));
}

TEST(EventLoop, JoystickReconfigurationIsReportedAndRefetchesJoystickZero)
{
   ASSERT_TRUE(start_framework());
   Recorder recorder;
   // The message goes to stdout, so it is captured for comparison. The event also fetches joystick
   // 0 again, or null when none is attached, and calls no screen hook.
   testing::internal::CaptureStdout();
   process_event(make_event(ALLEGRO_EVENT_JOYSTICK_CONFIGURATION));
   std::string out = testing::internal::GetCapturedStdout();
   EXPECT_EQ(out, "a joystick was added/removed\n");
   EXPECT_EQ(primary_joystick, al_get_num_joysticks() > 0 ? al_get_joystick(0) : nullptr);
   EXPECT_TRUE(recorder.calls.empty());
}

TEST(LogWindow, WithoutAWindowNothingHappens)
{
   ASSERT_TRUE(start_framework());
   // With no window open, log_text, the close event and close_log_window all leave log_window
   // null.
   log_text("nobody reads this %s %n");
   process_event(make_event(ALLEGRO_EVENT_NATIVE_DIALOG_CLOSE));
   close_log_window();
   EXPECT_EQ(log_window, nullptr);
}

TEST(LogWindow, OpensOnceTakesTextLiterallyAndIsForgottenWhenClosed)
{
   ASSERT_TRUE(start_framework());
   open_log_window();
   if (!log_window) GTEST_SKIP() << "no native text log on this machine";
   ALLEGRO_TEXTLOG *first = log_window;
   // A second open keeps the same window. Its event source is on the queue, so its close event
   // reaches process_event.
   open_log_window();
   EXPECT_EQ(log_window, first);
   ALLEGRO_EVENT_SOURCE *source = al_get_native_text_log_event_source(first);
   EXPECT_TRUE(al_is_event_source_registered(event_queue, source));

   // Read as a format, this would read arguments that are not there.
   log_text("100% done %s %n %d\n");

   // The close event from that source clears log_window, so the next open creates a new window;
   // close_log_window clears it too.
   process_event(make_event(ALLEGRO_EVENT_NATIVE_DIALOG_CLOSE, source));
   EXPECT_EQ(log_window, nullptr);
   open_log_window();
   EXPECT_NE(log_window, nullptr);
   close_log_window();
   EXPECT_EQ(log_window, nullptr);
}

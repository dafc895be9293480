/*
 * Helpers for the tests: starting the framework, one display per process made on first use,
 * synthetic Allegro events, frames and events fed to the framework, and reading back drawn pixels.
 * The first of test_display and unseen_test_display to be called decides the kind of the display;
 * later calls get the same one whichever they ask for. Frames go straight into process_event,
 * while queue_event goes through event_queue and Allegro's own emitting. Pixel readback refuses an
 * unseen display, because frames there only fill one pixel.
 */
#include "test_support.h"

#include <allegro5/allegro_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "display.h"
#include "framework.h"

// Passes an empty string to the framework's initialisation.
bool start_framework()
{
   return initialize_allegro_framework("");
}

namespace
{
// Made on first request and never destroyed here; display_unseen records which kind was made.
Display *the_display = nullptr;
bool display_unseen = false;

// Under software GL filling in the pixels costs more than all else a frame
// does, multisampled pixels four times over: frames still draw everything,
// but only into the top-left pixel.
Display *make_unseen_display()
{
   // The current values and importance are saved so that the options can be restored afterwards,
   // leaving later displays unaffected.
   int buffers_importance, samples_importance;
   int buffers = al_get_new_display_option(ALLEGRO_SAMPLE_BUFFERS, &buffers_importance);
   int samples = al_get_new_display_option(ALLEGRO_SAMPLES, &samples_importance);
   // Multisampling is turned off only as a suggestion, so a driver may still give some.
   al_set_new_display_option(ALLEGRO_SAMPLE_BUFFERS, 0, ALLEGRO_SUGGEST);
   al_set_new_display_option(ALLEGRO_SAMPLES, 0, ALLEGRO_SUGGEST);
   Display *display = create_display(1280, 720);
   // create_display can yield a Display without an Allegro display, so the backbuffer is targeted
   // only when there is one.
   if (display->al_display)
   {
      al_set_target_backbuffer(display->al_display);
      // A 1x1 clipping rectangle at the origin keeps every later drawing on this backbuffer to
      // pixel (0, 0).
      al_set_clipping_rectangle(0, 0, 1, 1);
   }
   al_set_new_display_option(ALLEGRO_SAMPLE_BUFFERS, buffers, buffers_importance);
   al_set_new_display_option(ALLEGRO_SAMPLES, samples, samples_importance);
   return display;
}

Display *shared_display(bool unseen)
{
   // Tried again on every call while the framework fails to start. Once a Display is stored, even
   // one without an Allegro display, it is kept and never remade.
   if (!the_display && start_framework())
   {
      display_unseen = unseen;
      the_display = unseen ? make_unseen_display() : create_display(1280, 720);
   }
   // Null both when nothing was made and when the window could not open.
   if (!the_display || !the_display->al_display) return nullptr;
   return the_display;
}
} // namespace

Display *test_display() { return shared_display(false); }

Display *unseen_test_display() { return shared_display(true); }

ALLEGRO_BITMAP *test_backbuffer()
{
   Display *display = test_display();
   if (!display) return nullptr;
   // Readback on an unseen display fails the calling test, not just returns null, since its frames
   // fill only one pixel.
   if (display_unseen)
   {
      ADD_FAILURE() << "this test reads what was drawn on a display made for tests that do not";
      return nullptr;
   }
   return al_get_backbuffer(display->al_display);
}

// Initialised once on first use and kept for the process; queue_event uses it for events without a
// source.
static ALLEGRO_EVENT_SOURCE *test_source()
{
   static ALLEGRO_EVENT_SOURCE source;
   static bool ready = false;
   if (!ready)
   {
      al_init_user_event_source(&source);
      ready = true;
   }
   return &source;
}

ALLEGRO_EVENT make_event(ALLEGRO_EVENT_TYPE type, ALLEGRO_EVENT_SOURCE *source, double timestamp)
{
   // Zeroed first, so every field the caller does not set is 0.
   ALLEGRO_EVENT event = {};
   event.any.type = type;
   event.any.source = source;
   // A negative timestamp stands for the current Allegro time.
   event.any.timestamp = timestamp < 0 ? al_get_time() : timestamp;
   return event;
}

ALLEGRO_EVENT make_timer_event(ALLEGRO_TIMER *timer, double timestamp)
{
   // A null timer gives a null source and a count of 0.
   ALLEGRO_EVENT event = make_event(ALLEGRO_EVENT_TIMER,
                                    timer ? al_get_timer_event_source(timer) : nullptr, timestamp);
   event.timer.count = timer ? al_get_timer_count(timer) : 0;
   return event;
}

ALLEGRO_EVENT make_key_event(ALLEGRO_EVENT_TYPE type, int keycode, double timestamp)
{
   // The keyboard source is used only when the keyboard is installed; otherwise the source is null
   // and queue_event falls back to the test source.
   ALLEGRO_EVENT event = make_event(
      type, al_is_keyboard_installed() ? al_get_keyboard_event_source() : nullptr, timestamp);
   event.keyboard.keycode = keycode;
   // This can create the shared display if no test has made it yet.
   Display *display = test_display();
   event.keyboard.display = display ? display->al_display : nullptr;
   return event;
}

ALLEGRO_EVENT make_mouse_axes_event(int x, int y, int dx, int dy, double timestamp)
{
   ALLEGRO_EVENT event = make_event(
      ALLEGRO_EVENT_MOUSE_AXES, al_is_mouse_installed() ? al_get_mouse_event_source() : nullptr,
      timestamp);
   event.mouse.x = x;
   event.mouse.y = y;
   event.mouse.dx = dx;
   event.mouse.dy = dy;
   return event;
}

ALLEGRO_EVENT make_mouse_button_event(ALLEGRO_EVENT_TYPE type, unsigned button, int x, int y,
                                      double timestamp)
{
   ALLEGRO_EVENT event = make_event(
      type, al_is_mouse_installed() ? al_get_mouse_event_source() : nullptr, timestamp);
   event.mouse.button = button;
   event.mouse.x = x;
   event.mouse.y = y;
   return event;
}

ALLEGRO_EVENT make_joy_axis_event(int stick, int axis, float pos, double timestamp)
{
   ALLEGRO_EVENT event = make_event(
      ALLEGRO_EVENT_JOYSTICK_AXIS,
      al_is_joystick_installed() ? al_get_joystick_event_source() : nullptr, timestamp);
   event.joystick.stick = stick;
   event.joystick.axis = axis;
   event.joystick.pos = pos;
   return event;
}

ALLEGRO_EVENT make_joy_button_event(ALLEGRO_EVENT_TYPE type, int button, double timestamp)
{
   ALLEGRO_EVENT event = make_event(
      type, al_is_joystick_installed() ? al_get_joystick_event_source() : nullptr, timestamp);
   event.joystick.button = button;
   return event;
}

ALLEGRO_EVENT make_display_event(ALLEGRO_EVENT_TYPE type, ALLEGRO_DISPLAY *display,
                                 double timestamp)
{
   ALLEGRO_EVENT event = make_event(
      type, display ? al_get_display_event_source(display) : nullptr, timestamp);
   // For display events, display.source is the display itself.
   event.display.source = display;
   return event;
}

void run_frame(double timestamp)
{
   // Goes straight to process_event without the queue; primary_timer may be null, which
   // make_timer_event accepts.
   process_event(make_timer_event(primary_timer, timestamp));
}

void run_frames(int count, double first_timestamp, double step)
{
   // Timestamps are first plus i times step: 3 frames from 0 at 1/60 give 0, about 0.0167 and
   // about 0.0333.
   for (int i = 0; i < count; i++) run_frame(first_timestamp + i * step);
}

bool queue_event(ALLEGRO_EVENT event)
{
   // False when the framework has no event queue yet.
   if (!event_queue) return false;
   ALLEGRO_EVENT_SOURCE *source = event.any.source;
   if (!source)
   {
      // Events without a source go through the test source, which is registered with event_queue
      // here.
      source = test_source();
      al_register_event_source(event_queue, source);
   }
   // Allegro stamps the event with the time of emitting.
   return al_emit_user_event(source, &event, nullptr);
}

void drain_event_queue()
{
   if (event_queue) al_flush_event_queue(event_queue);
}

ALLEGRO_COLOR pixel_at(int x, int y)
{
   ALLEGRO_BITMAP *backbuffer = test_backbuffer();
   // Transparent black stands in when there is no readable backbuffer.
   if (!backbuffer) return al_map_rgba_f(0, 0, 0, 0);
   return al_get_pixel(backbuffer, x, y);
}

bool save_screenshot(const std::string &path)
{
   ALLEGRO_BITMAP *backbuffer = test_backbuffer();
   // False without a readable backbuffer or when saving fails.
   return backbuffer && al_save_bitmap(path.c_str(), backbuffer);
}

bool colors_near(ALLEGRO_COLOR a, ALLEGRO_COLOR b, float tolerance)
{
   // Each channel must differ by at most the tolerance, edges included.
   return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance
          && std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

std::string make_temp_folder()
{
   // TMPDIR is used only when it is set and non-empty.
   const char *base = std::getenv("TMPDIR");
   std::string pattern = std::string(base && *base ? base : "/tmp") + "/quarnish_test_XXXXXX";
   // mkdtemp rewrites the XXXXXX in place, so it needs a writable, null-terminated copy.
   std::vector<char> name(pattern.begin(), pattern.end());
   name.push_back('\0');
   // An empty path means no folder was made.
   if (!mkdtemp(name.data())) return "";
   return name.data();
}

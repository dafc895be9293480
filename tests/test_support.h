// Shared helpers for the tests: the framework and one window per process,
// synthetic events fed through the event loop's own handling, and reading
// back what was drawn.
#pragma once

#include <allegro5/allegro.h>

#include <string>

class Display;

// Starts the framework once per process (as the program entry does).
bool start_framework();

// The one 1280x720 windowed display of this test process (made on first
// use, after start_framework). Null if no window could be opened.
Display *test_display();
// The same display for tests that never read back what was drawn: made
// without multisampling, and frames fill in only its top-left pixel.
// Whichever of the two is asked for first makes the display of the process.
Display *unseen_test_display();
// The backbuffer to read drawn pixels from; fails the test (and is null) on
// an unseen display.
ALLEGRO_BITMAP *test_backbuffer();

// Events as Allegro would deliver them. A negative timestamp means "now".
ALLEGRO_EVENT make_event(ALLEGRO_EVENT_TYPE type, ALLEGRO_EVENT_SOURCE *source = nullptr,
                         double timestamp = -1);
ALLEGRO_EVENT make_timer_event(ALLEGRO_TIMER *timer, double timestamp = -1);
ALLEGRO_EVENT make_key_event(ALLEGRO_EVENT_TYPE type, int keycode, double timestamp = -1);
ALLEGRO_EVENT make_mouse_axes_event(int x, int y, int dx, int dy, double timestamp = -1);
ALLEGRO_EVENT make_mouse_button_event(ALLEGRO_EVENT_TYPE type, unsigned button, int x = 0,
                                      int y = 0, double timestamp = -1);
ALLEGRO_EVENT make_joy_axis_event(int stick, int axis, float pos, double timestamp = -1);
ALLEGRO_EVENT make_joy_button_event(ALLEGRO_EVENT_TYPE type, int button, double timestamp = -1);
ALLEGRO_EVENT make_display_event(ALLEGRO_EVENT_TYPE type, ALLEGRO_DISPLAY *display,
                                 double timestamp = -1);

// One tick of the primary timer through process_event: one frame.
void run_frame(double timestamp = -1);
void run_frames(int count, double first_timestamp, double step = 1.0 / 60.0);

// Puts the event into event_queue through its own source (which must be
// registered there, as every source of the framework is; Allegro stamps it
// with the time of queueing); a null source
// becomes a user event source of the tests. Returns false if it went nowhere.
bool queue_event(ALLEGRO_EVENT event);
// Empties event_queue without handling anything.
void drain_event_queue();

// From the backbuffer of the test display.
ALLEGRO_COLOR pixel_at(int x, int y);
bool save_screenshot(const std::string &path);
// Channels within tolerance (in 0..1 units; the default is two steps of 255).
bool colors_near(ALLEGRO_COLOR a, ALLEGRO_COLOR b, float tolerance = 2.0f / 255.0f);

// A fresh empty folder below the system's temporary folder; the caller may
// leave it behind.
std::string make_temp_folder();

// Start-up, the one event queue and timer, the event loop, display creation
// and the text-log window.
#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_native_dialog.h>

#include <string>

class Display;

// Process-wide state; all of it lives for the whole run.
extern bool initialized;
extern bool shutdown_program;
extern ALLEGRO_TIMER *primary_timer;
extern ALLEGRO_EVENT_QUEUE *event_queue;
extern ALLEGRO_JOYSTICK *primary_joystick;
extern ALLEGRO_TEXTLOG *log_window;
extern ALLEGRO_EVENT *current_event;  // the event being handled
extern double time_now;               // its timestamp: the game's clock

// Brings Allegro and its add-ons up once; later calls return at once. The
// argument is not used. Returns false only when Allegro itself cannot start;
// a missing add-on or sound device is reported and skipped.
bool initialize_allegro_framework(std::string unused);

// Runs until a display's close button has been pressed.
void run_event_loop();

// The loop's handling of one event, without the wait: keeps a copy of it as
// the current event, hands it to the screens and drops queued ticks after a
// timer event.
void process_event(const ALLEGRO_EVENT &event);

Display *create_display(int w, int h);
Display *create_display(int w, int h, int display_flags);
Display *create_display(int w, int h, int display_flags, int adapter);
Display *create_display(int w, int h, bool fullscreen);
Display *create_display(int w, int h, bool fullscreen, int adapter);
Display *create_display(int screen_mode);

void open_log_window();
void close_log_window();
void log_text(std::string text);

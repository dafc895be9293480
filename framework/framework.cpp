/*
 * Process-wide start-up and event handling. initialize_allegro_framework installs Allegro and its
 * add-ons, creates the primary timer and the single event queue, and registers every available
 * source on it. run_event_loop waits on that queue and passes each event to process_event.
 * process_event records it as current_event and time_now, then fans it out to the Screen
 * dispatchers. Displays and the log window register their own sources when opened, so their events
 * reach the queue only when they are created after start-up. Ticks that pile up behind a frame are
 * dropped rather than queued.
 */
#include "framework.h"

#include <allegro5/allegro_acodec.h>
#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "display.h"
#include "jpeg_loader.h"
#include "screen.h"
#include "useful.h"

bool initialized = false;
bool shutdown_program = false;
ALLEGRO_TIMER *primary_timer = nullptr;
ALLEGRO_EVENT_QUEUE *event_queue = nullptr;
ALLEGRO_JOYSTICK *primary_joystick = nullptr;
ALLEGRO_TEXTLOG *log_window = nullptr;
ALLEGRO_EVENT *current_event = nullptr;
double time_now = 0;

// The loop's own copy of the event being handled; current_event points here.
static ALLEGRO_EVENT this_event;
// Scratch space for peeking at the queue.
static ALLEGRO_EVENT next_event;

static void report_failure(bool ok, const char *what)
{
   if (!ok) std::printf("[initialize_allegro_framework] could not %s\n", what);
}

static void register_source(ALLEGRO_EVENT_SOURCE *source)
{
   // A missing queue or source is ignored, so callers can pass the results of failed creation.
   if (event_queue && source) al_register_event_source(event_queue, source);
}

static ALLEGRO_JOYSTICK *first_joystick()
{
   if (!al_is_joystick_installed() || al_get_num_joysticks() < 1) return nullptr;
   return al_get_joystick(0);
}

bool initialize_allegro_framework(std::string unused)
{
   // A second call does nothing and reports success.
   if (initialized) return true;

   // The library checks this against its own version, so it must be the
   // number of the headers we are built with.
   if (!al_install_system(ALLEGRO_VERSION_INT, atexit))
   {
      std::printf("[initialize_allegro_framework] could not start Allegro\n");
      return false;
   }
   report_failure(al_install_mouse(), "install the mouse");
   report_failure(al_install_keyboard(), "install the keyboard");
   report_failure(al_install_joystick(), "install the joystick");
   // Kept so that samples are reserved only when audio is present.
   bool audio = al_install_audio();
   report_failure(audio, "install audio; running without sound");
   report_failure(al_init_native_dialog_addon(), "start the native dialog add-on");
   report_failure(al_init_primitives_addon(), "start the primitives add-on");
   bool images = al_init_image_addon();
   report_failure(images, "start the image add-on");
   // The JPEG loader is registered only once the image add-on is up.
   if (images) report_failure(register_jpeg_loader(), "register the JPEG loader");
   report_failure(al_init_font_addon(), "start the font add-on");
   report_failure(al_init_ttf_addon(), "start the ttf add-on");
   report_failure(al_init_acodec_addon(), "start the acodec add-on");

   // Without an audio device there is no mixer to reserve samples on.
   if (audio) report_failure(al_reserve_samples(32), "reserve samples");

   // Relative file names are read from the resources folder from here on; the path object is freed
   // after use.
   ALLEGRO_PATH *resources = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
   if (resources)
   {
      report_failure(al_change_directory(al_path_cstr(resources, ALLEGRO_NATIVE_PATH_SEP)),
                     "enter the resources folder");
      al_destroy_path(resources);
   }

   // Seeded once per run with the time in seconds.
   std::srand((unsigned)std::time(nullptr));

   // Ticks every FRAME_DURATION seconds once the loop starts it.
   primary_timer = al_create_timer(FRAME_DURATION);
   report_failure(primary_timer != nullptr, "create the primary timer");

   // Applies to every bitmap created or loaded after this call.
   al_set_new_bitmap_flags(ALLEGRO_MIN_LINEAR | ALLEGRO_MAG_LINEAR | ALLEGRO_MIPMAP
                           | ALLEGRO_FORCE_LOCKING);

#ifndef QUARNISH_NO_DEPTH_REQUEST
   // Defining QUARNISH_NO_DEPTH_REQUEST removes this depth-buffer request.
   al_set_new_display_option(ALLEGRO_DEPTH_SIZE, QUARNISH_DEPTH_BITS, QUARNISH_DEPTH_IMPORTANCE);
#endif
   // Multisampling is only suggested, so display creation does not fail without it.
   al_set_new_display_option(ALLEGRO_SAMPLE_BUFFERS, 2, ALLEGRO_SUGGEST);
   al_set_new_display_option(ALLEGRO_SAMPLES, 4, ALLEGRO_SUGGEST);

   event_queue = al_create_event_queue();
   report_failure(event_queue != nullptr, "create the event queue");
   // Each source is registered only when its subsystem is installed.
   if (al_is_keyboard_installed()) register_source(al_get_keyboard_event_source());
   if (al_is_mouse_installed()) register_source(al_get_mouse_event_source());
   if (al_is_joystick_installed()) register_source(al_get_joystick_event_source());
   if (primary_timer) register_source(al_get_timer_event_source(primary_timer));
   if (al_is_native_dialog_addon_initialized())
      register_source(al_get_default_menu_event_source());

   primary_joystick = first_joystick();
   initialized = true;
   return true;
}

static void drop_queued_ticks(ALLEGRO_EVENT_SOURCE *timer)
{
   if (!event_queue) return;
   // Stops at the first event that is not a tick of this timer. For a queue of tick, tick, key,
   // tick, handling the first tick drops the second and keeps the last.
   while (al_peek_next_event(event_queue, &next_event)
          && next_event.type == ALLEGRO_EVENT_TIMER
          && next_event.any.source == timer)
      al_drop_next_event(event_queue);
}

void process_event(const ALLEGRO_EVENT &event)
{
   // The copy is static, so current_event stays valid after the caller's event is gone, until the
   // next event replaces it.
   this_event = event;
   current_event = &this_event;
   time_now = this_event.any.timestamp;
   // Hooks may send events of their own; keep what the type table needs.
   ALLEGRO_EVENT_TYPE type = this_event.type;
   ALLEGRO_EVENT_SOURCE *source = this_event.any.source;

   // Every event first goes to dispatch_any_event, then to the dispatcher for its type.
   Screen::dispatch_any_event(&this_event);

   switch (type)
   {
   case ALLEGRO_EVENT_JOYSTICK_AXIS: Screen::dispatch_joy_axis(); break;
   case ALLEGRO_EVENT_JOYSTICK_BUTTON_DOWN: Screen::dispatch_joy_button_down(); break;
   case ALLEGRO_EVENT_JOYSTICK_BUTTON_UP: Screen::dispatch_joy_button_up(); break;
   case ALLEGRO_EVENT_JOYSTICK_CONFIGURATION:
      std::printf("a joystick was added/removed\n");
      // After reconfiguring, the first joystick is picked again, and can become null.
      if (al_is_joystick_installed()) al_reconfigure_joysticks();
      primary_joystick = first_joystick();
      break;
   case ALLEGRO_EVENT_KEY_DOWN: Screen::dispatch_key_down(); break;
   case ALLEGRO_EVENT_KEY_CHAR: Screen::dispatch_key_char(); break;
   case ALLEGRO_EVENT_KEY_UP: Screen::dispatch_key_up(); break;
   case ALLEGRO_EVENT_MOUSE_AXES: Screen::dispatch_mouse_axes(); break;
   case ALLEGRO_EVENT_MOUSE_BUTTON_DOWN: Screen::dispatch_mouse_down(); break;
   case ALLEGRO_EVENT_MOUSE_BUTTON_UP: Screen::dispatch_mouse_up(); break;
   case ALLEGRO_EVENT_TIMER:
      // Only the primary timer drives frames; any other timer goes to dispatch_other_timer.
      if (primary_timer && source == al_get_timer_event_source(primary_timer))
         Screen::dispatch_frame();
      else
         Screen::dispatch_other_timer();
      drop_queued_ticks(source);
      break;
   case ALLEGRO_EVENT_DISPLAY_CLOSE:
   {
      // A display event's source is the display itself, which is why the cast finds the window.
      Display *display = Display::find((ALLEGRO_DISPLAY *)source);
      if (display) display->on_close();
      break;
   }
   case ALLEGRO_EVENT_DISPLAY_SWITCH_IN: Screen::dispatch_display_switch_in(); break;
   case ALLEGRO_EVENT_DISPLAY_SWITCH_OUT: Screen::dispatch_display_switch_out(); break;
   case ALLEGRO_EVENT_NATIVE_DIALOG_CLOSE:
      // Any native dialog closing shuts the log window.
      if (log_window) close_log_window();
      break;
   case ALLEGRO_EVENT_MENU_CLICK: Screen::dispatch_menu_click(); break;
   default:
      if (ALLEGRO_EVENT_TYPE_IS_USER(type)) Screen::dispatch_user_event();
      break;
   }
}

void run_event_loop()
{
   // A failed start-up has nothing to wait on.
   if (!event_queue) return;
   if (primary_timer) al_start_timer(primary_timer);

   // Runs while shutdown_program is clear. While no Display exists at all, the loop keeps running
   // even after shutdown_program is set.
   while (!shutdown_program || Display::displays.empty())
   {
      ALLEGRO_EVENT event;
      // Blocks until the next event.
      al_wait_for_event(event_queue, &event);
      process_event(event);
   }
}

static Display *open_display(int w, int h, int display_flags)
{
   // The Display is always made and returned, and it joins Display::displays even when the window
   // failed; callers check al_display.
   Display *display = new Display(w, h, display_flags);
   if (display->al_display)
      register_source(al_get_display_event_source(display->al_display));
   else
      std::printf("[create_display] could not create a %dx%d display\n", w, h);
   return display;
}

static void select_adapter(int adapter)
{
   // -1 keeps the current adapter. Any choice made here also holds for every later display.
   if (adapter == -1) return;
   // Allegro aborts when asked for a window on an adapter that is not there.
   if (adapter < 0 || adapter >= al_get_num_video_adapters())
   {
      std::printf("[create_display] there is no adapter %d; keeping the one set before\n", adapter);
      return;
   }
   al_set_new_display_adapter(adapter);
}

Display *create_display(int w, int h)
{
   // Windowed by default.
   return open_display(w, h, ALLEGRO_WINDOWED);
}

Display *create_display(int w, int h, int display_flags)
{
   return open_display(w, h, display_flags);
}

Display *create_display(int w, int h, int display_flags, int adapter)
{
   select_adapter(adapter);
   return open_display(w, h, display_flags);
}

Display *create_display(int w, int h, bool fullscreen)
{
   return open_display(w, h, fullscreen ? ALLEGRO_FULLSCREEN : ALLEGRO_WINDOWED);
}

Display *create_display(int w, int h, bool fullscreen, int adapter)
{
   select_adapter(adapter);
   // Calls the bool overload, after the adapter has been set.
   return create_display(w, h, fullscreen);
}

Display *create_display(int screen_mode)
{
   // Mode 0 and unknown modes give a 1024x768 display with flags 0.
   int w = 1024, h = 768, flags = 0;
   switch (screen_mode)
   {
   case 1: w = 1280; h = 800; break;
   case 2: w = 1440; h = 900; break;
   case 3: w = 1920; h = 1080; break;
   case 4: w = 1280; h = 720; break;
   case 5:
   {
      // Starts as 1024x768, so that size is used if the query does not fill it in.
      ALLEGRO_MONITOR_INFO monitor_info = {0, 0, 1024, 768};
      al_get_monitor_info(0, &monitor_info);
      w = monitor_info.x2 - monitor_info.x1;
      h = monitor_info.y2 - monitor_info.y1;
      flags = ALLEGRO_FULLSCREEN;
      break;
   }
   default: break;
   }
   // Screen-mode displays always go on adapter 0.
   select_adapter(0);
   return open_display(w, h, flags);
}

void open_log_window()
{
   // Only one log window exists at a time.
   if (log_window) return;
   log_window = al_open_native_text_log("Log", ALLEGRO_TEXTLOG_MONOSPACE);
   // Registering its source lets the loop see the window's close event.
   if (log_window) register_source(al_get_native_text_log_event_source(log_window));
}

void close_log_window()
{
   if (!log_window) return;
   // The source is taken off the queue before the window it belongs to is closed.
   if (event_queue)
      al_unregister_event_source(event_queue, al_get_native_text_log_event_source(log_window));
   // Also shut the window itself, so that the next open makes a fresh one.
   al_close_native_text_log(log_window);
   log_window = nullptr;
}

void log_text(std::string text)
{
   // Passing the text through "%s" prints percent signs literally. Nothing is shown when the log
   // window is closed.
   if (log_window) al_append_native_text_log(log_window, "%s", text.c_str());
}

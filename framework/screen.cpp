/*
 * Keeps every live Screen in one static list and hands each kind of event to all of them in list
 * order. Construction appends, destruction removes, and bring_to_front moves a screen to the end.
 * A screen at the end gets events last and, on its display, draws on top. A frame first runs the
 * screens that have no display. Then, for each opened display, it clears the display, runs only
 * the screens bound to it with that display as target, and flips. Display switches reach unbound
 * screens and the screens of each display, once per display in the list.
 */
#include "screen.h"

#include <algorithm>

#include "display.h"

std::vector<Screen *> Screen::screens;

Screen::Screen(Display *display)
   : display(display)
{
   screens.push_back(this);
}

Screen::~Screen()
{
   // Erase-remove drops every entry equal to this pointer, so a destroyed screen gets no further
   // dispatch.
   screens.erase(std::remove(screens.begin(), screens.end(), this), screens.end());
}

void Screen::bring_to_front(Screen *screen)
{
   if (!screen) return;
   auto it = std::find(screens.begin(), screens.end(), screen);
   // Only the first match is removed before appending, so the screen ends up last even if it was
   // not listed before.
   if (it != screens.end()) screens.erase(it);
   screens.push_back(screen);
}

void Screen::set_display(Display *display)
{
   this->display = display;
}

int Screen::count()
{
   return (int)screens.size();
}

// Walks the list by position and reads its length anew at every step, so a
// screen added by a hook still gets the event (and a pointer kept across a
// hook never dangles when the list grows).
template <class Hook>
static void each_screen(Hook hook)
{
   for (size_t i = 0; i < Screen::screens.size(); i++)
      hook(Screen::screens[i]);
}

void Screen::dispatch_any_event(ALLEGRO_EVENT *ev)
{
   each_screen([ev](Screen *s) { s->on_any_event(ev); });
}

void Screen::dispatch_frame()
{
   // Unbound screens run their frame before any display is cleared, with whatever target is
   // current.
   each_screen([](Screen *s) { if (!s->display) s->on_frame(); });

   for (size_t d = 0; d < Display::displays.size(); d++)
   {
      Display *display = Display::displays[d];
      if (!display->al_display) continue;  // never opened: nothing to draw on

      // The target is set before clearing, so the background colour lands on this display.
      display->set_as_target();
      al_clear_to_color(display->background_color);
      each_screen([display](Screen *s) {
         if (s->display != display) return;
         // Set again for each screen, so every hook draws on this display even if an earlier hook
         // changed the target.
         display->set_as_target();
         s->on_frame();
      });
      // Restored after the last hook so the flip follows with this display as target.
      display->set_as_target();
      display->flip();
   }
}

static void each_screen_per_display(void (Screen::*hook)())
{
   for (size_t d = 0; d < Display::displays.size(); d++)
   {
      Display *display = Display::displays[d];
      each_screen([display, hook](Screen *s) {
         // Unbound screens pass this test for every display, so with two displays they get the
         // hook twice.
         if (!s->display || s->display == display) (s->*hook)();
      });
   }
}

void Screen::dispatch_display_switch_in() { each_screen_per_display(&Screen::on_display_switch_in); }
void Screen::dispatch_display_switch_out() { each_screen_per_display(&Screen::on_display_switch_out); }

void Screen::dispatch_other_timer() { each_screen([](Screen *s) { s->on_other_timer(); }); }
void Screen::dispatch_key_down() { each_screen([](Screen *s) { s->on_key_down(); }); }
void Screen::dispatch_key_up() { each_screen([](Screen *s) { s->on_key_up(); }); }
void Screen::dispatch_key_char() { each_screen([](Screen *s) { s->on_key_char(); }); }
void Screen::dispatch_mouse_axes() { each_screen([](Screen *s) { s->on_mouse_axes(); }); }
void Screen::dispatch_mouse_down() { each_screen([](Screen *s) { s->on_mouse_down(); }); }
void Screen::dispatch_mouse_up() { each_screen([](Screen *s) { s->on_mouse_up(); }); }
void Screen::dispatch_joy_axis() { each_screen([](Screen *s) { s->on_joy_axis(); }); }
void Screen::dispatch_joy_button_down() { each_screen([](Screen *s) { s->on_joy_button_down(); }); }
void Screen::dispatch_joy_button_up() { each_screen([](Screen *s) { s->on_joy_button_up(); }); }
void Screen::dispatch_user_event() { each_screen([](Screen *s) { s->on_user_event(); }); }
void Screen::dispatch_menu_click() { each_screen([](Screen *s) { s->on_menu_click(); }); }

void Screen::dispatch_message(int message, void *data)
{
   each_screen([message, data](Screen *s) { s->on_message(message, data); });
}

void Screen::dispatch_message_b(int message, intptr_t value)
{
   each_screen([message, value](Screen *s) { s->on_message_b(message, value); });
}

void send_screen_message(int message, void *data)
{
   // The broadcast's own display-less screen, made once and kept.
   static Screen *message_screen = nullptr;
   // The first call makes a display-less screen that stays registered. It overrides nothing, and
   // the message itself reaches every screen through dispatch_message.
   if (!message_screen) message_screen = new Screen(nullptr);
   Screen::dispatch_message(message, data);
}

// Everything that receives events. Screens list themselves on construction;
// the list order is both the order events arrive in and the drawing order.
#pragma once

#include <allegro5/allegro.h>

#include <cstdint>
#include <vector>

class Display;

class Screen
{
public:
   static std::vector<Screen *> screens;

   Display *display;  // null for a screen that draws nowhere

   Screen(Display *display = nullptr);
   virtual ~Screen();

   virtual void on_any_event(ALLEGRO_EVENT *ev) {}
   virtual void on_frame() {}
   virtual void on_other_timer() {}
   virtual void on_display_switch_in() {}
   virtual void on_display_switch_out() {}
   virtual void on_mouse_axes() {}
   virtual void on_mouse_down() {}
   virtual void on_mouse_up() {}
   virtual void on_key_down() {}
   virtual void on_key_up() {}
   virtual void on_key_char() {}
   virtual void on_joy_button_down() {}
   virtual void on_joy_button_up() {}
   virtual void on_joy_axis() {}
   virtual void on_user_event() {}
   virtual void on_menu_click() {}
   virtual void on_message_b(int message, intptr_t value) {}
   virtual void on_message(int message, void *data) {}

   static void bring_to_front(Screen *screen);
   void set_display(Display *display);
   static int count();

   static void dispatch_any_event(ALLEGRO_EVENT *ev);
   static void dispatch_frame();
   static void dispatch_other_timer();
   static void dispatch_display_switch_in();
   static void dispatch_display_switch_out();
   static void dispatch_key_down();
   static void dispatch_key_up();
   static void dispatch_key_char();
   static void dispatch_mouse_axes();
   static void dispatch_mouse_down();
   static void dispatch_mouse_up();
   static void dispatch_joy_axis();
   static void dispatch_joy_button_down();
   static void dispatch_joy_button_up();
   static void dispatch_user_event();
   static void dispatch_menu_click();
   static void dispatch_message(int message, void *data);
   static void dispatch_message_b(int message, intptr_t value);
};

// Delivers a message to every screen before returning, also from inside a
// hook. The sender owns the data.
void send_screen_message(int message, void *data);

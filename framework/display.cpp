#include "display.h"

#include "framework.h"
#include "palette.h"

std::vector<Display *> Display::displays;

Display::Display(int w, int h, int display_flags)
   : background_color(color::darkgoldenrod)
   , width(w)
   , height(h)
   , al_display(nullptr)
{
   al_set_new_display_flags(display_flags);
   al_display = al_create_display(w, h);
   displays.push_back(this);
}

void Display::on_close()
{
   shutdown_program = true;
}

Display *Display::find(ALLEGRO_DISPLAY *al_display)
{
   // Windows that never opened all share null; none of them is meant.
   if (!al_display) return nullptr;
   for (Display *display : displays)
      if (display->al_display == al_display) return display;
   return nullptr;
}

int Display::get_width() { return width; }

int Display::get_height() { return height; }

float Display::middle() { return height / 2; }

void Display::set_as_target()
{
   // A window that failed to open has no backbuffer to draw into.
   if (al_display) al_set_target_bitmap(al_get_backbuffer(al_display));
}

void Display::flip()
{
   al_flip_display();
}

void Display::set_background_color(ALLEGRO_COLOR color)
{
   background_color = color;
}

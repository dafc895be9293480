// One window with its background colour and the size asked for.
#pragma once

#include <allegro5/allegro.h>

#include <vector>

class Display
{
public:
   static std::vector<Display *> displays;  // creation order, never shrinks

   ALLEGRO_COLOR background_color;
   int width;
   int height;
   ALLEGRO_DISPLAY *al_display;  // null when the window could not be made

   Display(int w, int h, int display_flags);

   virtual void on_close();

   static Display *find(ALLEGRO_DISPLAY *al_display);

   int get_width();
   int get_height();
   float middle();
   void set_as_target();
   void flip();
   void set_background_color(ALLEGRO_COLOR color);
};

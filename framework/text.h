#pragma once

#include <allegro5/allegro_font.h>

#include <string>

#include "object2d.h"

// One string in one font. With a font, w and h are the string's pixel width
// and the font's line height; without one the size stays as it was.
class Text : public object2d
{
public:
   std::string text;
   ALLEGRO_FONT *font; // not owned: fonts belong to their cache

   Text(std::string text);
   Text();

   Text &set_text(std::string text);
   Text &set_font(ALLEGRO_FONT *font);

   using object2d::color;
   Text &opacity(float opacity) override;
   Text &color(ALLEGRO_COLOR color) override;
   // Opaque named colour.
   Text &color(std::string name);
   Text &scale(float sx, float sy) override;
   Text &scale(float s) override;
   Text &anchor(float ax, float ay) override;
   Text &align(float ax, float ay) override;
   Text &position(float x, float y) override;
   void draw() override;
};

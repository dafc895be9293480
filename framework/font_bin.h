#pragma once

#include <allegro5/allegro_font.h>

#include <string>

#include "bin.h"

// Identifiers are a file name, one blank and a point size: "geekabyte2.ttf 30".
class FontBin : public Bin<ALLEGRO_FONT *>
{
public:
   explicit FontBin(std::string folder);
   ~FontBin() override;

   ALLEGRO_FONT *load_data(std::string full_path) override;
   void destroy_data(ALLEGRO_FONT *font) override;

   // atoi rules: leading white space, optional sign, digits; 0 without any.
   static int string_to_int(std::string text);
};

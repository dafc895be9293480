#include "font_bin.h"

#include <allegro5/allegro_ttf.h>

#include <iostream>

#include "useful.h"

FontBin::FontBin(std::string folder) : Bin<ALLEGRO_FONT *>(folder) {}

FontBin::~FontBin() { clear(); }

ALLEGRO_FONT *FontBin::load_data(std::string full_path)
{
   std::string actual_font_filename = full_path;
   int size = 16;

   // The last blank anywhere in the path splits file from size.
   size_t blank = full_path.rfind(' ');
   if (blank == std::string::npos)
   {
      std::cout << "[FontBin::load_data] font size should be included in the identifier string \"" << full_path
                << "\"." << std::endl;
   }
   else
   {
      actual_font_filename = full_path.substr(0, blank);
      size = string_to_int(full_path.substr(blank));
   }

   return al_load_font(actual_font_filename.c_str(), size, ALLEGRO_TTF_NO_KERNING);
}

void FontBin::destroy_data(ALLEGRO_FONT *font)
{
   if (font) al_destroy_font(font);
}

// Clamped: atoi itself is undefined past the int range.
int FontBin::string_to_int(std::string text) { return parse_int(text.data(), text.data() + text.size()); }

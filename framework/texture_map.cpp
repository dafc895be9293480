#include "texture_map.h"

#include "palette.h"

TextureMap::TextureMap() {}

TextureMap::~TextureMap() {}

bool TextureMap::set(int index, ALLEGRO_BITMAP *bitmap)
{
   for (auto &entry : entries)
      if (entry.first == index)
      {
         entry.second = bitmap;
         return true;
      }
   entries.push_back({index, bitmap});
   return true;
}

ALLEGRO_BITMAP *TextureMap::get(int index)
{
   for (auto &entry : entries)
      if (entry.first == index) return entry.second;
   return nullptr;
}

bool TextureMap::has(int index)
{
   for (auto &entry : entries)
      if (entry.first == index) return true;
   return false;
}

ColorMap::ColorMap() {}

ColorMap::~ColorMap() {}

bool ColorMap::set(int index, ALLEGRO_COLOR color)
{
   for (auto &entry : entries)
      if (entry.first == index)
      {
         entry.second = color;
         return true;
      }
   entries.push_back({index, color});
   return true;
}

ALLEGRO_COLOR ColorMap::get(int index)
{
   for (auto &entry : entries)
      if (entry.first == index) return entry.second;
   return color::white;
}

bool ColorMap::has(int index)
{
   for (auto &entry : entries)
      if (entry.first == index) return true;
   return false;
}

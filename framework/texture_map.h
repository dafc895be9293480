#pragma once

#include <allegro5/allegro.h>

#include <utility>
#include <vector>

// Object index to bitmap, in insertion order. The bitmaps belong to the
// bitmap caches, never to this list.
class TextureMap
{
public:
   std::vector<std::pair<int, ALLEGRO_BITMAP *>> entries;

   TextureMap();
   ~TextureMap();

   // Replaces the value of an existing index, else appends; always true.
   bool set(int index, ALLEGRO_BITMAP *bitmap);
   // Null when the index has no entry.
   ALLEGRO_BITMAP *get(int index);
   bool has(int index);
};

// Object index to tint colour, in insertion order.
class ColorMap
{
public:
   std::vector<std::pair<int, ALLEGRO_COLOR>> entries;

   ColorMap();
   ~ColorMap();

   bool set(int index, ALLEGRO_COLOR color);
   // White when the index has no entry.
   ALLEGRO_COLOR get(int index);
   bool has(int index);
};

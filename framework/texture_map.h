#pragma once

#include <allegro5/allegro.h>

#include <utility>
#include <vector>

// Object index to a value, in insertion order; lookups search from the front.
// An index with no entry gives the value type's fallback.
template <typename T>
class IndexMap
{
public:
   std::vector<std::pair<int, T>> entries;

   // Replaces the value of an existing index, else appends; always true.
   bool set(int index, T value);
   // The fallback when the index has no entry.
   T get(int index);
   bool has(int index);

private:
   static T fallback();
};

// Object index to bitmap; null when absent. The bitmaps belong to the bitmap
// caches, never to this list.
using TextureMap = IndexMap<ALLEGRO_BITMAP *>;

// Object index to tint colour; white when absent.
using ColorMap = IndexMap<ALLEGRO_COLOR>;

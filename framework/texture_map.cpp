/*
 * Implements the index maps as linear scans over a vector of pairs, with a per-type fallback for
 * absent indices. Only the two types instantiated at the end can be used from other files.
 */
#include "texture_map.h"

#include "palette.h"

template <typename T>
bool IndexMap<T>::set(int index, T value)
{
   // Each call scans all entries; the first pair with a matching index is the one updated.
   for (auto &entry : entries)
      if (entry.first == index)
      {
         entry.second = value;
         return true;
      }
   entries.push_back({index, value});
   return true;
}

template <typename T>
T IndexMap<T>::get(int index)
{
   for (auto &entry : entries)
      if (entry.first == index) return entry.second;
   // Lookups scan from the front and the first match wins; with no match the type's fallback is
   // returned.
   return fallback();
}

template <typename T>
bool IndexMap<T>::has(int index)
{
   for (auto &entry : entries)
      if (entry.first == index) return true;
   return false;
}

template <>
ALLEGRO_BITMAP *IndexMap<ALLEGRO_BITMAP *>::fallback()
{
   return nullptr;
}

template <>
ALLEGRO_COLOR IndexMap<ALLEGRO_COLOR>::fallback()
{
   return color::white;
}

// The only two lists the models are drawn with.
template class IndexMap<ALLEGRO_BITMAP *>;
template class IndexMap<ALLEGRO_COLOR>;

#pragma once

#include <cstdint>

// A 64-bit flag word; every operation takes a mask.
class BitFlags
{
public:
   uint64_t flags;

   BitFlags(uint64_t initial = 0) : flags(initial) {}

   bool has(uint64_t mask) const { return (flags & mask) == mask; }
   void set(uint64_t mask) { flags |= mask; }
   void unset(uint64_t mask) { flags &= ~mask; }
   bool toggle(uint64_t mask)
   {
      if (has(mask)) unset(mask);
      else set(mask);
      return has(mask);
   }
   void clear() { flags = 0; }
};

#include "locators.h"

#include <cstdio>
#include <string>

// A locator file: a 10 by 10 plane (its name says so), then the cherries,
// each a small flat square centred on its heart's place.
static ObjMesh locators(const std::vector<v3> &hearts)
{
   ObjMesh m;
   m.begin_object("Plane");
   m.floor_with_holes(-5, -5, 5, 5, 0, {}, 10);
   for (size_t i = 0; i < hearts.size(); i++)
   {
      char suffix[16] = "";
      if (i > 0) std::snprintf(suffix, sizeof suffix, ".%03d", (int)i);
      m.begin_object(std::string("cherry") + suffix);
      v3 h = hearts[i];
      m.floor_with_holes(h.x - 0.25f, h.z - 0.25f, h.x + 0.25f, h.z + 0.25f, h.y, {}, 1);
   }
   return m;
}

ObjMesh make_locators_for_sand_box_and_customize()
{
   // A heart's box reaches one unit up and down from its centre: at y = 0 a
   // player on the Sand Box floor (-1) and one on the dressing room's (0)
   // both touch it.
   return locators({{-6, 0, -8}, {6, 0, -10}, {-3, 0, -13}});
}

ObjMesh make_locators_for_bouncy_trouncy()
{
   // One on the ground, one on the ledge, one on the walkway, one at the top.
   return locators({{-30, 0.5f, -10}, {-73, 16, 4}, {-20, 19.5f, 18.5f}, {-100, 99.9f, -40}});
}

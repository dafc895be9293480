/*
 * Checks that the color:: palette constants match what Allegro gives for the same colour by name
 * or by components. A stringizing macro builds a table that pairs each colour's name with the
 * address of its constant. One loop can then compare every constant with al_color_name of that
 * name and print both values when they differ. Further tests check four things: only purwablue is
 * unknown to the lookup, the three component constants match al_map_rgba_f, all 144 constants are
 * separate objects, and values copied during static initialisation are already complete.
 */
#include <allegro5/allegro.h>
#include <allegro5/allegro_color.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "palette.h"

// Read during static initialisation, before main and before Allegro is up:
// the palette must already hold its values here.
static const ALLEGRO_COLOR early_firebrick = color::firebrick;
// A constant built from components is captured as well as a named one, so both kinds are checked
// before main.
static const ALLEGRO_COLOR early_transparent = color::transparent;

namespace
{
// Holds an address rather than a copy so that the distinctness test can compare object identities.
struct NamedConstant
{
   const char *name;
   const ALLEGRO_COLOR *constant;
};

// NAMED(firebrick) expands to {"firebrick", &color::firebrick}, so a name and its constant can
// never drift apart.
#define NAMED(n) {#n, &color::n}

// In build order.
const NamedConstant named_constants[] = {
   NAMED(aliceblue),
   NAMED(antiquewhite),
   NAMED(aqua),
   NAMED(aquamarine),
   NAMED(azure),
   NAMED(beige),
   NAMED(bisque),
   NAMED(black),
   NAMED(blanchedalmond),
   NAMED(blue),
   NAMED(blueviolet),
   NAMED(brown),
   NAMED(burlywood),
   NAMED(cadetblue),
   NAMED(chartreuse),
   NAMED(chocolate),
   NAMED(coral),
   NAMED(cornflowerblue),
   NAMED(cornsilk),
   NAMED(crimson),
   NAMED(cyan),
   NAMED(darkblue),
   NAMED(darkcyan),
   NAMED(darkgoldenrod),
   NAMED(darkgray),
   NAMED(darkgreen),
   NAMED(darkkhaki),
   NAMED(darkmagenta),
   NAMED(darkolivegreen),
   NAMED(darkorange),
   NAMED(darkorchid),
   NAMED(darkred),
   NAMED(darksalmon),
   NAMED(darkseagreen),
   NAMED(darkslateblue),
   NAMED(darkslategray),
   NAMED(darkturquoise),
   NAMED(darkviolet),
   NAMED(deeppink),
   NAMED(deepskyblue),
   NAMED(dimgray),
   NAMED(dodgerblue),
   NAMED(firebrick),
   NAMED(floralwhite),
   NAMED(forestgreen),
   NAMED(fuchsia),
   NAMED(gainsboro),
   NAMED(ghostwhite),
   NAMED(goldenrod),
   NAMED(gold),
   NAMED(gray),
   NAMED(green),
   NAMED(greenyellow),
   NAMED(honeydew),
   NAMED(hotpink),
   NAMED(indianred),
   NAMED(indigo),
   NAMED(ivory),
   NAMED(khaki),
   NAMED(lavenderblush),
   NAMED(lavender),
   NAMED(lawngreen),
   NAMED(lemonchiffon),
   NAMED(lightblue),
   NAMED(lightcoral),
   NAMED(lightcyan),
   NAMED(lightgoldenrodyellow),
   NAMED(lightgreen),
   NAMED(lightgrey),
   NAMED(lightpink),
   NAMED(lightsalmon),
   NAMED(lightseagreen),
   NAMED(lightskyblue),
   NAMED(lightslategray),
   NAMED(lightsteelblue),
   NAMED(lightyellow),
   NAMED(lime),
   NAMED(limegreen),
   NAMED(linen),
   NAMED(magenta),
   NAMED(maroon),
   NAMED(mediumaquamarine),
   NAMED(mediumblue),
   NAMED(mediumorchid),
   NAMED(mediumpurple),
   NAMED(mediumseagreen),
   NAMED(mediumslateblue),
   NAMED(mediumspringgreen),
   NAMED(mediumturquoise),
   NAMED(mediumvioletred),
   NAMED(midnightblue),
   NAMED(mintcream),
   NAMED(mistyrose),
   NAMED(moccasin),
   NAMED(navajowhite),
   NAMED(navy),
   NAMED(oldlace),
   NAMED(olive),
   NAMED(olivedrab),
   NAMED(orange),
   NAMED(orangered),
   NAMED(orchid),
   NAMED(palegoldenrod),
   NAMED(palegreen),
   NAMED(paleturquoise),
   NAMED(palevioletred),
   NAMED(papayawhip),
   NAMED(peachpuff),
   NAMED(peru),
   NAMED(pink),
   NAMED(plum),
   NAMED(powderblue),
   NAMED(purple),
   NAMED(purwablue),
   NAMED(red),
   NAMED(rosybrown),
   NAMED(royalblue),
   NAMED(saddlebrown),
   NAMED(salmon),
   NAMED(sandybrown),
   NAMED(seagreen),
   NAMED(seashell),
   NAMED(sienna),
   NAMED(silver),
   NAMED(skyblue),
   NAMED(slateblue),
   NAMED(slategray),
   NAMED(snow),
   NAMED(springgreen),
   NAMED(steelblue),
   NAMED(tan),
   NAMED(teal),
   NAMED(thistle),
   NAMED(tomato),
   NAMED(turquoise),
   NAMED(violet),
   NAMED(wheat),
   NAMED(white),
   NAMED(whitesmoke),
   NAMED(yellow),
   NAMED(yellowgreen),
};

#undef NAMED

// Compares all four channels exactly, with no tolerance, so a constant must hold the very floats
// the lookup produces.
bool same(ALLEGRO_COLOR a, ALLEGRO_COLOR b)
{
   return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Renders the channels with std::to_string, at six decimals, only for failure messages.
std::string text(ALLEGRO_COLOR c)
{
   return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b)
          + ", " + std::to_string(c.a) + ")";
}
}

TEST(Palette, EveryNamedConstantHoldsWhatTheNameLookupGives)
{
   // Pins the table at 141 entries, so a dropped or added colour fails here before any comparison.
   ASSERT_EQ(std::size(named_constants), 141u);
   for (const NamedConstant &entry : named_constants)
   {
      ALLEGRO_COLOR looked_up = al_color_name(entry.name);
      EXPECT_TRUE(same(*entry.constant, looked_up))
         << entry.name << ": palette " << text(*entry.constant) << ", lookup " << text(looked_up);
   }
}

TEST(Palette, EveryNameButPurwablueIsKnownToTheLookup)
{
   // A misspelt name would silently come out black; only "purwablue" is
   // missing from this Allegro's table, and the lookup gives black for it.
   for (const NamedConstant &entry : named_constants)
   {
      float r, g, b;
      // al_color_name_to_rgb returns false for a name it does not know; every name but purwablue
      // is expected to return true.
      bool known = al_color_name_to_rgb(entry.name, &r, &g, &b);
      EXPECT_EQ(known, std::strcmp(entry.name, "purwablue") != 0) << entry.name;
   }
   // The purwablue constant must equal opaque black, the same value an unknown name yields from
   // the lookup.
   EXPECT_TRUE(same(color::purwablue, al_map_rgba_f(0, 0, 0, 1)));
}

TEST(Palette, ComponentConstantsAreBuiltFromTheirComponents)
{
   struct Case
   {
      const char *name;
      ALLEGRO_COLOR constant;
      float r, g, b, a;
   } cases[] = {
      {"opaque_black", color::opaque_black, 0, 0, 0, 1},
      {"opaque_magenta", color::opaque_magenta, 1, 0, 1, 1},
      {"transparent", color::transparent, 0, 0, 0, 0},
   };
   // Each case is compared with al_map_rgba_f of its listed floats, e.g. opaque_magenta against
   // (1, 0, 1, 1).
   for (const Case &c : cases)
      EXPECT_TRUE(same(c.constant, al_map_rgba_f(c.r, c.g, c.b, c.a)))
         << c.name << " is " << text(c.constant);
}

TEST(Palette, AllConstantsAreDistinctObjects)
{
   std::set<const ALLEGRO_COLOR *> objects = {&color::opaque_black, &color::opaque_magenta,
                                              &color::transparent};
   for (const NamedConstant &entry : named_constants) objects.insert(entry.constant);
   // 141 named constants plus 3 component constants give 144 addresses; two names sharing one
   // object would lower the count.
   EXPECT_EQ(objects.size(), 144u);
   // Same colour, still two constants.
   EXPECT_NE(&color::aqua, &color::cyan);
   // Aqua and cyan hold equal values yet are different objects, so the set counts addresses, not
   // colours.
   EXPECT_TRUE(same(color::aqua, color::cyan));
}

TEST(Palette, IsCompleteBeforeMainAndWithoutAnInstalledSystem)
{
   // Confirms that no system was started before this test, so the captured values cannot have come
   // from a later set-up.
   ASSERT_FALSE(al_is_system_installed());
   EXPECT_TRUE(same(early_firebrick, al_color_name("firebrick")));
   EXPECT_TRUE(same(early_transparent, al_map_rgba_f(0, 0, 0, 0)));
}

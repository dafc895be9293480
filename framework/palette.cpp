/*
 * Defines the colour namespace: ALLEGRO_COLOR constants, three given as float channels and the
 * rest as byte triples scaled to 0 to 1. The two helpers sit in an unnamed namespace, so they are
 * private to this file. Being constexpr, they fix every constant at compile time with no call into
 * Allegro.
 */
#include "palette.h"

// The values are compiled in rather than looked up at start-up, so that a
// static object elsewhere that reads a colour never sees it unset; they are
// exactly what al_map_rgba_f and al_color_name give (the tests check every
// one against the lookup). "purwablue" is unknown to this Allegro's name
// table, and the lookup gives opaque black for it.

namespace
{
// Aggregate initialisation fills the struct in its r, g, b, a order.
constexpr ALLEGRO_COLOR rgba_f(float r, float g, float b, float a)
{
   return ALLEGRO_COLOR{r, g, b, a};
}

// What the name lookup gives: each byte of the name table divided by 255.
constexpr ALLEGRO_COLOR named(int r, int g, int b)
{
   // The int is divided by a float, so the division is done in float. Example: 128 gives 128 /
   // 255.0f, about 0.50196 rather than 0.5, while 255 gives exactly 1.0f. Alpha is fixed at 1.
   // Every byte below lies in 0 to 255, so every channel stays in 0 to 1.
   return ALLEGRO_COLOR{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}
}

namespace color
{
// Equal channel by channel to black and purwablue, since 0 / 255.0f is 0.
constexpr ALLEGRO_COLOR opaque_black = rgba_f(0, 0, 0, 1);
// Equal to magenta and fuchsia below, because 255 / 255.0f is exactly 1.0f.
constexpr ALLEGRO_COLOR opaque_magenta = rgba_f(1, 0, 1, 1);
// The only constant here whose alpha is below 1.
constexpr ALLEGRO_COLOR transparent = rgba_f(0, 0, 0, 0);

// Names run in alphabetical order, except that gold follows goldenrod and lavender follows
// lavenderblush; nothing here depends on the order.
constexpr ALLEGRO_COLOR aliceblue = named(240, 248, 255);
constexpr ALLEGRO_COLOR antiquewhite = named(250, 235, 215);
// aqua and cyan hold the same three bytes, so they compare equal channel by channel; so do fuchsia
// and magenta.
constexpr ALLEGRO_COLOR aqua = named(0, 255, 255);
constexpr ALLEGRO_COLOR aquamarine = named(127, 255, 212);
constexpr ALLEGRO_COLOR azure = named(240, 255, 255);
constexpr ALLEGRO_COLOR beige = named(245, 245, 220);
constexpr ALLEGRO_COLOR bisque = named(255, 228, 196);
constexpr ALLEGRO_COLOR black = named(0, 0, 0);
constexpr ALLEGRO_COLOR blanchedalmond = named(255, 235, 205);
constexpr ALLEGRO_COLOR blue = named(0, 0, 255);
constexpr ALLEGRO_COLOR blueviolet = named(138, 43, 226);
constexpr ALLEGRO_COLOR brown = named(165, 42, 42);
constexpr ALLEGRO_COLOR burlywood = named(222, 184, 135);
constexpr ALLEGRO_COLOR cadetblue = named(95, 158, 160);
constexpr ALLEGRO_COLOR chartreuse = named(127, 255, 0);
constexpr ALLEGRO_COLOR chocolate = named(210, 105, 30);
constexpr ALLEGRO_COLOR coral = named(255, 127, 80);
constexpr ALLEGRO_COLOR cornflowerblue = named(100, 149, 237);
constexpr ALLEGRO_COLOR cornsilk = named(255, 248, 220);
constexpr ALLEGRO_COLOR crimson = named(220, 20, 60);
constexpr ALLEGRO_COLOR cyan = named(0, 255, 255);
constexpr ALLEGRO_COLOR darkblue = named(0, 0, 139);
constexpr ALLEGRO_COLOR darkcyan = named(0, 139, 139);
constexpr ALLEGRO_COLOR darkgoldenrod = named(184, 134, 11);
// darkgray is lighter than gray: 169 / 255 is about 0.663, against about 0.502 for gray's 128.
constexpr ALLEGRO_COLOR darkgray = named(169, 169, 169);
constexpr ALLEGRO_COLOR darkgreen = named(0, 100, 0);
constexpr ALLEGRO_COLOR darkkhaki = named(189, 183, 107);
constexpr ALLEGRO_COLOR darkmagenta = named(139, 0, 139);
constexpr ALLEGRO_COLOR darkolivegreen = named(85, 107, 47);
constexpr ALLEGRO_COLOR darkorange = named(255, 140, 0);
constexpr ALLEGRO_COLOR darkorchid = named(153, 50, 204);
constexpr ALLEGRO_COLOR darkred = named(139, 0, 0);
constexpr ALLEGRO_COLOR darksalmon = named(233, 150, 122);
constexpr ALLEGRO_COLOR darkseagreen = named(143, 188, 143);
constexpr ALLEGRO_COLOR darkslateblue = named(72, 61, 139);
constexpr ALLEGRO_COLOR darkslategray = named(47, 79, 79);
constexpr ALLEGRO_COLOR darkturquoise = named(0, 206, 209);
constexpr ALLEGRO_COLOR darkviolet = named(148, 0, 211);
constexpr ALLEGRO_COLOR deeppink = named(255, 20, 147);
constexpr ALLEGRO_COLOR deepskyblue = named(0, 191, 255);
constexpr ALLEGRO_COLOR dimgray = named(105, 105, 105);
constexpr ALLEGRO_COLOR dodgerblue = named(30, 144, 255);
constexpr ALLEGRO_COLOR firebrick = named(178, 34, 34);
constexpr ALLEGRO_COLOR floralwhite = named(255, 250, 240);
constexpr ALLEGRO_COLOR forestgreen = named(34, 139, 34);
constexpr ALLEGRO_COLOR fuchsia = named(255, 0, 255);
constexpr ALLEGRO_COLOR gainsboro = named(220, 220, 220);
constexpr ALLEGRO_COLOR ghostwhite = named(248, 248, 255);
constexpr ALLEGRO_COLOR goldenrod = named(218, 165, 32);
constexpr ALLEGRO_COLOR gold = named(255, 215, 0);
constexpr ALLEGRO_COLOR gray = named(128, 128, 128);
// The middle channel is 128, not 255; the full-intensity green in this set is lime.
constexpr ALLEGRO_COLOR green = named(0, 128, 0);
constexpr ALLEGRO_COLOR greenyellow = named(173, 255, 47);
constexpr ALLEGRO_COLOR honeydew = named(240, 255, 240);
constexpr ALLEGRO_COLOR hotpink = named(255, 105, 180);
constexpr ALLEGRO_COLOR indianred = named(205, 92, 92);
constexpr ALLEGRO_COLOR indigo = named(75, 0, 130);
constexpr ALLEGRO_COLOR ivory = named(255, 255, 240);
constexpr ALLEGRO_COLOR khaki = named(240, 230, 140);
constexpr ALLEGRO_COLOR lavenderblush = named(255, 240, 245);
constexpr ALLEGRO_COLOR lavender = named(230, 230, 250);
constexpr ALLEGRO_COLOR lawngreen = named(124, 252, 0);
constexpr ALLEGRO_COLOR lemonchiffon = named(255, 250, 205);
constexpr ALLEGRO_COLOR lightblue = named(173, 216, 230);
constexpr ALLEGRO_COLOR lightcoral = named(240, 128, 128);
constexpr ALLEGRO_COLOR lightcyan = named(224, 255, 255);
constexpr ALLEGRO_COLOR lightgoldenrodyellow = named(250, 250, 210);
constexpr ALLEGRO_COLOR lightgreen = named(144, 238, 144);
// Spelled with -grey, unlike gray, darkgray, dimgray and the slate grays, so code must use this
// exact identifier.
constexpr ALLEGRO_COLOR lightgrey = named(211, 211, 211);
constexpr ALLEGRO_COLOR lightpink = named(255, 182, 193);
constexpr ALLEGRO_COLOR lightsalmon = named(255, 160, 122);
constexpr ALLEGRO_COLOR lightseagreen = named(32, 178, 170);
constexpr ALLEGRO_COLOR lightskyblue = named(135, 206, 250);
constexpr ALLEGRO_COLOR lightslategray = named(119, 136, 153);
constexpr ALLEGRO_COLOR lightsteelblue = named(176, 196, 222);
constexpr ALLEGRO_COLOR lightyellow = named(255, 255, 224);
constexpr ALLEGRO_COLOR lime = named(0, 255, 0);
constexpr ALLEGRO_COLOR limegreen = named(50, 205, 50);
constexpr ALLEGRO_COLOR linen = named(250, 240, 230);
constexpr ALLEGRO_COLOR magenta = named(255, 0, 255);
constexpr ALLEGRO_COLOR maroon = named(128, 0, 0);
constexpr ALLEGRO_COLOR mediumaquamarine = named(102, 205, 170);
constexpr ALLEGRO_COLOR mediumblue = named(0, 0, 205);
constexpr ALLEGRO_COLOR mediumorchid = named(186, 85, 211);
constexpr ALLEGRO_COLOR mediumpurple = named(147, 112, 219);
constexpr ALLEGRO_COLOR mediumseagreen = named(60, 179, 113);
constexpr ALLEGRO_COLOR mediumslateblue = named(123, 104, 238);
constexpr ALLEGRO_COLOR mediumspringgreen = named(0, 250, 154);
constexpr ALLEGRO_COLOR mediumturquoise = named(72, 209, 204);
constexpr ALLEGRO_COLOR mediumvioletred = named(199, 21, 133);
constexpr ALLEGRO_COLOR midnightblue = named(25, 25, 112);
constexpr ALLEGRO_COLOR mintcream = named(245, 255, 250);
constexpr ALLEGRO_COLOR mistyrose = named(255, 228, 225);
constexpr ALLEGRO_COLOR moccasin = named(255, 228, 181);
constexpr ALLEGRO_COLOR navajowhite = named(255, 222, 173);
constexpr ALLEGRO_COLOR navy = named(0, 0, 128);
constexpr ALLEGRO_COLOR oldlace = named(253, 245, 230);
constexpr ALLEGRO_COLOR olive = named(128, 128, 0);
constexpr ALLEGRO_COLOR olivedrab = named(107, 142, 35);
constexpr ALLEGRO_COLOR orange = named(255, 165, 0);
constexpr ALLEGRO_COLOR orangered = named(255, 69, 0);
constexpr ALLEGRO_COLOR orchid = named(218, 112, 214);
constexpr ALLEGRO_COLOR palegoldenrod = named(238, 232, 170);
constexpr ALLEGRO_COLOR palegreen = named(152, 251, 152);
constexpr ALLEGRO_COLOR paleturquoise = named(175, 238, 238);
constexpr ALLEGRO_COLOR palevioletred = named(219, 112, 147);
constexpr ALLEGRO_COLOR papayawhip = named(255, 239, 213);
constexpr ALLEGRO_COLOR peachpuff = named(255, 218, 185);
constexpr ALLEGRO_COLOR peru = named(205, 133, 63);
constexpr ALLEGRO_COLOR pink = named(255, 192, 203);
constexpr ALLEGRO_COLOR plum = named(221, 160, 221);
constexpr ALLEGRO_COLOR powderblue = named(176, 224, 230);
constexpr ALLEGRO_COLOR purple = named(128, 0, 128);
// Equal field for field to black, so the two cannot be told apart by value.
constexpr ALLEGRO_COLOR purwablue = named(0, 0, 0);
constexpr ALLEGRO_COLOR red = named(255, 0, 0);
constexpr ALLEGRO_COLOR rosybrown = named(188, 143, 143);
constexpr ALLEGRO_COLOR royalblue = named(65, 105, 225);
constexpr ALLEGRO_COLOR saddlebrown = named(139, 69, 19);
constexpr ALLEGRO_COLOR salmon = named(250, 128, 114);
constexpr ALLEGRO_COLOR sandybrown = named(244, 164, 96);
constexpr ALLEGRO_COLOR seagreen = named(46, 139, 87);
constexpr ALLEGRO_COLOR seashell = named(255, 245, 238);
constexpr ALLEGRO_COLOR sienna = named(160, 82, 45);
constexpr ALLEGRO_COLOR silver = named(192, 192, 192);
constexpr ALLEGRO_COLOR skyblue = named(135, 206, 235);
constexpr ALLEGRO_COLOR slateblue = named(106, 90, 205);
constexpr ALLEGRO_COLOR slategray = named(112, 128, 144);
constexpr ALLEGRO_COLOR snow = named(255, 250, 250);
constexpr ALLEGRO_COLOR springgreen = named(0, 255, 127);
constexpr ALLEGRO_COLOR steelblue = named(70, 130, 180);
constexpr ALLEGRO_COLOR tan = named(210, 180, 140);
constexpr ALLEGRO_COLOR teal = named(0, 128, 128);
constexpr ALLEGRO_COLOR thistle = named(216, 191, 216);
constexpr ALLEGRO_COLOR tomato = named(255, 99, 71);
constexpr ALLEGRO_COLOR turquoise = named(64, 224, 208);
constexpr ALLEGRO_COLOR violet = named(238, 130, 238);
constexpr ALLEGRO_COLOR wheat = named(245, 222, 179);
// Equal to al_map_rgba_f(1, 1, 1, 1), the default colour object2d uses.
constexpr ALLEGRO_COLOR white = named(255, 255, 255);
constexpr ALLEGRO_COLOR whitesmoke = named(245, 245, 245);
constexpr ALLEGRO_COLOR yellow = named(255, 255, 0);
constexpr ALLEGRO_COLOR yellowgreen = named(154, 205, 50);
}

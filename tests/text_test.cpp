/*
 * Tests object2d and Text. Without drawing, it covers the pose record made at construction,
 * attributes looked up by name, the colour record made on demand, scaling, chained setters, hit
 * testing and the markup parser. With drawing, the TextDrawing fixture checks pixels on the shared
 * test display using a DejaVu TrueType font. The fixture clears the backbuffer to black under an
 * identity transform. Drawing tests then find the drawn box with ink_box against that black, or
 * sample single pixels with pixel_at.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_color.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_ttf.h>

#include <string>

#include "color.h"
#include "display.h"
#include "ink_box.h"
#include "test_support.h"
#include "text.h"

namespace
{
// A system font path; TextDrawing fails at its font assertion when the file is missing.
const char *font_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A real display with a cleared black backbuffer and a real TrueType font.
class TextDrawing : public ::testing::Test
{
protected:
   Display *display = nullptr;
   ALLEGRO_FONT *font = nullptr;

   void SetUp() override
   {
      display = test_display();
      ASSERT_NE(display, nullptr);
      font = al_load_ttf_font(font_path, 40, 0);
      ASSERT_NE(font, nullptr) << font_path;
      al_set_target_backbuffer(display->al_display);
      // An identity transform keeps drawing coordinates equal to backbuffer pixels, whatever
      // transform an earlier test left in use.
      al_identity_transform(&identity);
      al_use_transform(&identity);
      // Black is the background that ink_box is given through the black member.
      al_clear_to_color(al_map_rgb(0, 0, 0));
   }
   void TearDown() override
   {
      if (font) al_destroy_font(font);
   }

   ALLEGRO_TRANSFORM identity;
   const ALLEGRO_COLOR black = al_map_rgb(0, 0, 0);
};
} // namespace

TEST(Text, SizeComesFromTheFontOnceSet)
{
   ASSERT_TRUE(start_framework());
   ALLEGRO_FONT *font = al_load_ttf_font(font_path, 30, 0);
   ASSERT_NE(font, nullptr);

   Text text("Hello");
   // Without a font the size stays at the default of 200 by 30.
   EXPECT_EQ(*text.w, 200.0f);
   EXPECT_EQ(*text.h, 30.0f);
   text.set_text("Hello, longer"); // no font: size unchanged
   EXPECT_EQ(*text.w, 200.0f);

   // Setting a font measures the current text: its width and the font's line height.
   text.set_font(font);
   EXPECT_EQ(*text.w, (float)al_get_text_width(font, "Hello, longer"));
   EXPECT_EQ(*text.h, (float)al_get_font_line_height(font));

   text.set_text("Hi");
   EXPECT_EQ(*text.w, (float)al_get_text_width(font, "Hi"));

   // The same string or font again changes nothing, even a size set by hand.
   *text.w = 1.0f;
   // Only a new string or font measures again, so this leaves the hand-set width in place.
   text.set_text("Hi");
   text.set_font(font);
   EXPECT_EQ(*text.w, 1.0f);

   Text empty;
   EXPECT_EQ(empty.text, "");
   empty.set_font(font);
   // An empty string measures 0 wide.
   EXPECT_EQ(*empty.w, 0.0f);
   al_destroy_font(font);
}

TEST(Object2d, ConstructionMovesTheRectangleIntoThePose)
{
   object2d o(10, 20, 30, 40);
   ASSERT_NE(o.pose, nullptr);
   // The x and h members point into the pose, so both names reach the same storage.
   EXPECT_EQ(o.x, &o.pose->x);
   EXPECT_EQ(o.h, &o.pose->h);
   EXPECT_EQ(o.pose->x, 10.0f);
   EXPECT_EQ(o.pose->y, 20.0f);
   EXPECT_EQ(o.pose->w, 30.0f);
   EXPECT_EQ(o.pose->h, 40.0f);
   EXPECT_EQ(o.pose->align_x, 0.0f);
   EXPECT_EQ(o.pose->align_y, 0.0f);
   EXPECT_EQ(o.pose->scale_x, 1.0f);
   EXPECT_EQ(o.color_attr, nullptr);
   // Without a colour record the opacity reads as 1.
   EXPECT_EQ(o.get_opacity(), 1.0f);
   // The right edge is x plus w (10 + 30 = 40) and the bottom is y plus h (20 + 40 = 60). The
   // centre is 10 + 15 = 25 and 20 + 20 = 40.
   EXPECT_EQ(o.get_right(), 40.0f);
   EXPECT_EQ(o.get_bottom(), 60.0f);
   EXPECT_EQ(o.get_center_x(), 25.0f);
   EXPECT_EQ(o.get_center_y(), 40.0f);

   pose2d *pose = o.pose;
   o.place(); // a second place keeps the same record
   EXPECT_EQ(o.pose, pose);
}

TEST(Object2d, AttributesByNameInPlace)
{
   object2d o(1, 2, 3, 4);
   struct Case
   {
      const char *name;
      float *expected;
   };
   // The pose exists already; the colour record is made by the first colour name.
   float *opacity = o.get_attribute("opacity");
   ASSERT_NE(o.color_attr, nullptr);
   // Names match exactly and case-sensitively. "Scale_x", an empty name, a trailing blank and "z"
   // all give the object's dummy_attribute.
   const Case cases[] = {
      {"scale_x", &o.pose->scale_x},   {"scale_y", &o.pose->scale_y},   {"align_x", &o.pose->align_x},
      {"align_y", &o.pose->align_y},   {"anchor_x", &o.pose->anchor_x}, {"anchor_y", &o.pose->anchor_y},
      {"rotation", &o.pose->rotation}, {"x", &o.pose->x},               {"y", &o.pose->y},
      {"w", &o.pose->w},               {"h", &o.pose->h},               {"opacity", &o.color_attr->opacity},
      {"r", &o.color_attr->color.r},   {"g", &o.color_attr->color.g},   {"b", &o.color_attr->color.b},
      {"a", &o.color_attr->color.a},   {"Scale_x", &o.dummy_attribute}, {"", &o.dummy_attribute},
      {"opacity ", &o.dummy_attribute}, {"z", &o.dummy_attribute},
   };
   EXPECT_EQ(opacity, &o.color_attr->opacity);
   for (const Case &c : cases) EXPECT_EQ(o.get_attribute(c.name), c.expected) << c.name;

   *o.get_attribute("x") = 99.0f;
   // A write through the returned pointer changes the pose directly, while opacity stays at its
   // default.
   EXPECT_EQ(o.get_x(), 99.0f);
   EXPECT_EQ(o.get_opacity(), 1.0f);
}

TEST(Object2d, ColourNamesMakeTheRecord)
{
   // Any one colour name on its own makes the colour record.
   for (const char *name : {"opacity", "r", "g", "b", "a"})
   {
      object2d o(0, 0, 1, 1);
      o.get_attribute(name);
      EXPECT_NE(o.color_attr, nullptr) << name;
   }
   object2d o(0, 0, 1, 1);
   o.get_attribute("x");
   o.get_attribute("nonsense");
   // Pose names and unknown names leave the colour record unmade.
   EXPECT_EQ(o.color_attr, nullptr);
}

TEST(Object2d, ScalingToSizes)
{
   object2d o(0, 0, 200, 50);
   // For a 200 by 50 object, fitting into 100 by 100 takes the smaller ratio, min(0.5, 2) = 0.5,
   // on both axes. stretch_to and scale_to set each axis on its own, and the width or height
   // variants apply one ratio to both: 150 / 50 = 3.
   o.scale_to_fit(100, 100);
   EXPECT_FLOAT_EQ(o.get_scale_x(), 0.5f);
   EXPECT_FLOAT_EQ(o.get_scale_y(), 0.5f);
   o.stretch_to(100, 100);
   EXPECT_FLOAT_EQ(o.get_scale_x(), 0.5f);
   EXPECT_FLOAT_EQ(o.get_scale_y(), 2.0f);
   o.scale_to(400, 25);
   EXPECT_FLOAT_EQ(o.get_scale_x(), 2.0f);
   EXPECT_FLOAT_EQ(o.get_scale_y(), 0.5f);
   o.scale_to_width(100);
   EXPECT_FLOAT_EQ(o.get_scale_x(), 0.5f);
   EXPECT_FLOAT_EQ(o.get_scale_y(), 0.5f);
   o.scale_to_height(150);
   EXPECT_FLOAT_EQ(o.get_scale_x(), 3.0f);
   EXPECT_FLOAT_EQ(o.get_scale_y(), 3.0f);

   Text t("x");
   *t.w = 50;
   // The width set by hand is used: 100 / 50 = 2.
   t.scale_to_width(100);
   EXPECT_FLOAT_EQ(t.get_scale_x(), 2.0f);
   EXPECT_FLOAT_EQ(t.get_scale_y(), 2.0f);
}

TEST(Object2d, SettersChainOnTheSameObject)
{
   Text t("chain");
   // The Text setters return Text so the chain keeps its type; move and rotation return object2d.
   Text &same = t.position(5, 6).align(0.5f, 1).scale(2, 3).anchor(7, 8).opacity(0.25f).color(color::rgba_f(1, 0, 0, 1));
   EXPECT_EQ(&same, &t);
   object2d &moved = t.move(1, -1).rotation(0.5f);
   EXPECT_EQ(&moved, &t);
   // position(5, 6) followed by move(1, -1) gives 6 and 5.
   EXPECT_EQ(t.get_x(), 6.0f);
   EXPECT_EQ(t.get_y(), 5.0f);
   EXPECT_EQ(t.get_align_x(), 0.5f);
   EXPECT_EQ(t.get_align_y(), 1.0f);
   EXPECT_EQ(t.get_scale_y(), 3.0f);
   EXPECT_EQ(t.get_anchor_x(), 7.0f);
   EXPECT_EQ(t.get_anchor_y(), 8.0f);
   EXPECT_EQ(t.pose->rotation, 0.5f);
   EXPECT_EQ(t.get_opacity(), 0.25f);
   EXPECT_EQ(t.get_color().r, 1.0f);
   EXPECT_EQ(t.get_color().g, 0.0f);
   t.scale(4);
   // scale with a single argument sets both axes.
   EXPECT_EQ(t.get_scale_x(), 4.0f);
   EXPECT_EQ(t.get_scale_y(), 4.0f);
}

TEST(Object2d, CollideUsesThePlacement)
{
   object2d o(100, 100, 50, 20);
   // Unaligned, the box spans 100 to 150 in x and 100 to 120 in y.
   EXPECT_TRUE(o.collide(100, 100));
   EXPECT_TRUE(o.collide(150, 120)); // bounds included
   EXPECT_FALSE(o.collide(151, 110));
   o.align(0.5f, 0.5f);
   // With an alignment of 0.5 the point (100, 100) becomes the centre: x runs 75 to 125 and y 90
   // to 110.
   EXPECT_TRUE(o.collide(75, 90));
   EXPECT_FALSE(o.collide(130, 110));
   o.scale(2);
   // Scale 2 doubles the size around that centre: x runs 50 to 150 and y 80 to 120.
   EXPECT_TRUE(o.collide(50, 80));
   EXPECT_TRUE(o.collide(150, 120));
   EXPECT_FALSE(o.collide(151, 100));
}

TEST(Object2d, MarkupSetsAttributesAndReports)
{
   struct Case
   {
      const char *markup;
      const char *output;
      float x, y, opacity;
   };
   // The message printed for a token without exactly one '='.
   const std::string format = "[object2d::markup] lval=rval format not found in token.\n";
   // An empty markup or a token with two '=' is rejected with the format message. An unknown name
   // is reported, and the other tokens are still applied. A value is read from its leading number
   // (0 when it has none), and a repeated name takes its last value.
   const Case cases[] = {
      {"x=10 y=20 opacity=0.5", "", 10, 20, 0.5f},
      {"", "format", 1, 2, 1},
      {"x=10=3", "format", 1, 2, 1},
      {"x=10  y=4", "format", 10, 4, 1}, // two blanks: an empty token between
      {"z=1 x=7", "[object2d::markup] the attribute \"z\" does not exist, cannot set.\n", 7, 2, 1},
      {"Scale_x=2", "[object2d::markup] the attribute \"Scale_x\" does not exist, cannot set.\n", 1, 2, 1},
      {"x=abc y=3.5e1xyz", "", 0, 35, 1},
      {"x=1 x=9", "", 9, 2, 1},
   };
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.markup);
      object2d o(1, 2, 3, 4);
      testing::internal::CaptureStdout();
      object2d &result = o.markup(c.markup);
      std::string out = testing::internal::GetCapturedStdout();
      EXPECT_EQ(&result, &o);
      // "format" in the table is shorthand for the message above.
      EXPECT_EQ(out, std::string(c.output) == "format" ? format : std::string(c.output));
      EXPECT_FLOAT_EQ(o.get_x(), c.x);
      EXPECT_FLOAT_EQ(o.get_y(), c.y);
      EXPECT_FLOAT_EQ(o.get_opacity(), c.opacity);
   }
}

TEST_F(TextDrawing, AlignedToTheBottomRightCorner)
{
   Text text("Quarnish");
   // An alignment of (1, 1) at (1280, 720) puts the bottom-right corner of the text box at the
   // corner of the screen.
   text.set_font(font).align(1, 1).position(1280, 720);
   text.draw();
   InkBox drawn = ink_box(black);
   ASSERT_TRUE(drawn.found);
   // Every pixel lies inside the w by h box ending at (1280, 720), the ink
   // reaching close to its right edge.
   EXPECT_GE(drawn.left, 1280 - (int)*text.w - 1);
   EXPECT_GE(drawn.top, 720 - (int)*text.h - 1);
   EXPECT_GE(drawn.right, 1280 - 8);
   EXPECT_LE(drawn.right, 1279);
   EXPECT_LE(drawn.bottom, 719);

   // The same picture as drawing the box's top-left corner there by hand.
   al_clear_to_color(al_map_rgb(0, 0, 0));
   // The text is drawn by hand at the box's top-left, 1280 minus w and 720 minus h; the two ink
   // boxes must match exactly.
   al_draw_text(font, al_map_rgb_f(1, 1, 1), 1280 - *text.w, 720 - *text.h, ALLEGRO_ALIGN_LEFT, "Quarnish");
   InkBox by_hand = ink_box(black);
   ASSERT_TRUE(by_hand.found);
   EXPECT_EQ(drawn.left, by_hand.left);
   EXPECT_EQ(drawn.top, by_hand.top);
   EXPECT_EQ(drawn.right, by_hand.right);
   EXPECT_EQ(drawn.bottom, by_hand.bottom);
}

TEST_F(TextDrawing, OpacityFadesEveryChannel)
{
   // A full block glyph gives solid pixels to sample.
   const char *block = "\xe2\x96\x88";
   struct Case
   {
      float opacity;
      ALLEGRO_COLOR color;
      ALLEGRO_COLOR expected;
   };
   // Opacity scales every channel, alpha included: 0.5 applied to (1, 0.5, 0) gives (0.5, 0.25,
   // 0). Over black, Allegro's default premultiplied blending adds nothing, so the faded colour
   // appears as is, with an alpha of 1.
   const Case cases[] = {
      {1.0f, al_map_rgba_f(1, 1, 1, 1), al_map_rgba_f(1, 1, 1, 1)},
      {0.5f, al_map_rgba_f(1, 1, 1, 1), al_map_rgba_f(0.5f, 0.5f, 0.5f, 1)},
      {0.5f, al_map_rgba_f(1, 0.5f, 0, 1), al_map_rgba_f(0.5f, 0.25f, 0, 1)},
      {0.0f, al_map_rgba_f(1, 1, 1, 1), al_map_rgba_f(0, 0, 0, 1)},
   };
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.opacity);
      al_clear_to_color(al_map_rgb(0, 0, 0));
      Text text(block);
      text.set_font(font).color(c.color).opacity(c.opacity).position(100, 100);
      text.draw();
      // Samples the middle of the text box, inside the solid glyph.
      ALLEGRO_COLOR got = pixel_at(100 + (int)(*text.w / 2), 100 + (int)(*text.h / 2));
      EXPECT_TRUE(colors_near(got, c.expected, 3.0f / 255.0f))
         << got.r << " " << got.g << " " << got.b << " " << got.a;
   }

   // Over white, half opacity keeps half the background: the alpha was faded too.
   al_clear_to_color(al_map_rgb(255, 255, 255));
   // Blue faded to (0, 0, 0.5, 0.5) keeps half of the white, 0.5 per channel, giving (0.5, 0.5,
   // 1).
   Text text(block);
   text.set_font(font).color(al_map_rgba_f(0, 0, 1, 1)).opacity(0.5f).position(100, 100);
   text.draw();
   ALLEGRO_COLOR got = pixel_at(100 + (int)(*text.w / 2), 100 + (int)(*text.h / 2));
   EXPECT_TRUE(colors_near(got, al_map_rgba_f(0.5f, 0.5f, 1, 1), 3.0f / 255.0f));
}

TEST_F(TextDrawing, WhiteWithoutAColourRecordAndAfterColorWhite)
{
   const char *block = "\xe2\x96\x88";
   // Way 0 has no colour record, way 1 has a record made by asking for opacity, and way 2 sets
   // white by name; all three must draw white.
   for (int way = 0; way < 3; way++)
   {
      SCOPED_TRACE(way);
      al_clear_to_color(al_map_rgb(0, 0, 0));
      Text text(block);
      text.set_font(font).position(10, 10);
      if (way == 1) text.get_attribute("opacity");
      if (way == 2) text.color("white");
      text.draw();
      EXPECT_TRUE(colors_near(pixel_at(10 + (int)(*text.w / 2), 10 + (int)(*text.h / 2)), al_map_rgba_f(1, 1, 1, 1)));
   }
}

TEST_F(TextDrawing, NoFontDrawsNothing)
{
   Text text("invisible");
   text.position(100, 100);
   text.draw();
   // With no font, nothing is drawn at all.
   EXPECT_FALSE(ink_box(black).found);
}

TEST_F(TextDrawing, PlainObjectFillsWithOutline)
{
   object2d plain(100, 100, 60, 40);
   plain.draw();
   EXPECT_TRUE(colors_near(pixel_at(130, 120), al_map_rgba_f(1, 1, 1, 1))); // white without a record
   ALLEGRO_COLOR blue = al_color_name("dodgerblue");
   // The outline is checked at x 100 and at x 99, so either placement of the line at the edge
   // passes.
   bool outline = colors_near(pixel_at(100, 120), blue, 0.1f) || colors_near(pixel_at(99, 120), blue, 0.1f);
   EXPECT_TRUE(outline);

   // The record's colour fills; opacity is not applied to a plain object.
   object2d red(300, 100, 60, 40);
   // The opacity of 0.2 is ignored for a plain object: the fill stays full red.
   red.color(al_map_rgba_f(1, 0, 0, 1)).opacity(0.2f);
   red.draw();
   EXPECT_TRUE(colors_near(pixel_at(330, 120), al_map_rgba_f(1, 0, 0, 1)));

   object2d cross(600, 300, 10, 10);
   cross.draw_origin(al_map_rgba_f(0, 1, 0, 1));
   // The green marks reach about 11 pixels above and to the right of the origin, but not 20 above.
   // Two rows are summed, so a line that falls between pixels still counts.
   EXPECT_GT(pixel_at(600, 289).g + pixel_at(600, 288).g, 0.5f);
   EXPECT_GT(pixel_at(611, 300).g + pixel_at(611, 299).g, 0.5f);
   EXPECT_LT(pixel_at(600, 280).g, 0.1f);
}

TEST(Object2d, NamedColourKeepsOpaqueWhiteAndIgnoresUnknownNames)
{
   object2d o(0, 0, 1, 1);
   // The named colour comes back premultiplied by the given alpha: orange's red of 1 times 0.5
   // gives 0.5.
   o.color("orange", 0.5f);
   ALLEGRO_COLOR c = o.get_color();
   EXPECT_FLOAT_EQ(c.a, 0.5f);
   EXPECT_FLOAT_EQ(c.r, 0.5f);
   o.color("not a colour", 1.0f);
   // An unknown name leaves the colour as it was.
   EXPECT_FLOAT_EQ(o.get_color().r, 0.5f);
   Text t;
   t.color("white");
   ALLEGRO_COLOR w = t.get_color();
   // The sum is 4 only when all four channels are 1.
   EXPECT_EQ(w.r + w.g + w.b + w.a, 4.0f);
}

/*
 * Unit tests for string splitting and formatting, 2D and 3D vectors, bit flags, axis-aligned boxes
 * and random draws, and for drawing lines, boxes and blend modes into an off-screen Allegro
 * bitmap. Each case checks against literal values, so it doubles as a worked example of the
 * helper's rules. The random fixture seeds the C generator so runs repeat. The drawing fixture
 * owns a 32 by 32 memory bitmap that it clears to opaque black and targets before each test, then
 * destroys after it.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include <cmath>
#include <cstdlib>

#include "aabb3d.h"
#include "bit_flags.h"
#include "useful.h"
#include "vec2d.h"
#include "vec3d.h"

struct SplitCase
{
   const char *delimiter;
   const char *text;
   std::vector<std::string> pieces;
};

TEST(SplitString, FollowsTheDelimiterRules)
{
   // The delimiter is matched left to right without overlap, and an empty piece is kept wherever
   // two delimiters touch or one sits at an end. With "aa", "aaa" splits into an empty piece and a
   // leftover "a", while "aaaa" gives three empty pieces.
   const SplitCase cases[] = {
      {"/", "", {""}},
      {"/", "a//b", {"a", "", "b"}},
      {"/", "a/", {"a", ""}},
      {"/", "/a", {"", "a"}},
      {"/", "no delimiter here", {"no delimiter here"}},
      {"aa", "aaa", {"", "a"}},
      {"aa", "aaaa", {"", "", ""}},
      {"/", "Title/line one/line two/", {"Title", "line one", "line two", ""}},
      {"ab", "xab", {"x", ""}},
      {"abc", "ab", {"ab"}},
   };
   for (const auto &c : cases)
      EXPECT_EQ(split_string(c.delimiter, c.text), c.pieces) << "'" << c.delimiter << "' on '" << c.text << "'";
}

// An empty delimiter yields no pieces at all, while a non-empty delimiter on empty text yields one
// empty piece.
TEST(SplitString, EmptyDelimiterGivesNoPieces)
{
   EXPECT_TRUE(split_string("", "").empty());
   EXPECT_TRUE(split_string("", "a/b").empty());
}

TEST(ToString, WritesValuesAsADefaultStreamDoes)
{
   // Floats keep six significant digits and switch to exponent form beyond that, so 0.1234567
   // becomes 0.123457 and a million becomes 1e+06.
   EXPECT_EQ(tostring(0.5f), "0.5");
   EXPECT_EQ(tostring(3.0f), "3");
   EXPECT_EQ(tostring(1000000.0f), "1e+06");
   EXPECT_EQ(tostring(0.1234567f), "0.123457");
   EXPECT_EQ(tostring(-42), "-42");
   EXPECT_EQ(tostring("text"), "text");
   EXPECT_EQ(tostring(std::string("a b")), "a b");
}

TEST(Vec3d, ArithmeticAndText)
{
   vec3d a(1, 2.5f, -3);
   EXPECT_EQ(a.to_string(), "( 1, 2.5, -3 )");
   EXPECT_EQ(a.get_string(), a.to_string());

   vec3d b(4, -1, 0.5f);
   vec3d sum = a + b, diff = a - b, neg = -a, scaled = a * 2, scaled2 = 2 * a, halved = a / 2;
   EXPECT_EQ(sum.to_string(), "( 5, 1.5, -2.5 )");
   EXPECT_EQ(diff.to_string(), "( -3, 3.5, -3.5 )");
   EXPECT_EQ(neg.to_string(), "( -1, -2.5, 3 )");
   EXPECT_EQ(scaled.to_string(), "( 2, 5, -6 )");
   EXPECT_EQ(scaled2.to_string(), "( 2, 5, -6 )");
   EXPECT_EQ(halved.to_string(), "( 0.5, 1.25, -1.5 )");

   // Adding b gives (5, 1.5, -2.5), subtracting ones gives (4, 0.5, -3.5), and doubling gives (8,
   // 1, -7).
   vec3d c = a;
   c += b;
   c -= vec3d(1, 1, 1);
   c *= 2;
   EXPECT_EQ(c.to_string(), "( 8, 1, -7 )");

   // 1*4 + 2.5*-1 + -3*0.5 sums to zero.
   EXPECT_FLOAT_EQ(dot(a, b), 4 - 2.5f - 1.5f);
   EXPECT_FLOAT_EQ(dot_product(a, b), dot(a, b));
   vec3d x(1, 0, 0), y(0, 1, 0);
   vec3d z = cross_product(x, y);
   EXPECT_EQ(z.to_string(), "( 0, 0, 1 )");
   EXPECT_FLOAT_EQ(vec3d(3, 4, 0).get_magnitude(), 5);
   EXPECT_FLOAT_EQ(vec3d(3, 4, 12).normalized().get_magnitude(), 1);
}

TEST(Vec3d, NormalizingZeroGivesNotANumber)
{
   // Zero length means dividing zero by zero, so every component is expected to be NaN rather than
   // zero.
   vec3d n = vec3d(0, 0, 0).normalized();
   EXPECT_TRUE(std::isnan(n.x) && std::isnan(n.y) && std::isnan(n.z));
}

TEST(Vec2d, AnglesAndRotation)
{
   // Angles run from the positive x axis toward positive y, and the negative x axis gives pi
   // rather than -pi.
   EXPECT_FLOAT_EQ(vec2d(0, 1).get_angle(), (float)(M_PI / 2));
   EXPECT_FLOAT_EQ(vec2d(-1, 0).get_angle(), (float)M_PI);
   vec2d r = rotate_point(vec2d(1, 0), (float)(M_PI / 2));
   EXPECT_NEAR(r.x, 0, 1e-6);
   EXPECT_NEAR(r.y, 1, 1e-6);
   vec2d s = vec2d(1, 2) + vec2d(3, -4);
   EXPECT_FLOAT_EQ(s.x, 4);
   EXPECT_FLOAT_EQ(s.y, -2);
}

TEST(BitFlags, MasksAndToggles)
{
   // has() asks whether every bit of its mask is set, so the empty mask always counts as present.
   BitFlags f(0);
   EXPECT_TRUE(f.has(0));
   EXPECT_FALSE(f.has(1));
   f.set(1);
   // With only bit 1 set, toggle(3) adds the missing bit and returns true. Once both bits are set,
   // the same call clears both and returns false.
   EXPECT_TRUE(f.toggle(3)) << "one bit of the mask was missing, so toggling sets both";
   EXPECT_EQ(f.flags, 3u);
   EXPECT_FALSE(f.toggle(3));
   EXPECT_EQ(f.flags, 0u);
   f.set(16 | 4);
   f.unset(4);
   EXPECT_TRUE(f.has(16));
   EXPECT_FALSE(f.has(4));
   f.set(1ull << 63);
   EXPECT_TRUE(f.has(1ull << 63));
   f.clear();
   EXPECT_EQ(f.flags, 0u);
}

TEST(AABB3D, ContainsIsInclusiveAndSizeIsAbsolute)
{
   AABB3D box("crate");
   EXPECT_EQ(box.name, "crate");
   // The corners sit at half the absolute extents around the origin, so -2, 4, 6 give 1, 2, 3.
   box.set_size(-2, 4, 6);
   EXPECT_EQ(box.max.to_string(), "( 1, 2, 3 )");
   EXPECT_EQ(box.min.to_string(), "( -1, -2, -3 )");

   // Faces, edges and corners count as inside, but a ten-thousandth past any face does not.
   const float inside[][3] = {{0, 0, 0}, {1, 2, 3}, {-1, -2, -3}, {1, 0, 0}, {1, 2, 0}};
   for (auto &p : inside) EXPECT_TRUE(box.contains(p[0], p[1], p[2])) << p[0] << " " << p[1] << " " << p[2];
   const float outside[][3] = {{1.0001f, 0, 0}, {0, -2.0001f, 0}, {0, 0, 3.0001f}};
   for (auto &p : outside) EXPECT_FALSE(box.contains(p[0], p[1], p[2])) << p[0] << " " << p[1] << " " << p[2];

   AABB3D copy = box;
   EXPECT_EQ(copy.name, "crate");
   EXPECT_EQ(copy.max.to_string(), box.max.to_string());
}

class RandomDraws : public ::testing::Test
{
protected:
   void SetUp() override { al_init(); std::srand(1234); }
};

TEST_F(RandomDraws, IntegersCoverTheInclusiveRange)
{
   bool seen[3] = {false, false, false};
   // A thousand draws over three values reach both bounds, so the upper bound is inclusive. Equal
   // bounds return only that value.
   for (int i = 0; i < 1000; i++)
   {
      int r = random_int(0, 2);
      ASSERT_GE(r, 0);
      ASSERT_LE(r, 2);
      seen[r] = true;
      ASSERT_EQ(random_int(5, 5), 5);
   }
   EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(RandomDraws, ReversedBoundsDrawFromTheSameRange)
{
   for (int i = 0; i < 500; i++)
   {
      // Bounds given high first still keep every draw within 3 to 7 inclusive.
      int r = random_int(7, 3);
      ASSERT_GE(r, 3);
      ASSERT_LE(r, 7);
   }
}

TEST_F(RandomDraws, FloatsSignsAndColours)
{
   bool plus = false, minus = false;
   for (int i = 0; i < 500; i++)
   {
      float f = random_float(-2, 3);
      ASSERT_GE(f, -2);
      ASSERT_LE(f, 3);
      int s = random_sign();
      ASSERT_TRUE(s == 1 || s == -1);
      (s == 1 ? plus : minus) = true;
      ALLEGRO_COLOR c = random_color();
      ASSERT_EQ(c.a, 1.0f);
      ASSERT_GE(c.r, 0);
      ASSERT_LE(c.r, 1);
   }
   EXPECT_TRUE(plus && minus);
}

TEST(Drawing, VertexCarriesEveryField)
{
   al_init();
   ALLEGRO_COLOR red = al_map_rgba_f(1, 0, 0, 1);
   // The arguments are position, then colour, then the texture coordinates u and v.
   ALLEGRO_VERTEX v = build_vertex(1, 2, 3, red, 4, 5);
   EXPECT_EQ(v.x, 1);
   EXPECT_EQ(v.y, 2);
   EXPECT_EQ(v.z, 3);
   EXPECT_EQ(v.u, 4);
   EXPECT_EQ(v.v, 5);
   EXPECT_EQ(v.color.r, 1);
   EXPECT_EQ(v.color.g, 0);
}

// Lines and blenders drawn into a small memory bitmap.
class DrawingIntoBitmap : public ::testing::Test
{
protected:
   ALLEGRO_BITMAP *target = nullptr;
   void SetUp() override
   {
      ASSERT_TRUE(al_init());
      ASSERT_TRUE(al_init_primitives_addon());
      // A memory bitmap needs no display, and the flag must be set before al_create_bitmap for it
      // to apply.
      al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
      target = al_create_bitmap(32, 32);
      ASSERT_NE(target, nullptr);
      al_set_target_bitmap(target);
      // Starting from opaque black, any channel above 0.5 must have been drawn by the test.
      al_clear_to_color(al_map_rgba_f(0, 0, 0, 1));
   }
   void TearDown() override { al_destroy_bitmap(target); }
   ALLEGRO_COLOR at(int x, int y) { return al_get_pixel(target, x, y); }
};

TEST_F(DrawingIntoBitmap, CrossDrawsThreeAxisSegments)
{
   // Coordinates at .5 land on pixel centres. A size of 10 reaches 5 either side, so pixel 12 is
   // on the segments while row 24, 7.5 away, is past their ends.
   draw_3d_cross(16.5f, 16.5f, 0, al_map_rgba_f(1, 1, 1, 1), 10);
   EXPECT_GT(at(12, 16).r, 0.5f) << "x segment";
   EXPECT_GT(at(16, 12).r, 0.5f) << "y segment";
   EXPECT_LT(at(12, 12).r, 0.5f) << "nothing off the axes";
   EXPECT_LT(at(16, 24).r, 0.5f) << "segments end at half the size";
}

TEST_F(DrawingIntoBitmap, LineRunsBetweenItsEnds)
{
   draw_3d_line(vec3d(2.5f, 8.5f, 0), vec3d(28.5f, 8.5f, 0), al_map_rgba_f(0, 1, 0, 1));
   EXPECT_GT(at(15, 8).g, 0.5f);
   EXPECT_LT(at(15, 20).g, 0.5f);
}

TEST_F(DrawingIntoBitmap, BlenderModes)
{
   struct Case
   {
      int mode;
      float dest, src, expected;
   };
   // Grey levels: additive, multiply, screen-like and the premultiplied default.
   const Case cases[] = {
      {2, 0.25f, 0.5f, 0.75f},
      {3, 0.5f, 0.5f, 0.25f},
      {5, 0.5f, 0.5f, 0.75f},
      {0, 0.25f, 0.5f, 0.5f},
   };
   // Additive gives 0.25 + 0.5 = 0.75, multiply gives 0.5 * 0.5 = 0.25, screen gives 1 - 0.5 * 0.5
   // = 0.75, and the default with an opaque source replaces the destination.
   for (const auto &c : cases)
   {
      // Restoring mode 0 before each clear and after the loop keeps a mode from carrying into the
      // next case.
      set_blender(0);
      al_clear_to_color(al_map_rgba_f(c.dest, c.dest, c.dest, 1));
      set_blender(c.mode);
      al_draw_filled_rectangle(0, 0, 32, 32, al_map_rgba_f(c.src, c.src, c.src, 1));
      EXPECT_NEAR(at(10, 10).r, c.expected, 0.01) << "mode " << c.mode;
   }
   set_blender(0);
}

TEST_F(DrawingIntoBitmap, BoxDrawsBottomAndTopOutlinesButNoUprights)
{
   AABB3D box("b");
   box.color = al_map_rgba_f(1, 1, 1, 1);
   // Looking down the z axis the two rectangles coincide in x-y, so give the
   // box no depth: its outline is the line y = bottom and y = top.
   box.min = vec3d(4.5f, 4.5f, 0);
   // The centre is (15.5, 14.5), so pixel (15, 14) carries the cross, while x 4.5 is the left side
   // with no upright line.
   box.max = vec3d(26.5f, 24.5f, 0);
   box.draw();
   EXPECT_GT(at(10, 4).r, 0.5f) << "bottom edge";
   EXPECT_GT(at(10, 24).r, 0.5f) << "top edge";
   EXPECT_LT(at(4, 14).r, 0.5f) << "no vertical edges";
   EXPECT_GT(at(15, 14).r, 0.5f) << "the cross at the centre";
}

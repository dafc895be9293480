// Placement records: where an object's own points land, and that the saved
// transform comes back.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include <cmath>
#include <string>

#include "pose2d.h"
#include "pose3d.h"
#include "display.h"
#include "test_support.h"
#include "vec3d_near.h"

namespace {

// A float pi, so the rotation arguments below are in radians: pi / 2 is a quarter turn.
const float pi = 3.1415927f;

// One row of the placement table: a label, a pose, a point in the object's own space and where
// that point must land in the parent's space.
struct Pose2dCase
{
   const char *what;
   pose2d pose;
   float own_x, own_y;
   float parent_x, parent_y;
};

// gtest finds this overload in the same namespace and prints a failing case by its label instead
// of by its raw bytes.
void PrintTo(const Pose2dCase &c, std::ostream *os) { *os << c.what; }

class Pose2dPlacement : public ::testing::TestWithParam<Pose2dCase> {};

// Each case runs its own-space point through the pose's placement chain and compares the result
// with the expected parent point.
TEST_P(Pose2dPlacement, own_point_lands_where_the_chain_puts_it)
{
   Pose2dCase c = GetParam();
   float x = c.own_x, y = c.own_y;
   // The point is changed in place through the two pointers.
   c.pose.transform_to_parent(&x, &y);
   EXPECT_NEAR(x, c.parent_x, 1e-4) << c.what;
   EXPECT_NEAR(y, c.parent_y, 1e-4) << c.what;
}

// Constructor arguments run x, y, w, h, rotation, scale x/y, align x/y, anchor x/y. Trace of
// all_steps, own (0, 0): align subtracts (1*10, 0.5*4) giving (-10, -2); scale 2, 3 gives (-20,
// -6); anchor adds (1, 0) giving (-19, -6); a quarter turn maps (x, y) to (-y, x) giving (6, -19);
// position adds (10, 20) giving (16, 1).
INSTANTIATE_TEST_SUITE_P(Cases, Pose2dPlacement, ::testing::Values(
   // Defaults centre the object on its position.
   Pose2dCase{"centre", pose2d(0, 0, 200, 30), 100, 15, 0, 0},
   Pose2dCase{"top_left_of_centred", pose2d(0, 0, 200, 30), 0, 0, -100, -15},
   Pose2dCase{"align_scale_anchor", pose2d(0, 0, 10, 10, 0, 2, 2, 0, 0, 5, 0), 0, 0, 5, 0},
   Pose2dCase{"scale_acts_before_anchor", pose2d(0, 0, 10, 10, 0, 2, 2, 0, 0, 5, 0), 1, 0, 7, 0},
   // The rotation turns the anchor offset too.
   Pose2dCase{"anchor_rotated", pose2d(0, 0, 10, 10, pi / 2, 2, 2, 0, 0, 5, 0), 0, 0, 0, 5},
   Pose2dCase{"position_last", pose2d(10, 20, 10, 10, pi / 2, 2, 2, 0, 0, 5, 0), 0, 0, 10, 25},
   Pose2dCase{"align_scaled", pose2d(10, 20, 10, 4, pi / 2, 2, 3, 1, 0.5, 0, 0), 10, 2, 10, 20},
   Pose2dCase{"all_steps", pose2d(10, 20, 10, 4, pi / 2, 2, 3, 1, 0.5, 1, 0), 0, 0, 16, 1}),
   [](const ::testing::TestParamInfo<Pose2dCase> &info) { return std::string(info.param.what); });

TEST(Pose2d, collide_includes_edges_and_corners)
{
   // Default alignment is 0.5, 0.5, so the 20 by 10 box extends 10 and 5 units either side of (50,
   // 60).
   pose2d pose(50, 60, 20, 10);  // covers (40, 55)-(60, 65)
   // Corners and edge midpoints count as inside, so collide treats the edges as closed; points
   // 0.01 past each edge are outside.
   struct { float x, y; bool inside; } points[] = {
      {40, 55, true}, {60, 55, true}, {40, 65, true}, {60, 65, true},
      {50, 55, true}, {40, 60, true}, {50, 60, true},
      {39.99f, 60, false}, {60.01f, 60, false}, {50, 54.99f, false}, {50, 65.01f, false},
   };
   for (auto p : points)
      EXPECT_EQ(pose.collide(p.x, p.y), p.inside) << p.x << ", " << p.y;
}

// Whatever the placement, a point placed from inside the rectangle is found
// inside it again.
TEST(Pose2d, collide_holds_for_every_placed_inside_point)
{
   // The poses cover a mirroring negative scale, a half turn, off-centre alignments and nonzero
   // anchors.
   pose2d poses[] = {
      pose2d(0, 0, 200, 30),
      pose2d(300, -40, 17, 9, 0.7f, 2.5f, 0.5f, 0.2f, 0.9f, 13, -4),
      pose2d(-12, 5, 1, 100, -2.3f, -1, 3, 0, 1, -7, 7),
      pose2d(640, 360, 64, 64, pi, 0.25f, 0.25f, 0.5f, 0.5f, 0, 0),
   };
   for (pose2d &pose : poses)
   {
      // The edges only stay exact up to rounding; test just inside them.
      for (float fx = 0.001f; fx <= 1; fx += 0.0998f)
         for (float fy = 0.001f; fy <= 1; fy += 0.0998f)
         {
            // fx and fy step 0.001, 0.0998, ..., about 0.999: 11 values each, so 121 own-space
            // points per pose, none exactly on an edge.
            float x = fx * pose.w, y = fy * pose.h;
            pose.transform_to_parent(&x, &y);
            EXPECT_TRUE(pose.collide(x, y)) << pose.get_string() << " at " << fx << ", " << fy;
         }
   }
}

TEST(Pose2d, transform_to_local_undoes_transform_to_parent)
{
   // Every step of the chain is nonzero here, including a negative scale_y, so each step must be
   // undone. The 1e-3 tolerance allows for float rounding over the round trip.
   pose2d pose(30, -8, 40, 20, 1.1f, 1.5f, -2, 0.3f, 0.6f, 4, 9);
   float x = 12.5f, y = 3.25f;
   pose.transform_to_parent(&x, &y);
   pose.transform_to_local(&x, &y);
   EXPECT_NEAR(x, 12.5f, 1e-3);
   EXPECT_NEAR(y, 3.25f, 1e-3);
}

// A zero scale squashes the object to nothing: it can't be inverted, so it is
// never hit and points are left alone instead of turning into garbage.
TEST(Pose2d, zero_scale_collides_with_nothing)
{
   pose2d pose(10, 10, 20, 20);
   // Only scale_x is zeroed; the object itself still sits at (10, 10).
   pose.scale_x = 0;
   EXPECT_FALSE(pose.collide(10, 10));
   EXPECT_FALSE(pose.collide(0, 0));
   float x = 10, y = 12;
   // Because the placement can't be inverted, x and y must come back unchanged.
   pose.transform_to_local(&x, &y);
   EXPECT_EQ(x, 10);
   EXPECT_EQ(y, 12);

   // Either axis at zero on its own is enough to stop collisions.
   pose.scale_x = 1;
   pose.scale_y = 0;
   EXPECT_FALSE(pose.collide(10, 10));
}

TEST(Pose2d, get_string_and_clear)
{
   pose2d pose(10, 20, 200, 30);
   // get_string shows only position and size, not rotation, scale, alignment or anchor.
   EXPECT_EQ(pose.get_string(), "x10 y20 w200 h30");
   pose = pose2d(-0.5f, 1.25f, 3, 1234567, 2, 3, 4, 0, 0, 7, 8);
   // Six significant digits turn 1234567 into 1.23457e+06.
   EXPECT_EQ(pose.get_string(), "x-0.5 y1.25 w3 h1.23457e+06");

   pose.clear();
   // After clear the pose is a unit square at the origin with the default steps: no turn, scale 1,
   // centred alignment, no anchor.
   EXPECT_EQ(pose.get_string(), "x0 y0 w1 h1");
   EXPECT_EQ(pose.rotation, 0);
   EXPECT_EQ(pose.scale_x, 1);
   EXPECT_EQ(pose.scale_y, 1);
   EXPECT_EQ(pose.align_x, 0.5f);
   EXPECT_EQ(pose.align_y, 0.5f);
   EXPECT_EQ(pose.anchor_x, 0);
   EXPECT_EQ(pose.anchor_y, 0);
}

// A memory bitmap as target gives Allegro a current transform to work on.
class PoseTarget : public ::testing::Test
{
protected:
   ALLEGRO_BITMAP *bitmap = nullptr;

   void SetUp() override
   {
      // al_init has to come before any bitmap is created.
      ASSERT_TRUE(al_init());
      // A memory bitmap needs no display, so these tests run without a window.
      al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
      bitmap = al_create_bitmap(16, 16);
      ASSERT_NE(bitmap, nullptr);
      al_set_target_bitmap(bitmap);
   }
   void TearDown() override
   {
      // The target is released before the bitmap is destroyed, so the next test doesn't start with
      // a target that points at freed memory.
      al_set_target_bitmap(nullptr);
      al_destroy_bitmap(bitmap);
   }

   // Replaces the current transform with a pure translation rather than composing onto it.
   static void use_translation(float x, float y, float z)
   {
      ALLEGRO_TRANSFORM t;
      al_identity_transform(&t);
      al_translate_transform_3d(&t, x, y, z);
      al_use_transform(&t);
   }

   // p is taken by value, so the caller's point is left unchanged.
   static vec3d through_current(vec3d p)
   {
      al_transform_coordinates_3d(al_get_current_transform(), &p.x, &p.y, &p.z);
      return p;
   }

   // An exact element-by-element comparison with no tolerance, so the restore has to give back the
   // very same matrix.
   static bool same(const ALLEGRO_TRANSFORM &a, const ALLEGRO_TRANSFORM &b)
   {
      for (int i = 0; i < 4; i++)
         for (int j = 0; j < 4; j++)
            if (a.m[i][j] != b.m[i][j]) return false;
      return true;
   }
};

#define EXPECT_VEC3_NEAR(a, b) EXPECT_TRUE(vec3d_near((a), (b), 1e-4f))

// Rotations are in turns, about x first, then y, then z.
TEST_F(PoseTarget, pose3d_rotations_in_turns_x_then_y_then_z)
{
   // Rotations are in turns, so (1, 1, 1) is three full turns and leaves points where they are. In
   // the last case the x turn leaves (1, 0, 0) alone, the y turn takes it to (0, 0, -1) as in the
   // first case, and the z turn leaves that alone.
   struct { vec3d rotation, point, expected; } cases[] = {
      // A quarter turn about the vertical axis.
      {vec3d(0, 0.25f, 0), vec3d(1, 0, 0), vec3d(0, 0, -1)},
      {vec3d(0, 0.25f, 0), vec3d(0, 0, 1), vec3d(1, 0, 0)},
      {vec3d(0, 0.25f, 0), vec3d(0, 3, 0), vec3d(0, 3, 0)},
      {vec3d(0, 0.5f, 0), vec3d(1, 0, 0), vec3d(-1, 0, 0)},
      {vec3d(1, 1, 1), vec3d(1, 2, 3), vec3d(1, 2, 3)},
      // x turn: (0, 1, 0) -> (0, 0, 1); y turn -> (1, 0, 0); z turn -> (0, 1, 0).
      {vec3d(0.25f, 0.25f, 0.25f), vec3d(0, 1, 0), vec3d(0, 1, 0)},
      // x turn: (0, 0, 1) -> (0, -1, 0); the y turn leaves it; z turn -> (1, 0, 0).
      {vec3d(0.25f, 0.25f, 0.25f), vec3d(0, 0, 1), vec3d(1, 0, 0)},
      {vec3d(0.25f, 0.25f, 0.25f), vec3d(1, 0, 0), vec3d(0, 0, -1)},
   };
   for (auto &c : cases)
   {
      pose3d pose;
      pose.rotation = c.rotation;
      pose.start_transform();
      EXPECT_VEC3_NEAR(through_current(c.point), c.expected) << "rotation " << c.rotation.to_string();
      // Restoring after each case keeps the turns from compounding into the next case.
      pose.restore_transform();
   }
}

// Each step in its place: align, scale, anchor, rotation, position, then the
// transform that was current.
TEST_F(PoseTarget, pose3d_chain_order_and_composition)
{
   // Stands for the transform that was current before the pose; it has to act after every pose
   // step.
   use_translation(100, 0, 0);
   pose3d pose(10, 20, 30);
   pose.size = vec3d(2, 4, 6);
   pose.align = vec3d(0.5f, 0, 1);
   pose.scale = vec3d(2, 2, 2);
   pose.anchor = vec3d(1, 0, 0);
   pose.rotation = vec3d(0, 0, 0.25f);
   pose.start_transform();
   // Trace: (1, 0, 6) minus align times size (1, 0, 6) gives (0, 0, 0); scale leaves it; the
   // anchor gives (1, 0, 0); a quarter z turn gives (0, 1, 0); position gives (10, 21, 30); the
   // translation gives (110, 21, 30).
   EXPECT_VEC3_NEAR(through_current(vec3d(1, 0, 6)), vec3d(110, 21, 30));
   // Trace: (0, 1, 0) after align, (0, 2, 0) after scale, (1, 2, 0) after the anchor, (-2, 1, 0)
   // after the turn, then (8, 21, 30) and finally (108, 21, 30).
   EXPECT_VEC3_NEAR(through_current(vec3d(1, 1, 6)), vec3d(108, 21, 30));
   // Here the z offset of 1 is doubled by the scale, and the z turn leaves z alone: 30 + 2 = 32.
   EXPECT_VEC3_NEAR(through_current(vec3d(1, 0, 7)), vec3d(110, 21, 32));
   pose.restore_transform();
}

TEST_F(PoseTarget, restore_puts_back_the_transform_and_poses_nest)
{
   use_translation(5, 6, 7);
   ALLEGRO_TRANSFORM before;
   al_copy_transform(&before, al_get_current_transform());

   // Poses start in order, outer then inner, and restore in the reverse order.
   pose3d outer(10, 0, 0);
   pose2d inner(0, 100, 0, 0);
   outer.start_transform();
   inner.start_transform();
   // inner has zero size, so its alignment adds nothing and it moves points by (0, 100). Then
   // outer adds (10, 0, 0) and the translation (5, 6, 7), which sends (1, 1, 0) to (16, 107, 7).
   EXPECT_VEC3_NEAR(through_current(vec3d(1, 1, 0)), vec3d(16, 107, 7));
   inner.restore_transform();
   // With inner restored, only outer and the translation are left: (16, 7, 7).
   EXPECT_VEC3_NEAR(through_current(vec3d(1, 1, 0)), vec3d(16, 7, 7));
   outer.restore_transform();
   EXPECT_TRUE(same(*al_get_current_transform(), before));
}

// transform_to_local and collide see the target's coordinates: the current
// transform comes after the placement.
TEST_F(PoseTarget, pose2d_collide_through_the_current_transform)
{
   ALLEGRO_TRANSFORM t;
   al_identity_transform(&t);
   // Scale first, then translate, so a parent point (px, py) reaches the target at (2px + 100,
   // 2py).
   al_scale_transform(&t, 2, 2);
   al_translate_transform(&t, 100, 0);
   al_use_transform(&t);

   // In target coordinates that box covers (110, 10)-(130, 30), so (15, 15), which lies inside it
   // in parent terms, is a miss.
   pose2d pose(10, 10, 10, 10);  // own (0,0)-(10,10) at parent (5,5)-(15,15)
   EXPECT_TRUE(pose.collide(110, 10));
   EXPECT_TRUE(pose.collide(130, 30));
   EXPECT_FALSE(pose.collide(15, 15));
   float x = 120, y = 20;
   // Trace: target (120, 20) undoes the current transform to parent (10, 10), then undoes the
   // placement to own (5, 5).
   pose.transform_to_local(&x, &y);
   EXPECT_NEAR(x, 5, 1e-4);
   EXPECT_NEAR(y, 5, 1e-4);
}

TEST_F(PoseTarget, pose2d_start_transform_uses_the_same_chain)
{
   pose2d pose(30, -8, 40, 20, 1.1f, 1.5f, -2, 0.3f, 0.6f, 4, 9);
   use_translation(1, 2, 0);
   pose.start_transform();
   vec3d drawn = through_current(vec3d(7, 3, 0));
   pose.restore_transform();
   float x = 7, y = 3;
   pose.transform_to_parent(&x, &y);
   // The drawn point has to equal the chain's result followed by the (1, 2) translation that was
   // current.
   EXPECT_VEC3_NEAR(drawn, vec3d(x + 1, y + 2, 0));
}

}  // namespace

namespace {

// What the debug drawing puts on screen.
class PoseDrawing : public ::testing::Test
{
protected:
   ALLEGRO_COLOR black = al_map_rgb(0, 0, 0);

   void SetUp() override
   {
      // test_display comes from the support code; the checks below read its back buffer.
      Display *display = test_display();
      ASSERT_NE(display, nullptr);
      al_set_target_backbuffer(display->al_display);
      ALLEGRO_TRANSFORM t;
      al_identity_transform(&t);
      // With the identity transform, pose coordinates map one to one onto pixels.
      al_use_transform(&t);
      // Clearing to black means every non-black pixel was put there by the call under test.
      al_clear_to_color(black);
   }
};

TEST_F(PoseDrawing, draw_box_outlines_the_placed_rectangle)
{
   ALLEGRO_COLOR green = al_map_rgb(0, 255, 0);
   pose2d pose(200, 200, 100, 50);  // centred: (150, 175)-(250, 225)
   pose.draw_box(green, true);
   // x 249 and y 224 are the last pixels inside the right and bottom edges.
   EXPECT_TRUE(colors_near(pixel_at(150, 200), green));
   EXPECT_TRUE(colors_near(pixel_at(249, 200), green));
   EXPECT_TRUE(colors_near(pixel_at(200, 175), green));
   EXPECT_TRUE(colors_near(pixel_at(200, 224), green));
   // (230, 200) lies well inside the box but off the origin ring, so it stays black: only the
   // outline is drawn.
   EXPECT_TRUE(colors_near(pixel_at(230, 200), black));  // outline only
   // The origin ring about (200, 200).
   EXPECT_TRUE(colors_near(pixel_at(205, 200), green));
   // The ring is hollow, so its centre pixel stays black.
   EXPECT_TRUE(colors_near(pixel_at(200, 200), black));

   al_clear_to_color(black);
   // With false the ring is left out but the outline is still drawn.
   pose.draw_box(green, false);
   EXPECT_TRUE(colors_near(pixel_at(205, 200), black));
   EXPECT_TRUE(colors_near(pixel_at(150, 200), green));
}

TEST_F(PoseDrawing, draw_origin_is_a_red_cross)
{
   ALLEGRO_COLOR red = al_map_rgb(255, 0, 0);
   pose2d pose(400, 300, 10, 10);
   pose.draw_origin();
   // The arm pixels 10 right or down and 9 left or up from (400, 300) are red.
   EXPECT_TRUE(colors_near(pixel_at(410, 300), red));
   EXPECT_TRUE(colors_near(pixel_at(391, 300), red));
   EXPECT_TRUE(colors_near(pixel_at(400, 310), red));
   EXPECT_TRUE(colors_near(pixel_at(400, 291), red));
   // Past the arm's end at x 414, and off both arms at (405, 305), the pixels stay black.
   EXPECT_TRUE(colors_near(pixel_at(414, 300), black));
   EXPECT_TRUE(colors_near(pixel_at(405, 305), black));
}

}  // namespace

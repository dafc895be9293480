// The follow camera: its frustum, and where world points land on a real
// 1280x720 display once its projection is installed.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <string>

#include "camera3d.h"
#include "display.h"
#include "entity.h"
#include "test_support.h"
#include "useful.h"

namespace {

const float pi = 3.1415927f;

TEST(Frustum, half_sizes_are_truncated_and_top_is_negative)
{
   struct { int w, h, near_units; float unit; float znear, top, left, right, bottom; } cases[] = {
      {1280, 720, 500, 0.0001f, 0.05f, -0.036f, -0.064f, 0.064f, 0.036f},
      {1281, 721, 500, 0.0001f, 0.05f, -0.036f, -0.064f, 0.064f, 0.036f},
      {3, 1, 10, 1, 10, 0, -1, 1, 0},
   };
   for (auto &c : cases)
   {
      Frustum f(c.w, c.h, c.near_units, c.unit);
      SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
      EXPECT_FLOAT_EQ(f.znear, c.znear);
      EXPECT_EQ(f.zfar, 30000);
      EXPECT_FLOAT_EQ(f.top, c.top);
      EXPECT_FLOAT_EQ(f.left, c.left);
      EXPECT_FLOAT_EQ(f.right, c.right);
      EXPECT_FLOAT_EQ(f.bottom, c.bottom);
   }
}

TEST(Camera3D, defaults)
{
   Entity body(nullptr);
   Camera3D camera(1280, 720, &body);
   EXPECT_EQ(camera.target, &body);
   EXPECT_EQ(camera.width, 1280);
   EXPECT_EQ(camera.height, 720);
   EXPECT_EQ(camera.tilt, 0);
   EXPECT_EQ(camera.pitch, 0);
   EXPECT_EQ(camera.position.get_magnitude(), 0);
   EXPECT_EQ(camera.rotation.get_magnitude(), 0);
   EXPECT_EQ(camera.home_position.get_magnitude(), 0);
   EXPECT_EQ(camera.home_rotation.get_magnitude(), 0);
   EXPECT_EQ(Camera3D(10, 10, nullptr).target, nullptr);
}

// One camera set-up and a world point that should land at a known pixel.
// The camera sits at the game's offset (0, 2, -5) unless a case moves it.
struct ViewCase
{
   const char *what;
   bool has_target;
   vec3d body_position, body_direction;
   float orbit_y, pitch, tilt;
   vec3d world_point;
   float screen_x, screen_y;
};

void PrintTo(const ViewCase &c, std::ostream *os) { *os << c.what; }

class CameraView : public ::testing::TestWithParam<ViewCase>
{
protected:
   Display *display = nullptr;

   void SetUp() override
   {
      display = test_display();
      ASSERT_NE(display, nullptr);
   }

   // A small cube about the point, so it shows from any side.
   static void draw_marker(vec3d c, ALLEGRO_COLOR color)
   {
      const float s = 0.1f;
      vec3d corner[8];
      for (int i = 0; i < 8; i++)
         corner[i] = c + vec3d(i & 1 ? s : -s, i & 2 ? s : -s, i & 4 ? s : -s);
      const int quads[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                               {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
      for (auto &q : quads)
      {
         ALLEGRO_VERTEX v[4];
         for (int k = 0; k < 4; k++)
            v[k] = build_vertex(corner[q[k]].x, corner[q[k]].y, corner[q[k]].z, color, 0, 0);
         al_draw_prim(v, nullptr, nullptr, 0, 4, ALLEGRO_PRIM_TRIANGLE_FAN);
      }
   }
};

TEST_P(CameraView, world_point_lands_where_expected)
{
   ViewCase c = GetParam();
   Entity body(nullptr);
   body.position = c.body_position;
   body.direction = c.body_direction;
   body.up = vec3d(0.3f, 0.9f, 0.1f);  // the camera ignores the body's up
   Camera3D camera(1280, 720, c.has_target ? &body : nullptr);
   camera.position = vec3d(0, 2, -5);
   camera.rotation = vec3d(0.7f, c.orbit_y, -0.4f);  // only y is an orbit angle
   camera.pitch = c.pitch;
   camera.tilt = c.tilt;
   // The owner's resting pose has no say in the view.
   camera.home_position = vec3d(9, 9, 9);
   camera.home_rotation = vec3d(1, 2, 3);
   camera.home_tilt = 1;

   // Start from somewhere else: the projection goes onto the backbuffer.
   ALLEGRO_BITMAP *other = al_create_bitmap(8, 8);
   al_set_target_bitmap(other);
   camera.set_projection(display->al_display);
   ASSERT_EQ(al_get_target_bitmap(), al_get_backbuffer(display->al_display));
   al_destroy_bitmap(other);

   // Through the installed projection, to pixels.
   vec3d p = c.world_point;
   al_transform_coordinates_3d_projective(al_get_current_projection_transform(), &p.x, &p.y, &p.z);
   EXPECT_NEAR((p.x + 1) / 2 * 1280, c.screen_x, 0.5);
   EXPECT_NEAR((1 - p.y) / 2 * 720, c.screen_y, 0.5);

   // And what a player sees there.
   ALLEGRO_TRANSFORM identity;
   al_identity_transform(&identity);
   al_use_transform(&identity);
   ALLEGRO_COLOR black = al_map_rgb(0, 0, 0), yellow = al_map_rgb(255, 255, 0);
   al_clear_to_color(black);
   draw_marker(c.world_point, yellow);
   int x = (int)c.screen_x, y = (int)c.screen_y;
   EXPECT_TRUE(colors_near(pixel_at(x, y), yellow)) << "marker not at " << x << ", " << y;
   EXPECT_TRUE(colors_near(pixel_at(x + 25, y), black));
   EXPECT_TRUE(colors_near(pixel_at(x, y - 25), black));
}

// Derivation for the plain case: the view moves a point by (0.5, 0.5, 0) and
// minus the body, turns it by atan2(dir.z, dir.x) + pi/2 about y and pi about
// z, then adds the offset: facing +z, world (x, y, z) goes to
// (x + 0.5, 1.5 - y, -z - 5). At view depth 10, one view unit across is
// 0.078125 of the half width (50 px) and 0.1389 of the half height (50 px).
INSTANTIATE_TEST_SUITE_P(Cases, CameraView, ::testing::Values(
   ViewCase{"no_target_centre", false, {}, {}, 0, 0, 0, {-0.5f, 1.5f, 5}, 640, 360},
   ViewCase{"no_target_right", false, {}, {}, 0, 0, 0, {0.5f, 1.5f, 5}, 690, 360},
   ViewCase{"no_target_below", false, {}, {}, 0, 0, 0, {-0.5f, 0.5f, 5}, 640, 410},
   // The target's facing, not its pitch, turns the view.
   ViewCase{"facing_plus_z", true, {0, 0, 0}, {0, 0.8f, 1}, 0, 0, 0, {-0.5f, 1.5f, 5}, 640, 360},
   ViewCase{"follows_the_body", true, {3, 1, -2}, {0, 0, 1}, 0, 0, 0, {2.5f, 2.5f, 3}, 640, 360},
   ViewCase{"facing_plus_x", true, {3, 0, 7}, {1, 0, 0}, 0, 0, 0, {7.5f, 1.5f, 7}, 640, 360},
   ViewCase{"facing_plus_x_right_is_minus_z", true, {3, 0, 7}, {1, 0, 0}, 0, 0, 0, {7.5f, 1.5f, 6}, 690, 360},
   ViewCase{"facing_minus_x", true, {0, 0, 0}, {-1, 0, 0}, 0, 0, 0, {-5.5f, 1.5f, 0}, 640, 360},
   // Orbiting half way round looks back at the body from its front.
   ViewCase{"orbit_half_turn", false, {}, {}, pi, 0, 0, {-0.5f, 1.5f, -5}, 640, 360},
   // Pitch turns about the body before the offset, tilt about the eye after
   // it: the same angle sees different points.
   ViewCase{"pitch_quarter_turn", false, {}, {}, 0, pi / 2, 0, {-0.5f, 4.5f, -2}, 640, 360},
   ViewCase{"tilt_quarter_turn", false, {}, {}, 0, 0, pi / 2, {-0.5f, 11.5f, -5}, 640, 360}),
   [](const ::testing::TestParamInfo<ViewCase> &info) { return std::string(info.param.what); });

}  // namespace

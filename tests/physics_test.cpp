// The physics step against small meshes written by the tests themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "collision_mesh.h"
#include "entity.h"
#include "map.h"
#include "model.h"
#include "physics.h"
#include "program_master.h"
#include "test_support.h"

namespace
{
// One square floor at y = 0 from -10 to 10 in x and z, as two triangles of
// one object. without normals its faces have none; first_vertex and
// first_normal are the pool sizes written before it, when it follows another.
std::string floor_obj(const std::string &object_name, bool with_normals = true, int first_vertex = 0,
                      int first_normal = 0)
{
   auto corner = [&](int i) {
      std::string c = std::to_string(first_vertex + i);
      if (with_normals) c += "//" + std::to_string(first_normal + 1);
      return c;
   };
   std::string text = "o " + object_name + "\n"
                      "v -10 0 -10\nv 10 0 -10\nv 10 0 10\nv -10 0 10\n";
   if (with_normals) text += "vn 0 1 0\n";
   text += "f " + corner(1) + " " + corner(3) + " " + corner(2) + "\n";
   text += "f " + corner(1) + " " + corner(4) + " " + corner(3) + "\n";
   return text;
}

// A main screen whose current room is a small test room holding one body.
class PhysicsTest : public ::testing::Test
{
protected:
   ProgramMaster *master = nullptr; // never destroyed, as in the game
   Model model;
   Map room;
   Entity body{&room};

   void SetUp() override
   {
      ASSERT_TRUE(start_framework());
      ASSERT_NE(test_display(), nullptr);
      master = new ProgramMaster(test_display());
      master->current_map = &room;
      room.entities.push_back(&body);
   }

   void use_mesh(const std::string &obj_text)
   {
      std::string path = make_temp_folder() + "/fixture.obj";
      std::ofstream(path) << obj_text;
      ASSERT_TRUE(model.load(path, al_map_rgb(255, 255, 255)));
      room.collision_mesh = new CollisionMesh(&model);
   }

   bool on_ground() { return body.state.has(Entity::ON_GROUND); }
};
} // namespace

TEST_F(PhysicsTest, body_resting_on_a_floor_stays_a_skin_above_it_in_two_passes)
{
   use_mesh(floor_obj("floor"));
   body.position = vec3d(1, 0.001f, 2);

   for (int frame = 0; frame < 10; frame++)
   {
      master->step_physics();
      EXPECT_EQ(master->physics_passes, 2) << "frame " << frame;
      EXPECT_TRUE(on_ground()) << "frame " << frame;
   }
   EXPECT_NEAR(body.position.y, 0.001f, 1e-5);
   EXPECT_NEAR(body.position.x, 1, 1e-5);
   EXPECT_NEAR(body.position.z, 2, 1e-5);
   EXPECT_NEAR(body.velocity.y, 0, 1e-5);
}

TEST_F(PhysicsTest, body_at_rest_in_mid_air_falls_with_gravity_before_drag)
{
   use_mesh(floor_obj("floor"));
   body.position = vec3d(0, 5, 0);

   master->step_physics();

   EXPECT_FLOAT_EQ(body.velocity.y, -0.01504f);
   EXPECT_FLOAT_EQ(body.position.y, 5 - 0.01504f);
   EXPECT_EQ(master->physics_passes, 1);
   EXPECT_FALSE(on_ground());
}

TEST_F(PhysicsTest, falling_body_lands_and_stops_on_the_floor)
{
   use_mesh(floor_obj("floor"));
   body.position = vec3d(0, 3, 0);

   for (int frame = 0; frame < 200; frame++) master->step_physics();

   EXPECT_NEAR(body.position.y, 0.001f, 1e-4);
   EXPECT_TRUE(on_ground());
}

TEST_F(PhysicsTest, body_on_a_slope_slides_downhill_along_its_face)
{
   // A plane rising toward -z at 45 degrees; its normal points up and to +z.
   use_mesh("o ramp\n"
            "v -10 10 -10\nv 10 10 -10\nv 10 -10 10\nv -10 -10 10\n"
            "vn 0 0.70710677 0.70710677\n"
            "f 1//1 3//1 2//1\nf 1//1 4//1 3//1\n");
   vec3d n(0, 0.70710677f, 0.70710677f);
   body.position = n * 0.001f;

   float last_z = body.position.z;
   for (int frame = 0; frame < 30; frame++)
   {
      master->step_physics();
      EXPECT_TRUE(on_ground()) << "frame " << frame;
      // Never into the face, and moving only along it after the hit.
      EXPECT_GT(dot(body.position, n), 0.0005f) << "frame " << frame;
      EXPECT_NEAR(dot(body.velocity, n), 0, 1e-5) << "frame " << frame;
      EXPECT_GT(body.position.z, last_z) << "frame " << frame;
      last_z = body.position.z;
   }
   EXPECT_NEAR(body.position.z, -body.position.y, 0.01f);
}

TEST_F(PhysicsTest, other_bodies_still_move_their_whole_velocity_while_one_hits)
{
   use_mesh(floor_obj("floor"));
   Entity flyer(&room);
   room.entities.push_back(&flyer);
   body.position = vec3d(0, 0.001f, 0);
   flyer.position = vec3d(5, 5, 0);
   flyer.velocity = vec3d(0.2f, 0, 0);

   master->step_physics();

   EXPECT_EQ(master->physics_passes, 2);
   vec3d v = (vec3d(0.2f, 0, 0) + vec3d(0, -0.016f, 0)) * 0.94f;
   EXPECT_FLOAT_EQ(flyer.velocity.x, v.x);
   EXPECT_NEAR(flyer.position.x, 5 + v.x, 1e-5);
   EXPECT_NEAR(flyer.position.y, 5 + v.y, 1e-5);
   EXPECT_FALSE(flyer.state.has(Entity::ON_GROUND));
   EXPECT_TRUE(on_ground());
}

// What a landing does by the name of the object that was hit.
struct SurfaceCase
{
   const char *object_name;
   float hydration_gain;
   float velocity_y_after;
   bool on_ground_after;
   const char *printed;
};

void PrintTo(const SurfaceCase &c, std::ostream *os) { *os << c.object_name; }

class SurfaceKindTest : public PhysicsTest, public ::testing::WithParamInterface<SurfaceCase>
{
};

TEST_P(SurfaceKindTest, landing_has_the_effect_of_the_surface_kind)
{
   const SurfaceCase &c = GetParam();
   use_mesh(floor_obj(c.object_name));
   body.position = vec3d(0, 0.001f, 0);
   master->player.hydration = 1;
   master->player.max_hydration = 5;

   testing::internal::CaptureStdout();
   master->step_physics();
   std::string out = testing::internal::GetCapturedStdout();

   EXPECT_NEAR(master->player.hydration, 1 + c.hydration_gain, 1e-6);
   EXPECT_NEAR(body.velocity.y, c.velocity_y_after, 1e-5);
   EXPECT_EQ(on_ground(), c.on_ground_after);
   EXPECT_EQ(out, c.printed);
   // Only the jump from solid ground succeeds.
   EXPECT_EQ(body.on_command("jump", ""), c.on_ground_after);
}

INSTANTIATE_TEST_SUITE_P(
   Names, SurfaceKindTest,
   ::testing::Values(SurfaceCase{"floor", 0, 0, true, ""},
                     SurfaceCase{"water", 0.005f, 0, true, ""},
                     SurfaceCase{"water_pool", 0.005f, 0, true, ""},
                     SurfaceCase{"Water", 0, 0, true, ""},
                     SurfaceCase{"wate", 0, 0, true, ""},
                     SurfaceCase{"bounce_pad", 0, 1.0f, true, ""},
                     SurfaceCase{"super_bounce2", 0, 8.0f, true, ""},
                     SurfaceCase{"slippy_ice", 0, 0, false, "S"}),
   [](const ::testing::TestParamInfo<SurfaceCase> &info) { return std::string(info.param.object_name); });

TEST_F(PhysicsTest, of_two_faces_hit_at_the_same_t_the_earlier_one_decides)
{
   use_mesh(floor_obj("bounce") + floor_obj("water", true, 4, 1));
   ASSERT_EQ(room.collision_mesh->faces.size(), 4u);
   body.position = vec3d(1, 0.001f, 1);
   master->player.hydration = 1;

   master->step_physics();

   EXPECT_NEAR(body.velocity.y, 1.0f, 1e-5);
   EXPECT_FLOAT_EQ(master->player.hydration, 1);
}

TEST_F(PhysicsTest, hit_at_t_zero_counts_and_the_body_is_set_off_the_face)
{
   use_mesh(floor_obj("floor"));
   body.position = vec3d(0, 0, 0);

   master->step_physics();

   EXPECT_TRUE(on_ground());
   EXPECT_EQ(master->physics_passes, 2);
   EXPECT_NEAR(body.position.y, 0.001f, 1e-6);
}

TEST_F(PhysicsTest, endless_hits_at_t_zero_end_at_the_pass_bound)
{
   // Without normals the response neither sets the body off nor turns its
   // velocity, so every pass hits again at t = 0.
   use_mesh(floor_obj("floor", false));
   ASSERT_EQ(room.collision_mesh->faces[0].normal.get_magnitude(), 0);
   body.position = vec3d(0, 0, 0);

   master->step_physics();
   EXPECT_EQ(master->physics_passes, max_physics_passes);
   master->step_physics();
   EXPECT_EQ(master->physics_passes, max_physics_passes);
   EXPECT_TRUE(on_ground());
   EXPECT_FLOAT_EQ(body.position.y, 0);
}

TEST_F(PhysicsTest, room_without_a_mesh_changes_velocities_but_moves_nothing)
{
   body.position = vec3d(0, 5, 0);
   master->physics_passes = 7;

   master->step_physics();
   master->step_physics();

   EXPECT_LT(body.velocity.y, -0.02f);
   EXPECT_FLOAT_EQ(body.position.y, 5);
   EXPECT_EQ(master->physics_passes, 7);
}

TEST_F(PhysicsTest, without_a_current_room_nothing_happens_at_all)
{
   use_mesh(floor_obj("floor"));
   master->current_map = nullptr;
   body.position = vec3d(0, 5, 0);
   body.state.set(Entity::ON_GROUND);

   master->step_physics();

   EXPECT_FLOAT_EQ(body.velocity.y, 0);
   EXPECT_TRUE(on_ground());
}

TEST_F(PhysicsTest, reflecting_responses_mirror_the_velocity_and_scale_it)
{
   use_mesh(floor_obj("floor"));
   CollisionMesh::Face *face = &room.collision_mesh->faces[0];
   ProgramMaster *screen = master;
   typedef void (ProgramMaster::*response_t)(Entity *, float, CollisionMesh::Face *, float);
   struct ResponseCase
   {
      response_t response;
      float factor;
   };
   const ResponseCase cases[] = {{&ProgramMaster::bounce_response_damped, 0.95f},
                {&ProgramMaster::bounce_response_soft, 0.4f},
                {&ProgramMaster::bounce_response_elastic, 1.0f},
                {&ProgramMaster::bounce_response_damped2, 0.95f}};

   for (const ResponseCase &c : cases)
   {
      body.position = vec3d(0, 1, 0);
      body.velocity = vec3d(1, -2, 0);
      (screen->*c.response)(&body, 0.5f, face, 0.001f);
      EXPECT_FLOAT_EQ(body.position.x, 0.5f);
      EXPECT_FLOAT_EQ(body.position.y, 0.001f);
      EXPECT_FLOAT_EQ(body.velocity.x, 1 * c.factor);
      EXPECT_FLOAT_EQ(body.velocity.y, 2 * c.factor);
   }
}

TEST(PhysicsHelpers, closest_point_on_plane_and_reflect)
{
   vec3d foot = closest_point_on_plane(vec3d(3, 7, -2), vec3d(0, 2, 0), vec3d(0, 1, 0));
   EXPECT_FLOAT_EQ(foot.x, 3);
   EXPECT_FLOAT_EQ(foot.y, 2);
   EXPECT_FLOAT_EQ(foot.z, -2);

   vec3d n = vec3d(1, 1, 0).normalized();
   vec3d r = reflect(vec3d(-1, 0, 0), n);
   EXPECT_NEAR(r.x, 0, 1e-6);
   EXPECT_NEAR(r.y, 1, 1e-6);
}

// The physics step against small meshes written by the tests themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

#include "collision_mesh.h"
#include "entity.h"
#include "map.h"
#include "model.h"
#include "physics.h"
#include "program_master.h"
#include "test_support.h"
#include "vec3d_near.h"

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

namespace
{
// A model text built face by face; numbers are written so that they read
// back as the same floats.
class ObjText
{
public:
   std::string text;

   ObjText &object(const std::string &name)
   {
      text += "o " + name + "\n";
      return *this;
   }

   ObjText &triangle(vec3d a, vec3d b, vec3d c, vec3d normal)
   {
      text += "v " + coords(a) + "\nv " + coords(b) + "\nv " + coords(c) + "\nvn " + coords(normal) + "\n";
      std::string n = "//" + std::to_string(++normals);
      text += "f " + std::to_string(vertices + 1) + n + " " + std::to_string(vertices + 2) + n + " "
              + std::to_string(vertices + 3) + n + "\n";
      vertices += 3;
      return *this;
   }

   // Two triangles, (a, b, c) and (a, c, d), as the room generator writes a quad.
   ObjText &quad(vec3d a, vec3d b, vec3d c, vec3d d, vec3d normal)
   {
      return triangle(a, b, c, normal).triangle(a, c, d, normal);
   }

private:
   int vertices = 0, normals = 0;

   static std::string coords(vec3d p)
   {
      std::ostringstream out;
      out << std::setprecision(9) << p.x << " " << p.y << " " << p.z;
      return out.str();
   }
};

// Two slopes rising from a crease along z: y - crease.y = slope * |x - crease.x|.
std::string valley_obj(vec3d crease, float slope)
{
   float l = 10, k = 1 / std::sqrt(1 + slope * slope);
   vec3d near_left = crease + vec3d(-l, l * slope, -l), far_left = crease + vec3d(-l, l * slope, l);
   vec3d near_right = crease + vec3d(l, l * slope, -l), far_right = crease + vec3d(l, l * slope, l);
   vec3d near_crease = crease + vec3d(0, 0, -l), far_crease = crease + vec3d(0, 0, l);
   vec3d left_normal(slope * k, k, 0), right_normal(-slope * k, k, 0);
   return ObjText()
      .object("valley")
      .triangle(near_left, far_crease, near_crease, left_normal)
      .triangle(near_left, far_left, far_crease, left_normal)
      .quad(near_crease, far_crease, far_right, near_right, right_normal)
      .text;
}

// How far a point lies below the valley's slopes (0 or less on the open side).
float depth_below_valley(vec3d p, vec3d crease, float slope)
{
   return slope * std::fabs(p.x - crease.x) - (p.y - crease.y);
}

// The hub's west wall (x = -45.2597) and its diagonal wall, as the room
// generator writes them: two quads meeting in a vertical edge.
const vec3d hub_corner(-45.2597f, 0, 13.7766f);
const vec3d hub_west_end(-45.2597f, 0, -13.7766f);
const vec3d hub_diagonal_end(-25.7766f, 0, 33.2597f);
const vec3d hub_west_normal(1, 0, 0);
const vec3d hub_diagonal_normal(0.7071f, 0, -0.7071f);

vec3d at_height(vec3d p, float y) { return vec3d(p.x, y, p.z); }
} // namespace

struct ValleyCase
{
   const char *name;
   vec3d crease;
   float slope;
   vec3d drop;  // from the crease
   vec3d push;
};

void PrintTo(const ValleyCase &c, std::ostream *os) { *os << c.name; }

class ValleyTest : public PhysicsTest, public ::testing::WithParamInterface<ValleyCase>
{
};

// Each pass sets the body off one slope by the skin, which can leave it just
// behind the other slope's plane; it must still be held by that slope.
TEST_P(ValleyTest, dropped_body_settles_in_the_crease_and_stays_on_the_open_side)
{
   const ValleyCase &c = GetParam();
   use_mesh(valley_obj(c.crease, c.slope));
   body.position = c.crease + c.drop;
   body.velocity = c.push;

   for (int frame = 0; frame < 400; frame++)
   {
      master->step_physics();
      ASSERT_LT(depth_below_valley(body.position, c.crease, c.slope), 1e-4f)
         << "frame " << frame << " at " << body.position.to_string();
      ASSERT_LT(master->physics_passes, max_physics_passes) << "frame " << frame;
   }
   // At rest in the crease, a few skins above it.
   EXPECT_TRUE(vec3d_near(body.position, c.crease + vec3d(0, 0, body.position.z - c.crease.z), 0.01f));
   EXPECT_LT(body.velocity.get_magnitude(), 0.001f);
   EXPECT_TRUE(on_ground());
}

INSTANTIATE_TEST_SUITE_P(
   Creases, ValleyTest,
   ::testing::Values(ValleyCase{"right_angle", vec3d(0, 0, 0), 1, vec3d(0.01f, 1, 0), vec3d(0.004f, 0, 0.002f)},
                     ValleyCase{"right_angle_far_out", vec3d(-110, 3, 90), 1, vec3d(0.2f, 1.5f, 0),
                                vec3d(-0.002f, 0, 0.001f)},
                     ValleyCase{"sixty_degrees", vec3d(0, 0, 0), 1.7320508f, vec3d(0.05f, 2, 0),
                                vec3d(0.002f, 0, 0.004f)}),
   [](const ::testing::TestParamInfo<ValleyCase> &info) { return std::string(info.param.name); });

// A frame in the right-angled crease: the first pass hits the left slope,
// whose response sets the body just behind the right slope's plane, where
// the face's own ray test finds the right slope at a small negative t. The
// body must not leave through the right slope.
TEST_F(PhysicsTest, body_set_just_behind_the_other_slope_of_a_crease_is_still_held)
{
   use_mesh(valley_obj(vec3d(0, 0, 0), 1));
   const CollisionMesh::Face &left = room.collision_mesh->faces[0];
   const CollisionMesh::Face &right = room.collision_mesh->faces[2];
   body.position = vec3d(-0x1.d985dcp-25f, 0x1.72b67ep-10f, 0);
   body.velocity = vec3d(-0x1.b14p-24f, -0x1.b5p-24f, 0);

   // The sequence, replayed with the step's own parts on a copy of the body.
   Entity replay(&room);
   replay.position = body.position;
   replay.velocity = (body.velocity + vec3d(0, -0.016f, 0)) * (1 - body.drag);
   ray_hit first;
   ASSERT_TRUE(left.intersect(ray3d(replay.position, replay.velocity), first));
   ASSERT_GT(first.t, 0);
   master->slide_response(&replay, first.t, const_cast<CollisionMesh::Face *>(&left), 0.001f);
   float behind_right = -dot(replay.position - right.p0, right.normal);
   ASSERT_GT(behind_right, 0);
   ASSERT_LT(behind_right, 1e-6f);
   ray_hit second;
   ASSERT_TRUE(right.intersect(ray3d(replay.position, replay.velocity), second));
   ASSERT_LT(second.t, 0);
   ASSERT_GT(second.t, -1e-4f);

   master->step_physics();
   EXPECT_EQ(master->physics_passes, 3);
   EXPECT_TRUE(on_ground());
   for (int frame = 0; frame < 100; frame++)
   {
      ASSERT_LT(depth_below_valley(body.position, vec3d(0, 0, 0), 1), 1e-6f) << "frame " << frame;
      master->step_physics();
   }
}

// A ray measured in the hub, pressed into the corner of its west and
// diagonal walls while jumping, runs so close along their shared edge that
// the face's own float test puts it outside both triangles.
TEST_F(PhysicsTest, sweep_along_the_edge_two_walls_share_hits_one_of_them)
{
   use_mesh(ObjText()
               .object("walls")
               .triangle(at_height(hub_diagonal_end, -2), at_height(hub_corner, -2), at_height(hub_corner, 10),
                         hub_diagonal_normal)
               .triangle(at_height(hub_corner, -2), at_height(hub_west_end, 10), at_height(hub_corner, 10),
                         hub_west_normal)
               .text);
   ASSERT_EQ(room.collision_mesh->faces.size(), 2u);
   vec3d origin(-45.25870f, 1.47521f, 13.77614f);
   vec3d velocity(-0.008950f, 0.329450f, 0.004261f);
   for (const CollisionMesh::Face &face : room.collision_mesh->faces)
   {
      ray_hit hit;
      ASSERT_FALSE(face.intersect(ray3d(origin, (origin + velocity) - origin), hit));
   }

   // Without drag and with gravity taken out beforehand, the step sweeps
   // exactly that velocity.
   body.drag = 0;
   body.position = origin;
   body.velocity = velocity - vec3d(0, -0.016f, 0);
   master->step_physics();

   EXPECT_TRUE(on_ground());
   EXPECT_GE(master->physics_passes, 2);
   EXPECT_GT(dot(body.position - hub_corner, hub_west_normal), 0);
   EXPECT_GT(dot(body.position - hub_corner, hub_diagonal_normal), 0);
}

struct CornerCase
{
   const char *name;
   vec3d corner, end_a, end_b; // on the floor; the walls run from the corner to each end
   vec3d normal_a, normal_b;   // into the room
   float max_turn;             // radians off the corner that still slide into it
};

void PrintTo(const CornerCase &c, std::ostream *os) { *os << c.name; }

class InsideCornerTest : public PhysicsTest, public ::testing::WithParamInterface<CornerCase>
{
};

// Walking into a concave corner and jumping there, from many directions,
// slides the body onto the corner line; it must stay in front of both walls.
TEST_P(InsideCornerTest, body_walking_and_jumping_into_the_corner_stays_in_front_of_both_walls)
{
   const CornerCase &c = GetParam();
   float floor = c.corner.y, low = floor - 2, high = floor + 10;
   vec3d inward = (c.normal_a + c.normal_b).normalized();
   vec3d floor_centre = c.corner + inward * 10;
   use_mesh(ObjText()
               .object("walls")
               .quad(at_height(c.corner, low), at_height(c.end_a, low), at_height(c.end_a, high),
                     at_height(c.corner, high), c.normal_a)
               .quad(at_height(c.end_b, low), at_height(c.corner, low), at_height(c.corner, high),
                     at_height(c.end_b, high), c.normal_b)
               .object("floor")
               .quad(floor_centre + vec3d(-30, 0, -30), floor_centre + vec3d(30, 0, -30),
                     floor_centre + vec3d(30, 0, 30), floor_centre + vec3d(-30, 0, 30), vec3d(0, 1, 0))
               .text);

   const int approaches = 40;
   for (int i = 0; i < approaches; i++)
   {
      // Straight at the corner and to either side, as far as sliding along
      // either wall still leads into the corner.
      float turn = c.max_turn * (i - (approaches - 1) / 2.0f) / ((approaches - 1) / 2.0f);
      body = Entity(&room);
      body.position = c.corner + inward * 3 + vec3d(0, 0.001f, 0);
      body.direction = vec3d(-inward.x * std::cos(turn) + inward.z * std::sin(turn), 0,
                             -inward.x * std::sin(turn) - inward.z * std::cos(turn));
      body.set_moving_forward(true);
      for (int frame = 0; frame < 900; frame++)
      {
         body.update();
         if (frame % 37 == 0) body.on_command("jump", "");
         master->step_physics();
         vec3d from_corner = body.position - c.corner;
         ASSERT_GT(dot(from_corner, c.normal_a.normalized()), -1e-4f)
            << "approach " << i << " frame " << frame << " at " << body.position.to_string();
         ASSERT_GT(dot(from_corner, c.normal_b.normalized()), -1e-4f)
            << "approach " << i << " frame " << frame << " at " << body.position.to_string();
         ASSERT_GT(body.position.y, floor) << "approach " << i << " frame " << frame;
      }
      EXPECT_LT((at_height(body.position, floor) - c.corner).get_magnitude(), 0.1f) << "approach " << i;
   }
}

INSTANTIATE_TEST_SUITE_P(
   Corners, InsideCornerTest,
   ::testing::Values(CornerCase{"hub_west_and_diagonal_walls", hub_corner, hub_west_end, hub_diagonal_end,
                                hub_west_normal, hub_diagonal_normal, 0.35f},
                     CornerCase{"square", vec3d(79.5f, -1, -60.25f), vec3d(79.5f, -1, -33.25f),
                                vec3d(52.5f, -1, -60.25f), vec3d(-1, 0, 0), vec3d(0, 0, 1), 0.7f}),
   [](const ::testing::TestParamInfo<CornerCase> &info) { return std::string(info.param.name); });

struct LeaveAloneCase
{
   const char *name;
   std::string mesh;
   vec3d position, velocity;
};

void PrintTo(const LeaveAloneCase &c, std::ostream *os) { *os << c.name; }

class LeaveAloneTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveAloneCase>
{
};

// A body just behind a face's plane that moves on into its front is held by
// the face only when that face lies within the skin back along its path; a
// body that leaves a face or slides past one moves freely.
TEST_P(LeaveAloneTest, body_moves_its_whole_velocity_without_a_hit)
{
   const LeaveAloneCase &c = GetParam();
   use_mesh(c.mesh);
   body.position = c.position;
   body.velocity = c.velocity;
   vec3d swept = (c.velocity + vec3d(0, -0.016f, 0)) * (1 - body.drag);

   master->step_physics();

   EXPECT_FALSE(on_ground());
   EXPECT_EQ(master->physics_passes, 1);
   EXPECT_NEAR(body.position.x, c.position.x + swept.x, 1e-6);
   EXPECT_NEAR(body.position.y, c.position.y + swept.y, 1e-6);
   EXPECT_NEAR(body.position.z, c.position.z + swept.z, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
   Bodies, LeaveAloneTest,
   ::testing::Values(
      LeaveAloneCase{"jumping_off_a_floor", floor_obj("floor"), vec3d(1, 0.001f, 2), vec3d(0, 0.4f, 0)},
      // The top of a box ending at x = 1 and its side below; the body stands
      // half a skin from the edge and jumps back from it.
      LeaveAloneCase{"jumping_back_from_a_ledge",
                     ObjText()
                        .object("box")
                        .quad(vec3d(-1, 1, -1), vec3d(1, 1, -1), vec3d(1, 1, 1), vec3d(-1, 1, 1), vec3d(0, 1, 0))
                        .quad(vec3d(1, 0, -1), vec3d(1, 1, -1), vec3d(1, 1, 1), vec3d(1, 0, 1), vec3d(1, 0, 0))
                        .text,
                     vec3d(0.9995f, 1.001f, 0), vec3d(-0.05f, 0.4f, 0)},
      // Half a skin behind a wall, drifting slowly deeper while moving along it.
      LeaveAloneCase{"sliding_along_just_behind_a_wall",
                     ObjText()
                        .object("wall")
                        .quad(vec3d(0, -10, -10), vec3d(0, 10, -10), vec3d(0, 10, 10), vec3d(0, -10, 10),
                              vec3d(1, 0, 0))
                        .text,
                     vec3d(-0.0005f, 1, 0), vec3d(-0.0001f, 0, 0.1f)}),
   [](const ::testing::TestParamInfo<LeaveAloneCase> &info) { return std::string(info.param.name); });

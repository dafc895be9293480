// The physics body: defaults, intentions to velocity, turning, jump.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "entity.h"
#include "vec3d_near.h"

namespace {

// The 1e-6 tolerance absorbs float rounding in expected values such as the 0.01f steps and the
// sines and cosines of small angles.
#define EXPECT_VEC3_NEAR(a, b) EXPECT_TRUE(vec3d_near((a), (b), 1e-6f))

TEST(Entity, defaults)
{
   // The body keeps the map pointer as given, and the check below compares it only by address.
   Map *map = reinterpret_cast<Map *>(0x10);
   Entity body(map);
   EXPECT_EQ(body.state.flags, 0u);
   EXPECT_EQ(body.map, map);
   EXPECT_VEC3_NEAR(body.position, vec3d(0, 0, 0));
   EXPECT_FALSE(body.moving_forward || body.moving_backward || body.moving_right || body.moving_left);
   EXPECT_VEC3_NEAR(body.direction, vec3d(0, 0, 1));
   EXPECT_VEC3_NEAR(body.up, vec3d(0, 1, 0));
   EXPECT_VEC3_NEAR(body.velocity, vec3d(0, 0, 0));
   EXPECT_EQ(body.turn_rate, 0);
   EXPECT_EQ(body.drag, 0.06f);
   // (-1, 0, 0) is the facing (0, 0, 1) crossed with up (0, 1, 0); in the update cases below,
   // moving right goes the opposite way along this vector.
   EXPECT_VEC3_NEAR(body.get_strafe_vector(), vec3d(-1, 0, 0));
}

struct UpdateCase
{
   // Becomes the test name through the generator below, so each value must be unique and valid as
   // a gtest name.
   const char *what;
   bool forward, backward, right, left;
   vec3d direction;
   // The expected change in velocity over one update, not its final value.
   vec3d velocity_after;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const UpdateCase &c, std::ostream *os) { *os << c.what; }

class EntityUpdate : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(EntityUpdate, intentions_become_velocity)
{
   UpdateCase c = GetParam();
   Entity body(nullptr);
   body.direction = c.direction;
   // A non-zero start shows that update adds to velocity rather than replacing it, and the
   // unchanged position shows that update does not move the body.
   body.velocity = vec3d(1, 2, 3);
   body.position = vec3d(4, 5, 6);
   body.set_moving_forward(c.forward);
   body.set_moving_backward(c.backward);
   body.set_moving_right(c.right);
   body.set_moving_left(c.left);
   body.update();
   EXPECT_VEC3_NEAR(body.velocity - vec3d(1, 2, 3), c.velocity_after);
   EXPECT_VEC3_NEAR(body.position, vec3d(4, 5, 6));  // the physics step moves it
   EXPECT_VEC3_NEAR(body.direction, c.direction);     // no turn rate, no turn
}

// Each held intention adds 0.01 per update along its axis. For example, facing (3, 0, 4) has
// length 5, so forward adds 0.01 × (0.6, 0, 0.8) = (0.006, 0, 0.008); facing (0, 0, 2) strafes by
// 0.02 because the strafe vector keeps that length.
INSTANTIATE_TEST_SUITE_P(Cases, EntityUpdate, ::testing::Values(
   UpdateCase{"idle", false, false, false, false, vec3d(0, 0, 1), vec3d(0, 0, 0)},
   UpdateCase{"forward", true, false, false, false, vec3d(0, 0, 1), vec3d(0, 0, 0.01f)},
   UpdateCase{"backward", false, true, false, false, vec3d(0, 0, 1), vec3d(0, 0, -0.01f)},
   UpdateCase{"forward_and_backward_cancel", true, true, false, false, vec3d(0, 0, 1), vec3d(0, 0, 0)},
   // Forward is pushed along the normalised facing.
   UpdateCase{"forward_long_facing", true, false, false, false, vec3d(3, 0, 4), vec3d(0.006f, 0, 0.008f)},
   UpdateCase{"right", false, false, true, false, vec3d(0, 0, 1), vec3d(0.01f, 0, 0)},
   UpdateCase{"left", false, false, false, true, vec3d(0, 0, 1), vec3d(-0.01f, 0, 0)},
   UpdateCase{"right_wins_over_left", false, false, true, true, vec3d(0, 0, 1), vec3d(0.01f, 0, 0)},
   // The strafe vector is not normalised: a long facing strafes faster.
   UpdateCase{"strafe_long_facing", false, false, true, false, vec3d(0, 0, 2), vec3d(0.02f, 0, 0)},
   UpdateCase{"forward_and_right_add", true, false, true, false, vec3d(0, 0, 1), vec3d(0.01f, 0, 0.01f)},
   UpdateCase{"facing_x_right", false, false, true, false, vec3d(1, 0, 0), vec3d(0, 0, -0.01f)}),
   [](const ::testing::TestParamInfo<UpdateCase> &info) { return std::string(info.param.what); });

TEST(Entity, state_bits_mirror_the_intentions)
{
   Entity body(nullptr);
   // The checks below read these back as bits 1 and 16, which the movement setters must leave
   // alone.
   body.state.set(Entity::ON_GROUND | Entity::OUT_OF_BOUNDS);

   body.set_moving_forward(true);
   body.set_moving_backward(true);
   // Bit 2 stays set while either forward or backward is held and clears only when both are
   // released; bit 4 works the same way for left and right.
   EXPECT_TRUE(body.state.has(2));
   body.set_moving_forward(false);
   EXPECT_TRUE(body.state.has(2));  // backward still held
   body.set_moving_backward(false);
   EXPECT_FALSE(body.state.has(2));

   body.set_moving_left(true);
   body.set_moving_right(true);
   EXPECT_TRUE(body.state.has(4));
   body.set_moving_left(false);
   EXPECT_TRUE(body.state.has(4));
   body.set_moving_right(false);
   EXPECT_FALSE(body.state.has(4));

   // The other bits are not the intentions' business.
   EXPECT_TRUE(body.state.has(1 | 16));

   // Flags set directly are picked up by refresh_state.
   body.moving_left = true;
   // Assigning moving_left directly leaves the flags alone; refresh_state rebuilds bits 2 and 4
   // from the four booleans, giving 1 | 4 | 16.
   body.refresh_state();
   EXPECT_EQ(body.state.flags, 1u | 4u | 16u);
}

struct TurnCase
{
   float rate;
   vec3d direction_after;
};

TEST(Entity, turning_and_its_threshold)
{
   const float half_pi = 1.5707964f;
   // A rate of magnitude 0.0001 leaves the facing unchanged but 0.00011 turns it, so the cutoff
   // lies between the two. Turning by r maps (1, 0.5, 0) to (cos r, 0.5, sin r); half_pi takes it
   // to (0, 0.5, 1).
   TurnCase cases[] = {
      {0.0001f, vec3d(1, 0.5f, 0)},
      {-0.0001f, vec3d(1, 0.5f, 0)},
      {0.00011f, vec3d(std::cos(0.00011f), 0.5f, std::sin(0.00011f))},
      {-0.00011f, vec3d(std::cos(0.00011f), 0.5f, -std::sin(0.00011f))},
      // Positive turns from +x toward +z; y stays, no renormalising.
      {half_pi, vec3d(0, 0.5f, 1)},
      {-half_pi, vec3d(0, 0.5f, -1)},
   };
   for (const TurnCase &c : cases)
   {
      Entity body(nullptr);
      body.direction = vec3d(1, 0.5f, 0);
      body.set_turn_rate(c.rate);
      body.update();
      EXPECT_EQ(body.turn_rate, c.rate);
      EXPECT_VEC3_NEAR(body.direction, c.direction_after);
      // A turn of 0.0001 would change x by only about 5e-9, below the tolerance, so exact equality
      // is needed to show that no rotation happened.
      if (c.rate == 0.0001f || c.rate == -0.0001f)
      {
         EXPECT_EQ(body.direction.x, 1.0f) << "turned below the threshold";
         EXPECT_EQ(body.direction.z, 0.0f) << "turned below the threshold";
      }
      EXPECT_VEC3_NEAR(body.velocity, vec3d(0, 0, 0));
   }
}

TEST(Entity, jump_only_from_the_ground)
{
   Entity body(nullptr);
   body.velocity = vec3d(0.1f, -0.2f, 0);
   // Off the ground, the jump is refused and the velocity is left unchanged.
   EXPECT_FALSE(body.on_command("jump", ""));
   EXPECT_VEC3_NEAR(body.velocity, vec3d(0.1f, -0.2f, 0));

   body.state.set(1);
   EXPECT_TRUE(body.on_command("jump", ""));
   // A jump adds 0.4 to the vertical speed: -0.2 becomes 0.2, then 0.6 after the second jump. x is
   // untouched and the argument is ignored.
   EXPECT_VEC3_NEAR(body.velocity, vec3d(0.1f, 0.2f, 0));
   // Only the physics step clears the ground bit: a second jump counts too.
   EXPECT_TRUE(body.on_command("jump", "ignored"));
   EXPECT_VEC3_NEAR(body.velocity, vec3d(0.1f, 0.6f, 0));
   EXPECT_TRUE(body.state.has(1));
}

TEST(Entity, other_commands_are_refused)
{
   Entity body(nullptr);
   body.state.set(1);
   // The ground bit is set, so any refusal comes from the name itself: matching is exact and
   // case-sensitive, and spaces are not trimmed.
   for (const char *command : {"Jump", "jump ", "", "fly", "JUMP"})
   {
      EXPECT_FALSE(body.on_command(command, "")) << '"' << command << '"';
      EXPECT_VEC3_NEAR(body.velocity, vec3d(0, 0, 0));
   }
}

TEST(Entity, add_velocity_adds)
{
   Entity body(nullptr);
   body.add_velocity(vec3d(1, 2, 3));
   // The calls accumulate: (1, 2, 3) + (-0.5, 0, 1) = (0.5, 2, 4).
   body.add_velocity(vec3d(-0.5f, 0, 1));
   EXPECT_VEC3_NEAR(body.velocity, vec3d(0.5f, 2, 4));
}

}  // namespace

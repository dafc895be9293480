/*
 * Drives the enemy classes frame by frame in an empty Map: a plain Enemy, a BeetleEnemy, and an
 * AntEnemy with its walk and turn states, colour variants and flat home area. The fixture starts
 * the framework and zeroes the global time_now. step advances that clock by a sixtieth of a second
 * before each update, so state timers count in seconds. Headings and durations come from
 * std::rand, so a test either reseeds and replays the same draws to predict the result, or runs
 * several seeds and checks ranges. Long runs check that the ant never strays more than one step
 * from its area and never changes height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "enemy.h"
#include "framework.h"
#include "map.h"
#include "objects_support.h"
#include "palette.h"
#include "test_support.h"
#include "useful.h"

namespace
{
// A fresh Map per test, deleted in TearDown. The models and bitmaps the enemies pick up are
// compared against this room's models and bitmaps lookups.
class EnemyTest : public ::testing::Test
{
protected:
   Map *room = nullptr;

   void SetUp() override
   {
      ASSERT_TRUE(start_framework());
      room = new Map();
      // time_now is global and shared across tests, so zeroing it keeps timers and the wobble
      // independent of test order.
      time_now = 0;
   }
   void TearDown() override { delete room; }

   // One frame of the ant's room, on the event clock.
   void step(AntEnemy &ant, int frames = 1)
   {
      for (int i = 0; i < frames; i++)
      {
         // The clock moves before update, so the very first update already sees 1/60 s elapsed.
         time_now += 1.0 / 60;
         ant.update();
      }
   }
};

// How far the point lies outside the flat rectangle, horizontally.
float distance_outside(const AABB3D &area, vec3d p)
{
   // The larger of the two one-sided gaps and 0 is the gap on that axis, 0 when inside; y is
   // ignored.
   float dx = std::max({ area.min.x - p.x, 0.0f, p.x - area.max.x });
   float dz = std::max({ area.min.z - p.z, 0.0f, p.z - area.max.z });
   return std::sqrt(dx * dx + dz * dz);
}

bool same_color(ALLEGRO_COLOR a, ALLEGRO_COLOR b)
{
   // Exact float comparison: tints are expected to be the palette colours unchanged, not a blend
   // of them.
   return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
} // namespace

TEST_F(EnemyTest, HeadingIsRandomHorizontalAndNeverOnAnAxis)
{
   for (unsigned seed = 1; seed <= 40; seed++)
   {
      SCOPED_TRACE(seed);
      // The contact box draws its colour first; then z is drawn before x.
      std::srand(seed);
      random_color();
      // The + 0.1 keeps each component at least 0.1 in size. With the other component at most
      // 10.1, the normalised value stays above 0.1 / 10.1005 ≈ 0.0099, which gives the 0.0098
      // bound below.
      float z = random_float(0, 10) + 0.1f;
      z *= random_sign();
      float x = random_float(0, 10) + 0.1f;
      x *= random_sign();
      vec3d expected = vec3d(x, 0, z).normalized();

      // Reseeding replays the same sequence for the constructor, so its draws match the ones
      // above.
      std::srand(seed);
      Enemy e(room, 1, 2, 3, nullptr);
      EXPECT_FLOAT_EQ(e.direction.x, expected.x);
      EXPECT_FLOAT_EQ(e.direction.z, expected.z);
      EXPECT_EQ(e.direction.y, 0);
      EXPECT_NEAR(e.direction.get_magnitude(), 1, 1e-5);
      EXPECT_GT(std::fabs(e.direction.x), 0.0098);
      EXPECT_GT(std::fabs(e.direction.z), 0.0098);
   }
}

TEST_F(EnemyTest, EnemyHasItsStatsNameAndUnitBox)
{
   std::unique_ptr<Model> big = model_from_text(box_obj(-3, 0, -3, 3, 6, 3));
   Enemy e(room, 10, 0, -4, big.get());
   EXPECT_EQ(e.type, 6);
   EXPECT_EQ(e.name, "enemy");
   EXPECT_EQ(e.model, big.get());
   EXPECT_FLOAT_EQ(e.speed, 0.06);
   EXPECT_FLOAT_EQ(e.health, 1);
   EXPECT_FLOAT_EQ(e.attack_strength, 0.5);
   EXPECT_EQ(e.exp_value, 1);
   EXPECT_EQ(e.state.flags, 0u);
   // The contact box is a unit cube centred on (10, 0, -4) whatever the model's size, and its
   // corners at ±0.5 count as inside.
   EXPECT_TRUE(e.contains(vec3d(10.5, 0.5, -3.5)));
   EXPECT_TRUE(e.contains(vec3d(9.5, -0.5, -4.5)));
   EXPECT_FALSE(e.contains(vec3d(10, 2, -4))); // inside the model, outside the unit box
   EXPECT_FALSE(e.contains(vec3d(10.51, 0, -4)));
}

TEST_F(EnemyTest, PlainEnemiesAndBeetlesOnlyFaceTheirHeading)
{
   Enemy plain(room, 1, 2, 3, nullptr);
   BeetleEnemy beetle(room, -1, 0, 5);
   EXPECT_EQ(beetle.type, 6);
   EXPECT_EQ(beetle.model, room->models["ant-03.obj"]);
   EXPECT_TRUE(beetle.textures.has(0));
   EXPECT_EQ(beetle.textures.get(0), room->bitmaps["ant-03.png"]);

   // The cast gives the initializer list one pointer type so both kinds run through the same
   // checks.
   for (Enemy *e : { &plain, static_cast<Enemy *>(&beetle) })
   {
      vec3d start = e->pose.position, heading = e->direction;
      e->pose.rotation = vec3d(0.3, 0, 0.2);
      // The clock is not advanced. Neither enemy moves or turns, yet each update rebuilds the
      // rotation from the heading and wipes the x and z set above.
      for (int i = 0; i < 300; i++) e->update();
      EXPECT_FLOAT_EQ(e->pose.position.x, start.x);
      EXPECT_FLOAT_EQ(e->pose.position.z, start.z);
      EXPECT_FLOAT_EQ(e->direction.x, heading.x);
      EXPECT_FLOAT_EQ(e->direction.z, heading.z);
      // Yaw is stored in turns: atan2(x, z) in radians divided by 2π.
      EXPECT_FLOAT_EQ(e->pose.rotation.y, std::atan2(heading.x, heading.z) / 6.2831855f);
      EXPECT_FLOAT_EQ(e->pose.rotation.x, 0);
      EXPECT_FLOAT_EQ(e->pose.rotation.z, 0);
   }
}

TEST_F(EnemyTest, AntStartsGreyTintedBlackWithAFlatArea)
{
   // The corners are given in either order and become min and max; their heights are replaced by
   // the spawn height 2.
   AntEnemy ant(room, vec3d(0, 2, 0), vec3d(5, 100, -5), vec3d(-5, -100, 5));
   EXPECT_EQ(ant.type, 6);
   EXPECT_EQ(ant.name, "enemy");
   EXPECT_EQ(ant.model, room->models["ant-03.obj"]);
   EXPECT_EQ(ant.textures.get(0), room->bitmaps["an_grey.png"]);
   EXPECT_TRUE(ant.textures.has(0));
   EXPECT_TRUE(same_color(ant.tints.get(0), color::black));
   EXPECT_FLOAT_EQ(ant.state_timer, 0);
   EXPECT_FLOAT_EQ(ant.area.min.x, -5);
   EXPECT_FLOAT_EQ(ant.area.max.x, 5);
   EXPECT_FLOAT_EQ(ant.area.min.z, -5);
   EXPECT_FLOAT_EQ(ant.area.max.z, 5);
   EXPECT_FLOAT_EQ(ant.area.min.y, 2); // the corners' heights are not used
   EXPECT_FLOAT_EQ(ant.area.max.y, 2);
   EXPECT_TRUE(ant.is_in_area());
   vec3d centre = ant.get_area_center();
   EXPECT_FLOAT_EQ(centre.x, 0);
   EXPECT_FLOAT_EQ(centre.y, 2);
   EXPECT_FLOAT_EQ(centre.z, 0);

   // Edges count as inside, but any height other than the area's own y does not.
   ant.pose.position = vec3d(5, 2, -5); // on a corner
   EXPECT_TRUE(ant.is_in_area());
   ant.pose.position = vec3d(0, 2.5, 0); // above the flat area
   EXPECT_FALSE(ant.is_in_area());
   ant.pose.position = vec3d(0, 2, 0);

   // From (0, 2, 0) to (3, 2, 4) is (3, 0, 4), of length 5, so the unit heading is (0.6, 0, 0.8).
   ant.head_toward(vec3d(3, 2, 4));
   EXPECT_FLOAT_EQ(ant.direction.x, 0.6);
   EXPECT_FLOAT_EQ(ant.direction.z, 0.8);
}

TEST_F(EnemyTest, VariantsChangeTintAndNumbersOnly)
{
   struct Case
   {
      int variant;
      ALLEGRO_COLOR tint;
      float speed, health, attack_strength;
      int exp_value, hits_to_kill;
   } cases[] = {
      { 0, color::black, 0.06, 1, 0.5, 1, 1 },
      { 1, color::red, 0.1, 5, 1, 2, 5 },
      { 2, color::blue, 0.1, 10, 2, 5, 10 },
      { 3, color::white, 0.2, 15, 2, 10, 15 },
   };
   // Each variant starts from a fresh black ant with a 0.7 s timer. The heading, timer and area
   // must come through unchanged.
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.variant);
      AntEnemy ant(room, vec3d(1, 0, 1), vec3d(-4, 0, -4), vec3d(4, 0, 4));
      ant.state_timer = 0.7;
      vec3d heading = ant.direction;
      if (c.variant == 1) ant.make_variant1();
      if (c.variant == 2) ant.make_variant2();
      if (c.variant == 3) ant.make_variant3();

      EXPECT_TRUE(same_color(ant.tints.get(0), c.tint));
      EXPECT_EQ(ant.tints.entries.size(), 1u);
      EXPECT_FLOAT_EQ(ant.speed, c.speed);
      EXPECT_FLOAT_EQ(ant.health, c.health);
      EXPECT_FLOAT_EQ(ant.attack_strength, c.attack_strength);
      EXPECT_EQ(ant.exp_value, c.exp_value);
      EXPECT_FLOAT_EQ(ant.direction.x, heading.x);
      EXPECT_FLOAT_EQ(ant.state_timer, 0.7);
      EXPECT_FLOAT_EQ(ant.area.max.x, 4);

      // Hits of the starting strength 1.0 until dead; 0 counts as dead.
      for (int hit = 1; hit < c.hits_to_kill; hit++) EXPECT_FALSE(ant.take_damage(1.0));
      // With health 5, four hits of 1.0 leave 1 and the fifth reaches 0, which reports death.
      EXPECT_TRUE(ant.take_damage(1.0));
      EXPECT_TRUE(ant.take_damage(1.0)); // already dead stays dead
   }
}

TEST_F(EnemyTest, AntAlternatesWalksAndTurns)
{
   for (unsigned seed = 1; seed <= 8; seed++)
   {
      SCOPED_TRACE(seed);
      std::srand(seed);
      AntEnemy ant(room, vec3d(0, 0, 0), vec3d(-1000, 0, -1000), vec3d(1000, 0, 1000));
      // The first update chooses to walk for 1 to 3 seconds and moves in the same frame.
      step(ant);
      ASSERT_TRUE(ant.state.has(Enemy::WALKING));
      EXPECT_FALSE(ant.state.has(Enemy::TURNING));
      EXPECT_GE(ant.state_timer, 1.0);
      EXPECT_LE(ant.state_timer, 3.0);

      // The first walk is straight (the area is huge), as long as the timer says.
      vec3d heading = ant.direction;
      // Starts at 1 because the first step above already walked one frame.
      int walking_frames = 1;
      while (ant.state.has(Enemy::WALKING) && walking_frames < 1000)
      {
         vec3d before = ant.pose.position;
         step(ant);
         if (ant.state.has(Enemy::WALKING))
         {
            walking_frames++;
            EXPECT_NEAR((ant.pose.position - before).get_magnitude(), 0.06, 1e-4);
         }
      }
      // A 1 to 3 s walk is 60 to 180 frames, so 3.6 to 10.8 units at 0.06 a frame. The 0.07 allows
      // about one extra step.
      float walked = walking_frames * 0.06;
      EXPECT_GE(walked, 3.6 - 1e-3);
      EXPECT_LE(walked, 10.8 + 0.07);
      EXPECT_NEAR(ant.pose.position.get_magnitude(), walked, 1e-2);
      EXPECT_FLOAT_EQ(ant.pose.position.y, 0);

      // Then a turn of 0.1 to 0.5 s, on the spot, 0.06 radians a frame
      // counter-clockwise, starting on the switching frame.
      ASSERT_TRUE(ant.state.has(Enemy::TURNING));
      // The heading angle is measured in the x-z plane from +x, so a counter-clockwise turn shows
      // as a positive change.
      float before_angle = std::atan2(heading.z, heading.x);
      vec3d spot = ant.pose.position;
      int turning_frames = 1;
      while (ant.state.has(Enemy::TURNING) && turning_frames < 1000)
      {
         step(ant);
         if (ant.state.has(Enemy::TURNING)) turning_frames++;
      }
      // 0.1 to 0.5 s is 6 to 30 frames, and 31 allows one frame of timer rounding.
      EXPECT_GE(turning_frames, 6);
      EXPECT_LE(turning_frames, 31);
      // (position moved by the first frame of the next walk only)
      EXPECT_NEAR((ant.pose.position - spot).get_magnitude(), 0.06, 1e-4);
      float after_angle = std::atan2(ant.direction.z, ant.direction.x);
      // remainder wraps the change into [-π, π], so a turn across the atan2 seam still compares
      // correctly.
      float turned = std::remainder(after_angle - before_angle, 6.2831855f);
      EXPECT_NEAR(turned, std::remainder(turning_frames * 0.06f, 6.2831855f), 1e-3);
   }
}

TEST_F(EnemyTest, FastAntsWalkFurther)
{
   for (unsigned seed = 1; seed <= 8; seed++)
   {
      SCOPED_TRACE(seed);
      std::srand(seed);
      AntEnemy ant(room, vec3d(0, 0, 0), vec3d(-1000, 0, -1000), vec3d(1000, 0, 1000));
      // Variant 3 walks 0.2 a frame, so the same 1 to 3 s walk covers 12 to 36 units, with about
      // one step of slack.
      ant.make_variant3();
      step(ant);
      while (ant.state.has(Enemy::WALKING)) step(ant);
      float walked = ant.pose.position.get_magnitude();
      // The switching frame itself no longer walks.
      EXPECT_GE(walked, 12 - 1e-2);
      EXPECT_LE(walked, 36 + 0.21);
   }
}

TEST_F(EnemyTest, AntOutsideItsAreaWalksStraightAtTheCentre)
{
   std::srand(5);
   // The area centre takes the spawn height, so it is (0, 1, 0). The way there is (-30, 0, -40),
   // length 50, giving the heading (-0.6, 0, -0.8).
   AntEnemy ant(room, vec3d(30, 1, 40), vec3d(-2, 0, -2), vec3d(2, 0, 2));
   EXPECT_FALSE(ant.is_in_area());
   step(ant);
   EXPECT_NEAR(ant.direction.x, -0.6, 1e-5);
   EXPECT_NEAR(ant.direction.z, -0.8, 1e-5);

   vec3d centre = ant.get_area_center();
   float previous = (ant.pose.position - centre).get_magnitude();
   for (int i = 0; i < 2000 && !ant.is_in_area(); i++)
   {
      step(ant);
      float now = (ant.pose.position - centre).get_magnitude();
      EXPECT_LE(now, previous + 1e-4); // never further away while outside
      previous = now;
   }
   // Once the loop ends, the ant is within one 0.06 step of the rectangle.
   EXPECT_LT(distance_outside(ant.area, ant.pose.position), 0.07);
}

TEST_F(EnemyTest, AntStaysInOrNextToItsAreaOverLongRuns)
{
   for (int variant = 0; variant <= 3; variant++)
   {
      SCOPED_TRACE(variant);
      // A distinct fixed seed per variant keeps each long run repeatable.
      std::srand(100 + variant);
      AntEnemy ant(room, vec3d(1, 3, -1), vec3d(-3, 0, -4), vec3d(6, 0, 2));
      if (variant == 1) ant.make_variant1();
      if (variant == 2) ant.make_variant2();
      if (variant == 3) ant.make_variant3();

      float worst = 0, lowest_y = 3, highest_y = 3;
      int frames_inside = 0;
      // 36000 frames at 60 per second.
      for (int frame = 0; frame < 36000; frame++) // ten minutes of play
      {
         step(ant);
         worst = std::max(worst, distance_outside(ant.area, ant.pose.position));
         lowest_y = std::min(lowest_y, ant.pose.position.y);
         highest_y = std::max(highest_y, ant.pose.position.y);
         if (ant.is_in_area()) frames_inside++;
         // The heading stays unit length through every turn and every re-aim at the centre.
         ASSERT_NEAR(ant.direction.get_magnitude(), 1, 1e-3);
      }
      // Each step outside points it back, so it never strays more than one step.
      EXPECT_LE(worst, ant.speed + 1e-3);
      EXPECT_FLOAT_EQ(lowest_y, 3);
      EXPECT_FLOAT_EQ(highest_y, 3);
      // More than half of all frames must be spent inside the area, not just near it.
      EXPECT_GT(frames_inside, 36000 / 2);
   }
}

TEST_F(EnemyTest, WalkingWobblesOnTheEventClock)
{
   std::srand(1);
   AntEnemy ant(room, vec3d(0, 0, 0), vec3d(-100, 0, -100), vec3d(100, 0, 100));
   // Setting time_now directly puts the clock at exactly 0.25 s, where the walk's z scale is
   // expected to be 1 + 0.2 cos 5 while x stays 1.
   time_now = 0.25;
   ant.update();
   ASSERT_TRUE(ant.state.has(Enemy::WALKING));
   EXPECT_NEAR(ant.pose.scale.z, 1 + 0.2 * std::cos(5.0), 1e-5);
   EXPECT_FLOAT_EQ(ant.pose.scale.x, 1);
   EXPECT_NEAR(ant.pose.rotation.y, std::atan2(ant.direction.x, ant.direction.z) / 6.2831855f, 1e-6);
}

/*
 * Checks the easing curves against their motion_ wrappers, then drives single MotionControl tweens
 * and the MotionManager slot pool through hand-picked absolute times. Each MotionControl test
 * builds one motion, calls update at set times, and compares the float it writes and the running
 * flag it returns. The MotionManager tests start motions with animate or replace, step them all
 * with one pool-wide update, and read back slots, index and is_animating. The file-scope
 * completions counter and completion_data pointer are shared by every test that uses
 * count_completion, so each such test zeroes completions before its motion can finish.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "interpolator.h"
#include "motion.h"

namespace
{
// Identity easing, so progress equals the elapsed fraction of the span and the expected values
// below are plain linear interpolation.
float linear(float t) { return t; }

struct EasingCase
{
   const char *name;
   easing_function core;
   easing_function wrapper;
   // Expected curve value at t = 0.5, for example quint_out gives 1 - 0.5^5 = 0.96875 and quint_in
   // gives 0.5^5 = 0.03125.
   float at_half;
};

const EasingCase easings[] = {
   {"quad_out", interpolator::quad_out, motion_quad_out, 0.75f},
   {"quint_out", interpolator::quint_out, motion_quint_out, 0.96875f},
   {"quint_in", interpolator::quint_in, motion_quint_in, 0.03125f},
   {"quad_in_out", interpolator::quad_in_out, motion_quad_in_out, 0.5f},
};
} // namespace

TEST(Easing, EndsMiddleAndWrappersAgree)
{
   for (const EasingCase &c : easings)
   {
      SCOPED_TRACE(c.name);
      EXPECT_FLOAT_EQ(c.core(0.0f), 0.0f);
      EXPECT_FLOAT_EQ(c.core(1.0f), 1.0f);
      EXPECT_FLOAT_EQ(c.core(0.5f), c.at_half);
      // Steps of 0.0625 are exact in binary, so t reaches exactly 1.0 and the endpoint is sampled;
      // EXPECT_EQ demands bit-identical results from wrapper and core.
      for (float t = 0.0f; t <= 1.0f; t += 0.0625f) EXPECT_EQ(c.wrapper(t), c.core(t));
      // Monotone rising over the whole range.
      for (float t = 0.0f; t < 1.0f; t += 0.0625f) EXPECT_LE(c.core(t), c.core(t + 0.0625f));
   }
}

TEST(Easing, QuadInOutPiecesMeetAtHalf)
{
   // quad_in_out is 2t² below one half and 1 - 2(1 - t)² above it, and the 0.4999 check shows the
   // two pieces meet at 0.5 without a jump.
   EXPECT_FLOAT_EQ(interpolator::quad_in_out(0.25f), 2.0f * 0.25f * 0.25f);
   EXPECT_FLOAT_EQ(interpolator::quad_in_out(0.75f), 1.0f - 2.0f * 0.25f * 0.25f);
   EXPECT_NEAR(interpolator::quad_in_out(0.4999f), interpolator::quad_in_out(0.5f), 1e-3f);
   EXPECT_FLOAT_EQ(interpolator::quad_out(0.25f), 1.0f - 0.75f * 0.75f);
}

namespace
{
// Gtest runs every test in one process, so this count carries over between tests unless a test
// zeroes it itself.
int completions = 0;
void *completion_data = nullptr;
// Completion callback that counts calls and keeps the last data pointer, so a test can check that
// the user pointer arrives unchanged.
void count_completion(void *data)
{
   completions++;
   completion_data = data;
}
} // namespace

// A motion over [10, 20] from 100 to 200 sampled before, at and after its span.
TEST(MotionControl, TweenOverTimePoints)
{
   struct Point
   {
      float time;
      bool running;
      float value;
   };
   // Times are absolute. Before 10 nothing is written, so the float keeps -1. At 15 the progress
   // is (15 - 10) / (20 - 10) = 0.5, which gives 100 + 0.5 * 100 = 150. At 20 update returns
   // false.
   const Point points[] = {
      {5.0f, true, -1.0f},    // waiting: untouched
      {9.999f, true, -1.0f},  // still waiting
      {10.0f, true, 100.0f},  // exactly the start value
      {15.0f, true, 150.0f},  // halfway, linear easing
      {17.5f, true, 175.0f},
      {20.0f, false, 200.0f}, // end value exactly, finished
   };
   float value = -1.0f;
   int marker = 0;
   completions = 0;
   // The constructor takes the target, start time, end time, start value, end value, easing,
   // completion callback and callback data, in that order.
   MotionControl m(&value, 10.0f, 20.0f, 100.0f, 200.0f, linear, count_completion, &marker);
   EXPECT_TRUE(m.active);
   for (const Point &p : points)
   {
      SCOPED_TRACE(p.time);
      EXPECT_EQ(m.update(p.time), p.running);
      EXPECT_FLOAT_EQ(value, p.value);
   }
   // The callback fires once, on the update that reaches the end time, and receives the marker's
   // address.
   EXPECT_EQ(completions, 1);
   EXPECT_EQ(completion_data, &marker);
   EXPECT_FALSE(m.active);

   // Finished: later updates write nothing and call nothing.
   value = 7.0f;
   EXPECT_FALSE(m.update(30.0f));
   EXPECT_EQ(value, 7.0f);
   EXPECT_EQ(completions, 1);
}

TEST(MotionControl, EasingShapesTheMiddle)
{
   float value = 0.0f;
   MotionControl m(&value, 0.0f, 2.0f, 10.0f, 20.0f, motion_quint_out);
   EXPECT_TRUE(m.update(1.0f));
   // At t = 1 the progress is 1 / 2, and quint_out(0.5) = 0.96875 scales the 10-unit span from 10.
   EXPECT_FLOAT_EQ(value, 10.0f + 10.0f * 0.96875f);
}

TEST(MotionControl, ZeroLengthJumpsToEndAtFirstUpdate)
{
   float value = 1.0f;
   completions = 0;
   MotionControl m;
   // A zero-length span: before time 5 the motion waits and writes nothing, and at 5 it writes the
   // end value and completes with a single callback.
   m.set(&value, 5.0f, 5.0f, 0.0f, 42.0f, linear, count_completion, nullptr);
   EXPECT_TRUE(m.update(4.0f));
   EXPECT_EQ(value, 1.0f);
   EXPECT_FALSE(m.update(5.0f));
   EXPECT_EQ(value, 42.0f);
   EXPECT_EQ(completions, 1);
}

TEST(MotionControl, IdleAndClearedWriteNothing)
{
   MotionControl idle;
   EXPECT_FALSE(idle.active);
   EXPECT_EQ(idle.target, nullptr);
   // A default-built control is inactive with no target, so update reports that it is not running.
   EXPECT_FALSE(idle.update(100.0f));

   float value = 3.0f;
   MotionControl m(&value, 0.0f, 1.0f, 0.0f, 1.0f, linear);
   // clear resets target, interpolator and end value, so an update in mid-span at 0.5 writes
   // nothing and returns false.
   m.clear();
   EXPECT_EQ(m.target, nullptr);
   EXPECT_EQ(m.interpolator, nullptr);
   EXPECT_EQ(m.end_value, 0.0f);
   EXPECT_FALSE(m.update(0.5f));
   EXPECT_EQ(value, 3.0f);
}

TEST(MotionManager, SlotsHandedOutFromOneWrappingThroughZero)
{
   MotionManager pool(200);
   ASSERT_EQ(pool.slots.size(), 200u);
   std::vector<float> values(202, 0.0f);

   // animate takes values before times, the opposite of the MotionControl constructor. It advances
   // index and then fills that slot, which is why the first motion lands in slot 1 and the 200th
   // wraps to slot 0.
   pool.animate(&values[0], 0, 1, 0, 10, linear);
   EXPECT_EQ(pool.index, 1);
   EXPECT_EQ(pool.slots[1]->target, &values[0]);
   for (int i = 1; i < 200; i++) pool.animate(&values[i], 0, 1, 0, 10, linear);
   EXPECT_EQ(pool.index, 0);
   EXPECT_EQ(pool.slots[0]->target, &values[199]);

   // The 201st start takes slot 1 again, discarding the first motion unwritten.
   completions = 0;
   // Gives the motion about to be overwritten a callback, to show that the overwrite drops it
   // without completing it.
   pool.slots[1]->on_complete = count_completion;
   pool.animate(&values[200], 0, 5, 0, 10, linear);
   EXPECT_EQ(pool.index, 1);
   EXPECT_EQ(pool.slots[1]->target, &values[200]);
   EXPECT_FALSE(pool.is_animating(&values[0]));
   // Both surviving motions run from value 0 to their end over times 0 to 10, so at t = 10 they
   // sit at 1 and 5, while values[0] keeps 0.
   pool.update(10.0f);
   EXPECT_EQ(values[0], 0.0f);
   EXPECT_EQ(values[200], 5.0f);
   EXPECT_EQ(values[199], 1.0f);
   EXPECT_EQ(completions, 0);
}

TEST(MotionManager, UpdateReportsWaitingAndClearsFinished)
{
   MotionManager pool(4);
   float a = 0, b = 0;
   pool.animate(&a, 0, 10, 0, 1, linear);
   pool.animate(&b, 0, 10, 50, 60, linear); // waits
   // Returns true because b is still waiting at t = 2, even though a has already finished.
   EXPECT_TRUE(pool.update(2.0f));
   EXPECT_EQ(a, 10.0f);
   EXPECT_EQ(b, 0.0f);
   EXPECT_EQ(pool.slots[1]->target, nullptr); // finished and cleared
   EXPECT_TRUE(pool.is_animating(&b));
   // Once the last motion ends, the pool update reports false.
   EXPECT_FALSE(pool.update(60.0f));
   EXPECT_EQ(b, 10.0f);
   EXPECT_FALSE(pool.is_animating(&b));
   EXPECT_FALSE(pool.update(70.0f));
}

TEST(MotionManager, HigherSlotWinsOnSharedTarget)
{
   MotionManager pool(4);
   float v = 0;
   pool.animate(&v, 0, 10, 0, 10, linear);
   // Both motions span times 0 to 10 and are stepped in one update; the test expects slot 2's
   // value, 100 + 0.5 * 100 = 150, to be the one left.
   pool.animate(&v, 100, 200, 0, 10, linear);
   pool.update(5.0f);
   EXPECT_FLOAT_EQ(v, 150.0f);
}

TEST(MotionManager, ReplaceCancelsWaitingMotionBeforeItWrites)
{
   MotionManager pool(4);
   float v = 7.0f, other = 0.0f;
   pool.animate(&v, 0, 100, 50, 60, linear); // would jump to 0 at t = 50
   pool.animate(&other, 0, 1, 0, 100, linear);
   // replace clears every slot aimed at v before taking a new one, so the waiting motion never
   // writes 0 at t = 50 and other's motion keeps running.
   pool.replace(&v, 1, 2, 0, 10, linear);
   int holding = 0;
   for (MotionControl *slot : pool.slots)
      if (slot->target == &v) holding++;
   EXPECT_EQ(holding, 1);
   EXPECT_TRUE(pool.is_animating(&other));
   pool.update(55.0f);
   EXPECT_EQ(v, 2.0f);
   EXPECT_FALSE(pool.is_animating(&v));
}

TEST(MotionManager, ReplaceWrapsOntoASlotHoldingTheSameTarget)
{
   // In a pool of one the taken slot is the one being cancelled.
   MotionManager pool(1);
   float v = 0;
   pool.animate(&v, 0, 100, 0, 10, linear);
   // With one slot, the index advance wraps back onto the slot just cancelled, and the new motion
   // is written there.
   pool.replace(&v, 5, 6, 0, 10, linear);
   EXPECT_EQ(pool.index, 0);
   ASSERT_EQ(pool.slots[0]->target, &v);
   EXPECT_EQ(pool.slots[0]->start_value, 5.0f);
   EXPECT_TRUE(pool.slots[0]->active);
   pool.update(10.0f);
   EXPECT_EQ(v, 6.0f);
}

TEST(MotionManager, AnimateLeavesOthersOnSameTargetRunning)
{
   MotionManager pool(4);
   float v = 0;
   pool.animate(&v, 0, 10, 0, 10, linear);
   // Unlike replace, animate does not cancel earlier motions on the same float, so two slots hold
   // v.
   pool.animate(&v, 0, 20, 0, 10, linear);
   int holding = 0;
   for (MotionControl *slot : pool.slots)
      if (slot->target == &v) holding++;
   EXPECT_EQ(holding, 2);
}

TEST(MotionManager, CancelAndCancelMany)
{
   MotionManager pool(8);
   float a = 0, b = 0, c = 0, unknown = 0;
   pool.animate(&a, 0, 1, 0, 10, linear);
   pool.animate(&a, 0, 1, 0, 10, linear);
   pool.animate(&b, 0, 1, 0, 10, linear);
   pool.animate(&c, 0, 1, 0, 10, linear);

   EXPECT_FALSE(pool.cancel(&unknown));
   EXPECT_FALSE(pool.is_animating(&unknown));
   // Idle slots have null targets, but cancel and is_animating ignore them, so null matches
   // nothing.
   EXPECT_FALSE(pool.cancel(nullptr)); // idle slots do not count
   EXPECT_FALSE(pool.is_animating(nullptr));
   EXPECT_TRUE(pool.is_animating(&a));

   EXPECT_TRUE(pool.cancel(&a));
   EXPECT_FALSE(pool.is_animating(&a));
   EXPECT_FALSE(pool.cancel(&a));

   // Neither a, already cancelled, nor unknown is running, so the result is false; b and c both
   // are, so the next call returns true.
   EXPECT_FALSE(pool.cancel_many({&a, &unknown}));
   EXPECT_TRUE(pool.cancel_many({&b, &c}));
   EXPECT_FALSE(pool.is_animating(&b));
   EXPECT_FALSE(pool.is_animating(&c));
   EXPECT_FALSE(pool.update(5.0f));
   EXPECT_EQ(a + b + c, 0.0f);
}

TEST(MotionManager, ClearAllStopsEverything)
{
   MotionManager pool(3);
   float a = 0, b = 0;
   pool.animate(&a, 0, 1, 0, 10, linear);
   pool.animate(&b, 0, 1, 0, 10, linear);
   pool.clear_all();
   EXPECT_FALSE(pool.update(5.0f));
   EXPECT_EQ(a, 0.0f);
   EXPECT_EQ(b, 0.0f);
   EXPECT_EQ(pool.index, 2); // slot hand-out is not reset
}

TEST(MotionManager, ByAndToStartAtTheAllegroClock)
{
   // The _by and _to forms stamp start_time from the Allegro clock, so the system is installed
   // first and the stamp is bracketed by two clock reads.
   ASSERT_TRUE(al_install_system(ALLEGRO_VERSION_INT, nullptr));
   MotionManager pool(4);
   float v = 10.0f;
   double before = al_get_time();
   // The end value is the current value plus the offset, 10 + 5 = 15, reached 2 seconds after the
   // stamp.
   pool.animate_by(&v, 5.0f, 2.0f, linear);
   double after = al_get_time();
   MotionControl *m = pool.slots[1];
   EXPECT_EQ(m->start_value, 10.0f);
   EXPECT_EQ(m->end_value, 15.0f);
   EXPECT_GE(m->start_time, (float)before);
   EXPECT_LE(m->start_time, (float)after);
   EXPECT_NEAR(m->end_time - m->start_time, 2.0f, 1e-3f);

   // v is still 10, because nothing has been updated yet, so that becomes the start value.
   pool.animate_to(&v, -3.0f, 1.0f, linear);
   EXPECT_EQ(pool.slots[2]->start_value, 10.0f);
   EXPECT_EQ(pool.slots[2]->end_value, -3.0f);
   EXPECT_TRUE(pool.is_animating(&v));

   // The replace forms drop both earlier motions on the float.
   v = 1.0f;
   pool.replace_by(&v, 1.0f, 1.0f, linear);
   EXPECT_EQ(pool.slots[3]->end_value, 2.0f);
   EXPECT_EQ(pool.slots[1]->target, nullptr);
   EXPECT_EQ(pool.slots[2]->target, nullptr);
   // A zero duration is allowed. The cancel frees slot 3, the index wraps from 3 to slot 0, and
   // one update a second later lands v on 9.
   pool.replace_to(&v, 9.0f, 0.0f, linear);
   EXPECT_EQ(pool.slots[3]->target, nullptr);
   EXPECT_EQ(pool.slots[0]->end_value, 9.0f);
   pool.update((float)(al_get_time() + 1.0));
   EXPECT_EQ(v, 9.0f);
}

TEST(MotionManager, AtLeastOneSlot)
{
   // A requested size of 0 is raised to one slot, so animate still has a slot to fill.
   MotionManager pool(0);
   float v = 0;
   pool.animate(&v, 0, 1, 0, 1, linear);
   EXPECT_EQ(pool.num_slots, 1);
   pool.update(1.0f);
   EXPECT_EQ(v, 1.0f);
}

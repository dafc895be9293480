/*
 * Tweens float variables over time. A MotionControl holds one tween: on each update it writes an
 * eased value between start_value and end_value into *target. At end_time it writes end_value,
 * goes inactive and calls on_complete. MotionManager owns a fixed ring of such slots, and each new
 * motion takes the next slot round the ring, whatever that slot still held. Update must be given
 * times on the same clock as the motion's start and end times, which for the *_by and *_to forms
 * is al_get_time().
 */
#include "motion.h"

#include <allegro5/allegro.h>

#include <algorithm>

// An idle slot: inactive with a null target, so update returns false and cancel and is_animating
// never match it.
MotionControl::MotionControl()
   : target(nullptr)
   , start_time(0)
   , end_time(0)
   , start_value(0)
   , end_value(0)
   , on_complete(nullptr)
   , on_complete_data(nullptr)
   , interpolator(nullptr)
   , active(false)
{
}

MotionControl::MotionControl(float *target, float start_time, float end_time, float start_value, float end_value,
                             easing_function interpolator, motion_callback on_complete, void *on_complete_data)
   : target(target)
   , start_time(start_time)
   , end_time(end_time)
   , start_value(start_value)
   , end_value(end_value)
   , on_complete(on_complete)
   , on_complete_data(on_complete_data)
   , interpolator(interpolator)
   , active(true)
{
}

// Times come before values here, while MotionManager's calls take values before times.
void MotionControl::set(float *target, float start_time, float end_time, float start_value, float end_value,
                        easing_function interpolator, motion_callback on_complete, void *on_complete_data)
{
   this->target = target;
   this->start_time = start_time;
   this->end_time = end_time;
   this->start_value = start_value;
   this->end_value = end_value;
   this->interpolator = interpolator;
   this->on_complete = on_complete;
   this->on_complete_data = on_complete_data;
   active = true;
}

// Clearing the target is what frees the slot for cancel, cancel_many and is_animating;
// on_complete_data is left as it was.
void MotionControl::clear()
{
   target = nullptr;
   on_complete = nullptr;
   interpolator = nullptr;
   start_time = end_time = start_value = end_value = 0;
   active = false;
}

bool MotionControl::update(float time)
{
   if (!active) return false;
   // Before its start a motion leaves the target alone.
   if (start_time > time) return true;

   // A motion with start_time equal to end_time ends here once time reaches it, and never gets to
   // the division.
   if (time >= end_time)
   {
      *target = end_value;
      active = false;
      if (on_complete) on_complete(on_complete_data);
      return false;
   }

   // Only reached with start_time <= time < end_time: the divisor is positive.
   float p = (time - start_time) / (end_time - start_time);
   *target = interpolator(p) * (end_value - start_value) + start_value;
   // With values 10 to 20 over times 0 to 2 and quad_out, time 1 gives p = 0.5, quad_out 0.75, and
   // *target = 17.5.
   return true;
}

// The slot count caps how many motions can run at once; beyond it, new motions overwrite the
// oldest slots.
MotionManager::MotionManager(int num_slots)
   : index(0)
   , num_slots(num_slots < 1 ? 1 : num_slots) // next_slot divides by it
{
   for (int i = 0; i < this->num_slots; i++) slots.push_back(new MotionControl());
}

MotionManager::~MotionManager()
{
   for (MotionControl *slot : slots) delete slot;
}

// The index advances before it is returned, so with 4 slots the order is 1, 2, 3, 0, 1, and a
// fifth motion reuses slot 1.
int MotionManager::next_slot()
{
   index = (index + 1) % num_slots;
   return index;
}

void MotionManager::start(MotionControl *slot, float *target, float start_value, float end_value, float start_time,
                          float end_time, easing_function interpolator, motion_callback on_complete,
                          void *on_complete_data)
{
   slot->clear();
   slot->set(target, start_time, end_time, start_value, end_value, interpolator, on_complete, on_complete_data);
}

void MotionManager::animate(float *target, float start_value, float end_value, float start_time, float end_time,
                            easing_function interpolator, motion_callback on_complete, void *on_complete_data)
{
   // The slot is taken even if its motion is still running; that motion is dropped without its
   // on_complete being called.
   MotionControl *slot = slots[next_slot()];
   start(slot, target, start_value, end_value, start_time, end_time, interpolator, on_complete, on_complete_data);
}

void MotionManager::replace(float *target, float start_value, float end_value, float start_time, float end_time,
                            easing_function interpolator, motion_callback on_complete, void *on_complete_data)
{
   MotionControl *slot = slots[next_slot()];
   // Every other motion on the same target stops here, so only the new one writes to it.
   cancel(target);
   start(slot, target, start_value, end_value, start_time, end_time, interpolator, on_complete, on_complete_data);
}

void MotionManager::start_now(bool replacing, float *target, float end_value, float duration,
                              easing_function interpolator, motion_callback on_complete, void *on_complete_data)
{
   // The start value is read from *target, so target must not be null; the times are al_get_time()
   // seconds narrowed to float.
   double now = al_get_time();
   float start_value = *target;
   float start_time = (float)now;
   float end_time = (float)(now + duration);
   if (replacing)
      replace(target, start_value, end_value, start_time, end_time, interpolator, on_complete, on_complete_data);
   else
      animate(target, start_value, end_value, start_time, end_time, interpolator, on_complete, on_complete_data);
}

void MotionManager::animate_by(float *target, float delta, float duration, easing_function interpolator,
                               motion_callback on_complete, void *on_complete_data)
{
   // The end value is fixed now: by 5 from 10 ends at 15, even if the target changes meanwhile.
   start_now(false, target, *target + delta, duration, interpolator, on_complete, on_complete_data);
}

void MotionManager::animate_to(float *target, float destination, float duration, easing_function interpolator,
                               motion_callback on_complete, void *on_complete_data)
{
   start_now(false, target, destination, duration, interpolator, on_complete, on_complete_data);
}

void MotionManager::replace_by(float *target, float delta, float duration, easing_function interpolator,
                               motion_callback on_complete, void *on_complete_data)
{
   // *target is read before replace cancels, so the delta counts from wherever a running motion
   // has put it so far.
   start_now(true, target, *target + delta, duration, interpolator, on_complete, on_complete_data);
}

void MotionManager::replace_to(float *target, float destination, float duration, easing_function interpolator,
                               motion_callback on_complete, void *on_complete_data)
{
   start_now(true, target, destination, duration, interpolator, on_complete, on_complete_data);
}

// Idle slots hold a null target, so a null pointer matches nothing here.
bool MotionManager::cancel(float *target)
{
   bool cancelled = false;
   if (!target) return false;
   for (MotionControl *slot : slots)
   {
      if (slot->target != target) continue;
      slot->clear();
      // The scan goes on, because animate lets several slots share one target.
      cancelled = true;
   }
   return cancelled;
}

bool MotionManager::cancel_many(const std::vector<float *> &targets)
{
   bool cancelled = false;
   for (MotionControl *slot : slots)
   {
      // The null check comes first, so idle slots never match a null entry in targets.
      if (!slot->target || std::find(targets.begin(), targets.end(), slot->target) == targets.end()) continue;
      slot->clear();
      cancelled = true;
   }
   return cancelled;
}

void MotionManager::clear_all()
{
   for (MotionControl *slot : slots) slot->clear();
}

// Finished slots are cleared, which frees their target. The result is true while any motion is
// running or still waiting for its start.
bool MotionManager::update(float time)
{
   bool running = false;
   for (MotionControl *slot : slots)
   {
      if (slot->update(time)) running = true;
      else slot->clear();
   }
   return running;
}

// A motion that has not yet started counts as well, since only the target is compared.
bool MotionManager::is_animating(float *target)
{
   if (!target) return false;
   for (MotionControl *slot : slots)
      if (slot->target == target) return true;
   return false;
}

#pragma once

#include <vector>

typedef float (*easing_function)(float t);
typedef void (*motion_callback)(void *data);

// One tween: writes *target from start_value to end_value between start_time
// and end_time (seconds on the Allegro clock), shaped by the easing function.
// The target is not owned and must outlive the motion.
class MotionControl
{
public:
   float *target;
   float start_time;
   float end_time;
   float start_value;
   float end_value;
   motion_callback on_complete;
   void *on_complete_data;
   easing_function interpolator;
   bool active;

   MotionControl();
   MotionControl(float *target, float start_time, float end_time, float start_value, float end_value,
                 easing_function interpolator, motion_callback on_complete = nullptr,
                 void *on_complete_data = nullptr);

   void set(float *target, float start_time, float end_time, float start_value, float end_value,
            easing_function interpolator, motion_callback on_complete = nullptr, void *on_complete_data = nullptr);
   void clear();
   // True while waiting or running; false once finished or when idle.
   bool update(float time);
};

// A fixed pool of motions handed out in turn; a slot is reused whatever it
// holds. Note the pool takes the two values before the two times.
class MotionManager
{
public:
   int index;
   int num_slots;
   std::vector<MotionControl *> slots;

   MotionManager(int num_slots);
   ~MotionManager();

   int next_slot();

   void animate(float *target, float start_value, float end_value, float start_time, float end_time,
                easing_function interpolator, motion_callback on_complete = nullptr, void *on_complete_data = nullptr);
   void animate_by(float *target, float delta, float duration, easing_function interpolator,
                   motion_callback on_complete = nullptr, void *on_complete_data = nullptr);
   void animate_to(float *target, float destination, float duration, easing_function interpolator,
                   motion_callback on_complete = nullptr, void *on_complete_data = nullptr);

   // As the animate forms, but every other motion on the same float is
   // cancelled first, waiting ones included.
   void replace(float *target, float start_value, float end_value, float start_time, float end_time,
                easing_function interpolator, motion_callback on_complete = nullptr, void *on_complete_data = nullptr);
   void replace_by(float *target, float delta, float duration, easing_function interpolator,
                   motion_callback on_complete = nullptr, void *on_complete_data = nullptr);
   void replace_to(float *target, float destination, float duration, easing_function interpolator,
                   motion_callback on_complete = nullptr, void *on_complete_data = nullptr);

   bool cancel(float *target);
   bool cancel_many(const std::vector<float *> &targets);
   void clear_all();
   // True if at least one motion is still waiting or running.
   bool update(float time);
   bool is_animating(float *target);

private:
   MotionManager(const MotionManager &) = delete;
   MotionManager &operator=(const MotionManager &) = delete;
   void start(MotionControl *slot, float *target, float start_value, float end_value, float start_time,
              float end_time, easing_function interpolator, motion_callback on_complete, void *on_complete_data);
   void start_now(bool replacing, float *target, float end_value, float duration, easing_function interpolator,
                  motion_callback on_complete, void *on_complete_data);
};

#pragma once

#include <string>

#include "bit_flags.h"
#include "vec3d.h"

class Map;

// A physics body. It never moves itself: update only turns the facing and
// turns the movement intentions into velocity; the physics step does the rest.
class Entity
{
public:
   // state bits
   static const uint64_t ON_GROUND = 1;
   static const uint64_t MOVING = 2;
   static const uint64_t STRAFING = 4;
   static const uint64_t OUT_OF_BOUNDS = 16;

   BitFlags state;
   Map *map;
   vec3d position;
   bool moving_forward;
   bool moving_backward;
   bool moving_right;
   bool moving_left;
   vec3d direction;
   vec3d up;
   vec3d velocity;
   float turn_rate; // radians per frame
   float drag;

   Entity(Map *map);
   virtual ~Entity();

   // "jump" while on the ground kicks upward; anything else is refused.
   virtual bool on_command(std::string command, std::string data);

   void add_velocity(vec3d v);
   void set_moving_forward(bool b);
   void set_moving_backward(bool b);
   void set_moving_right(bool b);
   void set_moving_left(bool b);
   void refresh_state();
   void set_turn_rate(float rate);
   vec3d get_strafe_vector();
   void update();
   void draw();
};

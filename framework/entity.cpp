/*
 * Turns movement intentions into velocity and facing. The four set_moving_ flags drive the MOVING
 * and STRAFING state bits through refresh_state. Each update adds acceleration along the facing or
 * the strafe vector and turns the facing by turn_rate in the horizontal plane. Position and drag
 * are not touched here.
 */
#include "entity.h"

#include <cmath>

#include "vec2d.h"

Entity::Entity(Map *map)
   : state(0), map(map), position(0, 0, 0), moving_forward(false), moving_backward(false),
     moving_right(false), moving_left(false), direction(0, 0, 1), up(0, 1, 0),
     velocity(0, 0, 0), turn_rate(0), drag(0.06f)
{}

Entity::~Entity() {}

bool Entity::on_command(std::string command, std::string data)
{
   // Adds 0.4 upward, and only while ON_GROUND is set.
   if (command == "jump" && state.has(ON_GROUND))
   {
      add_velocity(vec3d(0, 0.4f, 0));
      return true;
   }
   return false;
}

void Entity::add_velocity(vec3d v) { velocity += v; }

void Entity::set_moving_forward(bool b)
{
   moving_forward = b;
   refresh_state();
}

void Entity::set_moving_backward(bool b)
{
   moving_backward = b;
   refresh_state();
}

void Entity::set_moving_right(bool b)
{
   moving_right = b;
   refresh_state();
}

void Entity::set_moving_left(bool b)
{
   moving_left = b;
   refresh_state();
}

void Entity::refresh_state()
{
   // The bits follow the flags, not the net motion: forward and backward together set MOVING even
   // though their pushes cancel.
   if (moving_forward || moving_backward) state.set(MOVING);
   else state.unset(MOVING);
   if (moving_right || moving_left) state.set(STRAFING);
   else state.unset(STRAFING);
}

void Entity::set_turn_rate(float rate) { turn_rate = rate; }

vec3d Entity::get_strafe_vector() { return cross_product(direction, up); }

void Entity::update()
{
   const float acceleration = 0.01f;

   // Normalising keeps the push at 0.01 per frame whatever the length of direction.
   if (moving_forward) velocity += direction.normalized() * acceleration;
   if (moving_backward) velocity -= direction.normalized() * acceleration;

   // Right wins over left; the strafe vector is used as it comes.
   if (moving_right) velocity -= get_strafe_vector() * acceleration;
   else if (moving_left) velocity += get_strafe_vector() * acceleration;

   // Tiny turn rates are skipped. Only x and z turn, so y and up are unchanged.
   if (std::fabs(turn_rate) > 0.0001f)
   {
      vec2d turned = rotate_point(vec2d(direction.x, direction.z), turn_rate);
      direction.x = turned.x;
      direction.z = turned.y;
   }
}

void Entity::draw() {}

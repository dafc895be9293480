/*
 * Gives enemies their movement. A base Enemy starts with a random horizontal heading, and its
 * update turns the model to face that heading. AntEnemy adds a countdown that switches between
 * walking along the heading and turning it in place. An ant outside its flat roam rectangle is
 * pointed back at the rectangle's centre before it moves. AntEnemy::update ends by calling
 * Enemy::update, so the model faces the final heading of each frame. The variants only restyle an
 * ant's tint and stats.
 */
#include "enemy.h"

#include <algorithm>
#include <cmath>

#include "framework.h"
#include "map.h"
#include "palette.h"
#include "useful.h"
#include "vec2d.h"

namespace
{
// Size first, then sign: separate statements fix the order of the draws.
float random_component()
{
   float size = random_float(0, 10) + 0.1f;
   return size * random_sign();
}

// A variant keeps the heading, the roam area and the timer.
void make_variant(AntEnemy &ant, ALLEGRO_COLOR tint, float speed, float health, float attack_strength,
                  int exp_value)
{
   ant.tints.set(0, tint);
   ant.speed = speed;
   ant.health = health;
   ant.attack_strength = attack_strength;
   ant.exp_value = exp_value;
}
} // namespace

Enemy::Enemy(Map *map, float x, float y, float z, Model *model)
   : Entity2(map, Entity2::ENEMY, model, "")
   , direction()
   , speed(0.06)
   , state()
   , health(1.0)
   , attack_strength(0.5)
   , exp_value(1)
{
   // z is drawn before x; neither size can be zero, so never along an axis.
   float dz = random_component();
   float dx = random_component();
   // The result is a unit vector with zero y; for example, dx = 3 and dz = -4 give (0.6, 0, -0.8).
   direction = vec3d(dx, 0, dz).normalized();

   pose.position = vec3d(x, y, z);
   name = "enemy";
   box.min = vec3d(-0.5, -0.5, -0.5);
   box.max = vec3d(0.5, 0.5, 0.5);
}

void Enemy::update()
{
   pose.rotation.x = 0;
   // The arguments are (x, z), so a heading straight along +z gives 0; the angle is divided by
   // FULL_TURN before it is stored.
   pose.rotation.y = std::atan2(direction.x, direction.z) / FULL_TURN;
   pose.rotation.z = 0;
}

bool Enemy::take_damage(float amount)
{
   health -= amount;
   // Health is not clamped, and exactly zero counts as dead.
   return health <= 0;
}

AntEnemy::AntEnemy(Map *map, vec3d position, vec3d corner_a, vec3d corner_b)
   : Enemy(map, position.x, position.y, position.z, map ? map->models["ant-03.obj"] : nullptr)
   , state_timer(0)
   , area()
{
   textures.set(0, map ? map->bitmaps["an_grey.png"] : nullptr);
   tints.set(0, color::black);
   // Flat at the starting height: the corners' own heights are not used.
   area.min = vec3d(std::min(corner_a.x, corner_b.x), position.y, std::min(corner_a.z, corner_b.z));
   area.max = vec3d(std::max(corner_a.x, corner_b.x), position.y, std::max(corner_a.z, corner_b.z));
}

bool AntEnemy::is_in_area()
{
   return area.contains(pose.position.x, pose.position.y, pose.position.z);
}

vec3d AntEnemy::get_area_center()
{
   // This is the midpoint of the rectangle; its y is the starting height, because both bounds
   // share it.
   return area.min + (area.max - area.min) / 2;
}

void AntEnemy::head_toward(vec3d point)
{
   // Points the heading straight at the target and discards any turning built up so far.
   direction = (point - pose.position).normalized();
}

void AntEnemy::update()
{
   float t = time_now;

   // The countdown drops by one frame's duration per update, so the walk and turn lengths below
   // are in seconds.
   state_timer -= FRAME_DURATION_F;
   if (state_timer < 0)
   {
      // A new ant starts with a timer of 0 and no flags, so its first update takes the else branch
      // and starts walking.
      if (state.has(WALKING))
      {
         state.unset(WALKING);
         state.set(TURNING);
         // Turns last 0.1 to 0.5 seconds; walks last 1 to 3 seconds.
         state_timer = random_float(0.1, 0.5);
      }
      else
      {
         state.set(WALKING);
         state.unset(TURNING);
         state_timer = random_float(1.0, 3.0);
      }
   }

   // This runs in every state, so an ant outside its area is re-aimed at the centre each update,
   // which overrides any turn made in the previous update.
   if (!is_in_area()) head_toward(get_area_center());

   if (state.has(WALKING))
   {
      pose.position += direction * speed;
      // Squash and stretch along z while walking; when walking stops, the scale stays at its last
      // value.
      pose.scale.z = 1 + 0.2 * std::cos(20 * t);
   }

   if (state.has(TURNING))
   {
      // The flat (x, z) heading is rotated by speed, so the faster variants also turn faster.
      vec2d turned = rotate_point(vec2d(direction.x, direction.z), speed);
      direction.x = turned.x;
      direction.z = turned.y;
   }

   Enemy::update();
}

void AntEnemy::make_variant1()
{
   make_variant(*this, color::red, 0.1, 5.0, 1.0, 2);
}

void AntEnemy::make_variant2()
{
   make_variant(*this, color::blue, 0.1, 10.0, 2.0, 5);
}

void AntEnemy::make_variant3()
{
   make_variant(*this, color::white, 0.2, 15.0, 2.0, 10);
}

BeetleEnemy::BeetleEnemy(Map *map, float x, float y, float z)
   : Enemy(map, x, y, z, map ? map->models["ant-03.obj"] : nullptr)
{
   textures.set(0, map ? map->bitmaps["ant-03.png"] : nullptr);
}

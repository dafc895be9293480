#pragma once

#include "aabb3d.h"
#include "bit_flags.h"
#include "entity2.h"
#include "vec3d.h"

// A placed object the player fights.
class Enemy : public Entity2
{
public:
   // state flags
   static constexpr uint64_t WALKING = 1;
   static constexpr uint64_t TURNING = 2;

   vec3d direction; // horizontal unit heading
   float speed; // distance per update while walking, radians per update while turning
   BitFlags state;
   float health;
   float attack_strength;
   int exp_value;

   Enemy(Map *map, float x, float y, float z, Model *model);

   // Faces the heading.
   void update() override;

   // True when the enemy is dead afterwards.
   bool take_damage(float amount);
};

// Roams a flat rectangle of its room, alternating walks and turns.
class AntEnemy : public Enemy
{
public:
   float state_timer; // seconds until the next switch between walking and turning
   AABB3D area; // flat, at the starting height

   AntEnemy(Map *map, vec3d position, vec3d corner_a, vec3d corner_b);

   bool is_in_area();
   vec3d get_area_center();
   void head_toward(vec3d point);

   void update() override;

   void make_variant1();
   void make_variant2();
   void make_variant3();
};

// Stands still facing a random heading.
class BeetleEnemy : public Enemy
{
public:
   BeetleEnemy(Map *map, float x, float y, float z);
};

#pragma once

#include <allegro5/allegro.h>

#include <string>

#include "vec3d.h"

// A named axis-aligned box; every bound is inclusive.
class AABB3D
{
public:
   ALLEGRO_COLOR color;
   std::string name;
   vec3d max;
   vec3d min;

   explicit AABB3D(std::string name = "");

   bool contains(float x, float y, float z) const;
   void set_size(float w, float h, float d);
   void draw() const;
};

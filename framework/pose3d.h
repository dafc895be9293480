#pragma once

#include <allegro5/allegro.h>

#include "vec3d.h"

// Places a 3D object in the room. Rotations are in turns (1 = a full turn).
class pose3d
{
public:
   ALLEGRO_TRANSFORM previous;
   vec3d position;
   vec3d size;
   vec3d rotation;
   vec3d align;
   vec3d scale;
   vec3d anchor;

   pose3d();
   pose3d(float x, float y, float z);

   void start_transform();
   void restore_transform();
};

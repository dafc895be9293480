#pragma once

#include <allegro5/allegro.h>

#include "vec3d.h"

class Entity;

// The view volume of one projection. top is negative and bottom positive.
class Frustum
{
public:
   float znear, zfar, top, left, right, bottom;

   Frustum(int width, int height, int near_units, float unit);
};

// Follows a body and installs view and perspective together as the display's
// projection; the view transform is left for model placement.
class Camera3D
{
public:
   Entity *target;
   vec3d position;
   float tilt;
   vec3d rotation;
   vec3d home_position;
   float home_tilt;
   vec3d home_rotation;
   float pitch;
   int width;
   int height;

   Camera3D(int width, int height, Entity *target);

   void update();
   // Builds the transform for the current target and installs it on the
   // display's backbuffer, which becomes the target bitmap.
   void set_projection(ALLEGRO_DISPLAY *display);
};

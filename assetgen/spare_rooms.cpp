#include "spare_rooms.h"


// A floor from (x0, z0) to (x1, z1) at y = 0 with walls of the given height
// around it, in one object "Plane".
static ObjMesh walled_floor(float x0, float z0, float x1, float z1, float height)
{
   ObjMesh m;
   m.begin_object("Plane");
   m.floor_with_holes(x0, z0, x1, z1, 0, {}, 3);
   m.walls_around({{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}, -2, height, 3, (height + 2) / 3);
   return m;
}

ObjMesh make_small_room()
{
   // Hearts at (2..6, 1, -5), the prop at (-18, 0, 3), the door at (8, 0, 0).
   ObjMesh m = walled_floor(-26, -14, 16, 10, 6);
   m.box({-8, 0, -12}, {-4, 1.2f, -8}, 3, true);
   return m;
}

ObjMesh make_climber_room()
{
   // The prop at (-18, 0, 3), the door at (8, 0, -2); blocks rising by 1,
   // each one jump higher than the last.
   ObjMesh m = walled_floor(-26, -14, 44, 14, 30);
   for (int step = 0; step < 5; step++)
   {
      float x = 14 + step * 5.0f;
      m.box({x, 0, -12}, {x + 4.5f, 1.0f * (step + 1), -5}, 3, true);
   }
   m.box({14, 4.5f, 4}, {40, 5, 12}, 3, false); // a ledge across from the top step
   return m;
}

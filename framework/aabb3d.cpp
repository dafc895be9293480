/*
 * Makes a box with a random colour and zero extent, tests points against inclusive bounds and
 * sizes the box around the origin. For debugging it draws a cross at the centre and the bottom and
 * top outlines as line loops.
 */
#include "aabb3d.h"

#include <allegro5/allegro_primitives.h>

#include <cmath>

#include "useful.h"

AABB3D::AABB3D(std::string name) : color(random_color()), name(std::move(name)), max(0, 0, 0), min(0, 0, 0) {}

bool AABB3D::contains(float x, float y, float z) const
{
   return min.x <= x && x <= max.x && min.y <= y && y <= max.y && min.z <= z && z <= max.z;
}

void AABB3D::set_size(float w, float h, float d)
{
   // Absolute values make negative sizes give the same box: set_size(4, 2, -6) gives max (2, 1, 3)
   // and min (-2, -1, -3).
   max = vec3d(std::fabs(w), std::fabs(h), std::fabs(d)) / 2;
   min = -max;
}

void AABB3D::draw() const
{
   vec3d half = (max - min) / 2;
   vec3d centre = min + half;
   draw_3d_cross(centre.x, centre.y, centre.z, color, 5);

   float y = centre.y - half.y;
   ALLEGRO_VERTEX v[4] = {
      build_vertex(centre.x - half.x, y, centre.z + half.z, color, 0, 0),
      build_vertex(centre.x + half.x, y, centre.z + half.z, color, 0, 0),
      build_vertex(centre.x + half.x, y, centre.z - half.z, color, 0, 0),
      build_vertex(centre.x - half.x, y, centre.z - half.z, color, 0, 0),
   };
   al_draw_prim(v, NULL, NULL, 0, 4, ALLEGRO_PRIM_LINE_LOOP);
   // Raising the four bottom corners by the full height gives the top outline.
   for (auto &vertex : v) vertex.y += 2 * half.y;
   al_draw_prim(v, NULL, NULL, 0, 4, ALLEGRO_PRIM_LINE_LOOP);
}

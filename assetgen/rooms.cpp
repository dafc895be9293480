#include "rooms.h"

#include <cmath>

#include "room_shapes.h"

static const float pi = 3.14159265f;

ObjMesh make_sand_box()
{
   // The ants roam x -40..50, z -100..0 at y = -1; everything that stands
   // up from the floor keeps out of that.
   const float floor_y = -1, x0 = -55, x1 = 80, z0 = -115, z1 = 30;
   ObjMesh m;

   m.begin_object("coin_Cylinder");
   const v3 centre{64, floor_y, -20};
   const float radius = 7, top = floor_y + 0.3f;
   const int sides = 16;
   std::vector<v3> rim;
   for (int k = 0; k < sides; k++)
   {
      float a = 2 * pi * k / sides;
      rim.push_back({centre.x + radius * std::cos(a), top, centre.z + radius * std::sin(a)});
   }
   auto face_uv = [&](v3 p) {
      return v2{0.5f + (p.x - centre.x) / radius * 0.48f, -(0.5f + (p.z - centre.z) / radius * 0.48f)};
   };
   for (int k = 1; k + 1 < sides; k++)
   {
      v3 a = rim[0], b = rim[k + 1], c = rim[k]; // counter-clockwise from above
      m.triangle(a, b, c, face_uv(a), face_uv(b), face_uv(c));
   }
   for (int k = 0; k < sides; k++)
   {
      v3 a = rim[k], b = rim[(k + 1) % sides];
      // The reeded edge is the picture's top strip, outside the coin's face.
      float u0 = (float)k / sides * 4, u1 = (float)(k + 1) / sides * 4;
      m.quad({b.x, floor_y, b.z}, {a.x, floor_y, a.z}, a, b, {u1, -0.015f}, {u0, -0.015f}, {u0, -0.004f},
             {u1, -0.004f});
   }

   m.begin_object("floor_Plane.002");
   m.floor_with_holes(x0, z0, x1, z1, floor_y, {}, 4);
   for (v3 peak : {v3{68, floor_y + 2.5f, -95}, v3{-48, floor_y + 2, -60}, v3{66, floor_y + 1.5f, 18}})
      mound(m, peak, 5, floor_y, 4);

   m.begin_object("walls_Plane");
   std::vector<v2> outline{{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
   m.walls_around(outline, floor_y - 2, 5, 4, 2);
   wall_rim(m, outline, 1.5f, floor_y - 2, 5, 4);

   m.begin_object("platform_Plane.001");
   m.box({-15, floor_y, 6}, {15, 0, 20}, 3, true); // one unit up: a jump from standing
   return m;
}

ObjMesh make_water_room()
{
   const float x0 = -30, x1 = 20, z0 = -32, z1 = 12, water_y = -0.5f;
   // Pools: the outer rectangle is the hole in the floor, the inner one the
   // water; a tiled slope between them leads in and out.
   const float pool_a_outer[4] = {-27, -28, -17, -18}, pool_a_water[4] = {-26, -27, -18, -19};
   const float pool_b_outer[4] = {5, -27, 16, -13}, pool_b_water[4] = {6, -26, 15, -14};
   ObjMesh m;
   auto water = [&](const float w[4]) {
      m.floor_with_holes(w[0], w[1], w[2], w[3], water_y, {}, 4);
   };
   m.begin_object("water_pool_Plane");
   water(pool_a_water);
   m.begin_object("water_pool_Plane.001");
   water(pool_b_water);

   m.begin_object("room_Plane.002");
   std::vector<v2> outline{{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
   m.walls_around(outline, -2, 7, 2, 4.5f);
   sunken_rim(m, pool_a_outer, pool_a_water, 0, water_y, 2);
   sunken_rim(m, pool_b_outer, pool_b_water, 0, water_y, 2);
   // A tiled bench along the back wall.
   m.box({-24, 0, -32}, {14, 0.8f, -30.5f}, 2, true);

   m.begin_object("grass_Plane.003");
   auto hole = [](const float r[4]) { return std::vector<float>{r[0], r[1], r[2], r[3]}; };
   m.floor_with_holes(x0, z0, x1, z1, 0, {hole(pool_a_outer), hole(pool_b_outer)}, 3);
   return m;
}

ObjMesh make_customize_room()
{
   const float x0 = -12, x1 = 20, z0 = -24, z1 = 6;
   ObjMesh m;
   m.begin_object("walls_Plane.004");
   std::vector<v2> outline{{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
   m.walls_around(outline, -1, 6, 3, 2);
   // Alcoves along the back wall, one behind each trinket stand of the row
   // at z = -17.5 (x = 12, 8, 4, 0): pillars between them, a beam on top.
   for (float x : {14.0f, 10.0f, 6.0f, 2.0f, -2.0f}) m.box({x - 0.4f, 0, z0}, {x + 0.4f, 5, -20}, 1.5f, true);
   m.box({-2.4f, 5, z0}, {14.4f, 5.6f, -20}, 1.5f, false);

   m.begin_object("ground_Plane");
   m.floor_with_holes(x0, z0, x1, z1, 0, {}, 3);
   return m;
}

ObjMesh make_level_select()
{
   ObjMesh m;
   // A clearing in the trees around the door row (x -27..-6 at z = 16) and
   // the door to the start room at (-12, -7).
   std::vector<v2> outline = regular_outline({-12, 0}, 36, 8);
   m.begin_object("Plane.000");
   m.walls_around(outline, -2, 10, 12, 1);
   m.begin_object("Plane.001_Plane.002");
   fan_floor(m, outline, 0, 4);
   mound(m, {6, 1.5f, -16}, 4, 0, 4);
   mound(m, {-36, 1.2f, -12}, 4, 0, 4);
   mound(m, {4, 1.0f, 22}, 3, 0, 4);
   return m;
}

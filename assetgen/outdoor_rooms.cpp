#include "outdoor_rooms.h"

#include "room_shapes.h"

ObjMesh make_bouncy_trouncy()
{
   // Heights the contents stand at: ground 0; the big platform 8 (ants
   // x -52..2, z 9..38); the walkway 19 (ants x -23..-17, z 16..21); the
   // ledge 15.5 with the second info pod at (-67, 7.7); the top 99.37 (ants
   // x -111.5..-60, z -45..-34).
   // A jump climbs about 2.4, a bounce pad throws about 9 up, the launch pad
   // about 110 and, tilted, about 46 sideways towards the top platform.
   const float x0 = -120, x1 = 20, z0 = -55, z1 = 46;
   enum
   {
      walls,
      platforms,
      pads,
      tower,
      launch,
      ground
   };
   ObjMesh m;
   for (const char *name : {"walls_Plane", "platforms_Plane.001", "bounce_Plane.002", "bounce_Plane.003",
                            "super_bounce_Plane.004", "ground_Plane.005"})
      m.begin_object(name);

   // The sides of everything are bark; the tops of the blue parts bounce.
   auto block = [&](v3 lo, v3 hi, int top_object) { m.box_split(lo, hi, 4, top_object, platforms, false); };
   auto slab = [&](v3 lo, v3 hi) { m.box_split(lo, hi, 4, platforms, platforms, true); };
   block({-60, 0, 7}, {10, 8, 42}, platforms);       // the big platform
   block({-76, 0, -6}, {-60, 15.5f, 13}, platforms); // the ledge
   slab({-25, 18.5f, 14}, {8, 19, 23});              // the walkway
   slab({-114, 98.37f, -48}, {-57, 99.37f, -31});    // the top

   // Low bounce pads: one up to the big platform, one up to the ledge.
   // A bounce pad beside a wall throws the player less high (sliding along
   // a wall eats speed), so this one stands off the big platform's side.
   block({-10, 0, 2}, {-6, 0.8f, 5}, pads);
   block({-59.5f, 8, 8.5f}, {-56, 8.6f, 12}, pads);
   // Steps up to the bounce tower beside the walkway's far end; the tower
   // throws the player above the walkway. A jump made standing against a
   // step climbs only about 1.2, so each step rises by 1.
   block({4, 8, 31.5f}, {8, 9, 34}, platforms);
   block({4, 8, 29}, {8, 10, 31.5f}, platforms);
   block({4, 8, 26.5f}, {8, 11, 29}, platforms);
   block({4, 8, 23.5f}, {8, 12, 26.5f}, tower);

   // The launch pad: a block on the ledge whose top leans towards the top
   // platform, so that the kick along its normal carries the player there.
   // Its low edge faces the pod; it throws about 46 units towards -x, -z.
   const v3 centre{-68, 16.85f, 11}, normal{-0.1400f, 0.9090f, -0.3927f};
   const float lx0 = -70.5f, lx1 = -65.5f, lz0 = 9, lz1 = 13, base = 15.5f;
   auto top_at = [&](float x, float z) {
      return v3{x, centre.y - (normal.x * (x - centre.x) + normal.z * (z - centre.z)) / normal.y, z};
   };
   v3 t[4] = {top_at(lx0, lz0), top_at(lx0, lz1), top_at(lx1, lz1), top_at(lx1, lz0)};
   m.select(launch);
   m.quad_facing(t[0], t[1], t[2], t[3], 3, normal);
   m.select(platforms);
   for (int k = 0; k < 4; k++)
   {
      v3 a = t[k], b = t[(k + 1) % 4];
      v3 out{(a.x + b.x) / 2 - centre.x, 0, (a.z + b.z) / 2 - centre.z};
      m.quad_facing({a.x, base, a.z}, {b.x, base, b.z}, b, a, 3, out);
   }

   // High walls: the launch goes up to about 120, still inside the room.
   m.select(walls);
   m.walls_around({{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}, -2, 135, 8, 137.0f / 8);
   m.select(ground);
   m.floor_with_holes(x0, z0, x1, z1, 0, {}, 4);
   return m;
}

ObjMesh make_hiding_under_a_leaf()
{
   // The ground at 0 around the start (0, 0, 0); the far end at 0.9 (ant
   // x -28..-5, z -84..-60, door at (-20, -87)), a step up that takes a jump;
   // the raised area at 0.65 with the paper clip (13, -44) and the third
   // info pod (16, -37).
   ObjMesh m;
   m.begin_object("walls_Plane.001");
   std::vector<v2> outline{{-35, 12}, {24, 12}, {24, -56}, {0, -56}, {0, -95}, {-35, -95}};
   m.walls_around(outline, -2, 12, 14, 1);
   // The leaf over the start: a rib and two halves, with the canopy part of
   // the trees picture on it.
   {
      v3 stem{0.3f, 0, 11}, rib0{0, 6.8f, 9}, rib1{0, 7.6f, 3}, rib2{0, 7.8f, -4}, tip{0, 7.0f, -11};
      auto leaf_uv = [](v3 p) { return v2{p.x / 16 + 0.5f, -(p.z + 11) / 20 * 0.35f}; };
      for (float side : {-1.0f, 1.0f})
      {
         v3 e1{side * 6.5f, 6.0f, 3}, e2{side * 7.5f, 6.3f, -4};
         auto tri = [&](v3 a, v3 b, v3 c) { m.triangle(a, b, c, leaf_uv(a), leaf_uv(b), leaf_uv(c)); };
         tri(rib0, e1, rib1);
         tri(rib1, e1, e2);
         tri(rib1, e2, rib2);
         tri(rib2, e2, tip);
      }
      m.quad(stem, {stem.x + 0.5f, 0, stem.z}, {rib0.x + 0.3f, rib0.y, rib0.z}, rib0, {0.1f, -0.9f}, {0.15f, -0.9f},
             {0.15f, -0.5f}, {0.1f, -0.5f});
   }

   // The pond: a hole in the ground, a sloping bank, the water below.
   const float pond_outer[4] = {5, -22, 15, -10}, pond_water[4] = {6, -21, 14, -11};
   const float water_y = -0.4f;
   m.begin_object("Plane_Plane.003");
   m.floor_with_holes(-35, -56, 24, 12, 0, {{pond_outer[0], pond_outer[1], pond_outer[2], pond_outer[3]}}, 4);
   sunken_rim(m, pond_outer, pond_water, 0, water_y, 4);
   mound(m, {18, 1.2f, 5}, 4, 0, 4);
   mound(m, {-29, 1.5f, -30}, 4, 0, 4);

   m.begin_object("elevated_Plane.002");
   m.box({9, 0, -48}, {21, 0.65f, -33}, 4, true);
   // The far end: its top, and the step down to the ground at z = -56.
   m.floor_with_holes(-35, -95, 0, -56, 0.9f, {}, 4);
   m.quad_facing({-35, 0, -56}, {0, 0, -56}, {0, 0.9f, -56}, {-35, 0.9f, -56}, 4, {0, 0, 1});

   m.begin_object("water_Plane.004");
   m.floor_with_holes(pond_water[0], pond_water[1], pond_water[2], pond_water[3], water_y, {}, 4);
   return m;
}

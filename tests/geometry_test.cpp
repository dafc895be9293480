/*
 * Tests the geometry helpers in isolation. Point-in-triangle and edge signs work on x and y only,
 * and are checked with both vec3d and ALLEGRO_VERTEX inputs. Triangle area is checked on a plain
 * and a degenerate triangle. Rays are tested against a plane, a triangle, a quad and a sphere.
 * Each table runs every case through both windings, or through both the triangle and the quad, so
 * the two forms must agree.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry.h"

using namespace geometry;

TEST(Geometry, PointInTriangleForBothWindingsAndOnEdges)
{
   vec3d a(0, 0, 0), b(4, 0, 0), c(0, 4, 0);
   struct Case
   {
      vec3d p;
      bool inside;
   };
   // With legs along x and y of length 4 the hypotenuse is x + y = 4, so (3, 3) falls outside (6 >
   // 4). The point (-0.01, 1) sits just beyond the x = 0 edge.
   const Case cases[] = {
      {vec3d(1, 1, 0), true},
      {vec3d(1, 1, 99), true},  // z is ignored
      {vec3d(3, 3, 0), false},
      {vec3d(-0.01f, 1, 0), false},
   };
   for (const auto &k : cases)
   {
      EXPECT_EQ(point_in_triangle(k.p, a, b, c), k.inside) << k.p.to_string();
      EXPECT_EQ(point_in_triangle(k.p, a, c, b), k.inside) << "reversed winding " << k.p.to_string();
   }
}

TEST(Geometry, AZeroEdgeSignCountsAsNonNegative)
{
   // On an edge one sign is exactly 0: inside when the other two are
   // positive, outside when they are negative.
   vec3d a(0, 0, 0), b(4, 0, 0), c(0, 4, 0);
   // (2, 0, 0) lies on edge ab, and (0, 0, 0) is corner a itself. Both count as inside only for
   // the a, b, c winding.
   for (vec3d p : {vec3d(2, 0, 0), vec3d(0, 0, 0)})
   {
      EXPECT_TRUE(point_in_triangle(p, a, b, c)) << p.to_string();
      EXPECT_FALSE(point_in_triangle(p, a, c, b)) << p.to_string();
   }
}

TEST(Geometry, VertexFormsReadOnlyXAndY)
{
   // Zero-initialised first, so only the fields set below take part; the z of -50 shows that z is
   // not read.
   ALLEGRO_VERTEX p{}, a{}, b{}, c{};
   a.x = 0; a.y = 0;
   b.x = 4; b.y = 0;
   c.x = 0; c.y = 4;
   p.x = 1; p.y = 1; p.z = -50;
   EXPECT_FLOAT_EQ(edge_sign(p, a, b), edge_sign(vec3d(1, 1, 0), vec3d(0, 0, 0), vec3d(4, 0, 0)));
   EXPECT_TRUE(point_in_triangle(p, a, b, c));
   p.x = 5;
   EXPECT_FALSE(point_in_triangle(p, a, b, c));
}

TEST(Geometry, TriangleAreaAndCollinearCorners)
{
   // A right triangle with legs 4 and 3 has area 4 · 3 / 2 = 6.
   EXPECT_FLOAT_EQ(triangle_area(vec3d(0, 0, 0), vec3d(4, 0, 0), vec3d(0, 3, 0)), 6);
   // The third corner is three times the second, so all three lie on one line through the origin.
   // Either NaN or a near-zero area is accepted.
   float flat = triangle_area(vec3d(0, 0, 0), vec3d(0.1f, 0.3f, 0.7f), vec3d(0.3f, 0.9f, 2.1f));
   EXPECT_TRUE(std::isnan(flat) || std::fabs(flat) < 1e-3) << flat;
}

TEST(Geometry, RayPlaneTests)
{
   // The plane is z = 0 with normal +z. The quad runs a, b, d, c round its edge, and triangle abc
   // is its lower-left half.
   vec3d up(0, 0, 1);
   vec3d a(0, 0, 0), b(4, 0, 0), c(0, 4, 0), d(4, 4, 0);
   struct Case
   {
      const char *what;
      vec3d origin, direction;
      bool hits_triangle, hits_quad;
   };
   const Case cases[] = {
      {"straight down onto the triangle", vec3d(1, 2, 5), vec3d(0, 0, -1), true, true},
      {"down onto the quad's other half", vec3d(3, 3, 5), vec3d(0, 0, -1), false, true},
      {"behind the origin", vec3d(1, 1, 5), vec3d(0, 0, 1), false, false},
      {"origin in the plane", vec3d(1, 2, 0), vec3d(0, 0, -1), true, true},
      {"parallel to the plane", vec3d(1, 1, 5), vec3d(1, 0, 0), false, false},
      {"outside both", vec3d(9, 9, 5), vec3d(0, 0, -1), false, false},
      // On the diagonal one part is a collinear triangle: its area is not a
      // number and neither half of the quad matches.
      {"on the quad's diagonal", vec3d(1, 1, 5), vec3d(0, 0, -1), true, false},
   };
   for (const auto &k : cases)
   {
      EXPECT_EQ(ray_hits_triangle(up, k.origin, k.direction, a, b, c), k.hits_triangle) << k.what;
      EXPECT_EQ(ray_hits_quad(up, k.origin, k.direction, a, b, d, c), k.hits_quad) << k.what;
   }
}

TEST(Geometry, RayPlaneIntersectionPoint)
{
   vec3d up(0, 1, 0), q(0, 2, 0);
   // The plane is y = 2 through q, and a ray straight down from y 10 meets it at (3, 2, -1). Rays
   // parallel to the plane or pointing away from it are expected to give the zero vector.
   vec3d hit = ray_plane_intersection(up, vec3d(3, 10, -1), vec3d(0, -1, 0), q);
   EXPECT_EQ(hit.to_string(), "( 3, 2, -1 )");
   EXPECT_EQ(ray_plane_intersection(up, vec3d(3, 10, -1), vec3d(1, 0, 0), q).to_string(), "( 0, 0, 0 )");
   EXPECT_EQ(ray_plane_intersection(up, vec3d(3, 10, -1), vec3d(0, 1, 0), q).to_string(), "( 0, 0, 0 )");
}

TEST(Geometry, RayAgainstSphereIsALineTest)
{
   // A unit sphere at z 10. Only the distance from the ray's line counts, so a ray pointing away,
   // or one at exactly distance 1, still hits.
   vec3d centre(0, 0, 10);
   EXPECT_TRUE(ray_hits_sphere(vec3d(0, 0, 0), vec3d(0, 0, 1), centre, 1));
   EXPECT_TRUE(ray_hits_sphere(vec3d(0, 0, 0), vec3d(0, 0, -1), centre, 1)) << "behind the origin still counts";
   EXPECT_TRUE(ray_hits_sphere(vec3d(0, 0, 10), vec3d(1, 0, 0), centre, 1)) << "origin inside";
   EXPECT_FALSE(ray_hits_sphere(vec3d(0, 2, 0), vec3d(0, 0, 1), centre, 1));
   EXPECT_TRUE(ray_hits_sphere(vec3d(0, 1, 0), vec3d(0, 0, 1), centre, 1)) << "grazing";
}

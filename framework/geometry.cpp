/*
 * Hit tests for rays against triangles, quads, planes and spheres. Point-in-triangle tests use
 * only x and y, so 3D points are judged by their projection onto the xy plane. The triangle and
 * quad tests first meet the ray with the plane through the first corner along n, refuse parallel
 * rays and hits behind the origin, then test the point.
 */
#include "geometry.h"

#include <cmath>

namespace geometry
{
static float edge_sign_xy(float x1, float y1, float x2, float y2, float x3, float y3)
{
   // Cross product of p1-p3 and p2-p3 in the plane. Example: p1=(0,1), p2=(1,0), p3=(0,0) gives
   // -1.
   return (x1 - x3) * (y2 - y3) - (x2 - x3) * (y1 - y3);
}

float edge_sign(vec3d p1, vec3d p2, vec3d p3) { return edge_sign_xy(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y); }

float edge_sign(ALLEGRO_VERTEX p1, ALLEGRO_VERTEX p2, ALLEGRO_VERTEX p3)
{
   return edge_sign_xy(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

static bool same_side(float s1, float s2, float s3)
{
   // Zero counts with the positives, so a point exactly on an edge passes only when the other two
   // signs are not negative.
   bool n1 = s1 < 0, n2 = s2 < 0, n3 = s3 < 0;
   return n1 == n2 && n2 == n3;
}

bool point_in_triangle(vec3d p, vec3d a, vec3d b, vec3d c)
{
   return same_side(edge_sign(p, a, b), edge_sign(p, b, c), edge_sign(p, c, a));
}

bool point_in_triangle(ALLEGRO_VERTEX p, ALLEGRO_VERTEX a, ALLEGRO_VERTEX b, ALLEGRO_VERTEX c)
{
   return same_side(edge_sign(p, a, b), edge_sign(p, b, c), edge_sign(p, c, a));
}

float triangle_area(vec3d a, vec3d b, vec3d c)
{
   float ab = (b - a).get_magnitude();
   float bc = (c - b).get_magnitude();
   float ac = (c - a).get_magnitude();
   float s = (ab + bc + ac) / 2;
   // Heron's formula: sides 3, 4 and 5 give s=6 and sqrt(36)=6. A flat triangle whose product
   // rounds below zero gives NaN.
   return std::sqrt(s * (s - ab) * (s - bc) * (s - ac));
}

bool ray_hits_sphere(vec3d o, vec3d d, vec3d c, float r)
{
   vec3d to_centre = c - o;
   float k = 2 * dot(to_centre, d);
   float m = to_centre.get_magnitude_squared() - r * r;
   // Discriminant with the squared term taken as 1, which assumes d has unit length. Roots are not
   // checked for sign, so a sphere behind the origin also counts.
   return k * k - 4 * m >= 0;
}

vec3d ray_plane_intersection(vec3d n, vec3d o, vec3d d, vec3d q)
{
   float w = dot(d, n);
   // Parallel rays and hits behind the origin both return (0,0,0), which matches a real hit at the
   // world origin.
   if (w == 0) return vec3d(0, 0, 0);
   float t = (dot(n, q) - dot(n, o)) / w;
   if (t < 0) return vec3d(0, 0, 0);
   return o + d * t;
}

bool ray_hits_triangle(vec3d n, vec3d o, vec3d d, vec3d a, vec3d b, vec3d c)
{
   float w = dot(d, n);
   if (w == 0) return false;
   float t = (dot(n, a) - dot(n, o)) / w;
   if (t < 0) return false;
   return point_in_triangle(o + d * t, a, b, c);
}

bool ray_hits_quad(vec3d n, vec3d o, vec3d d, vec3d c0, vec3d c1, vec3d c2, vec3d c3)
{
   float w = dot(d, n);
   if (w == 0) return false;
   float t = (dot(n, c0) - dot(n, o)) / w;
   if (t < 0) return false;
   vec3d p = o + d * t;

   // The point is inside the triangle c0,c2,c3 when the three smaller areas add up to its area.
   // The tolerance is absolute, in squared world units.
   double first = (double)triangle_area(c0, c2, c3) - triangle_area(c0, c3, p) - triangle_area(c0, c2, p) -
                  triangle_area(c2, c3, p);
   if (std::fabs(first) < 0.00001) return true;
   // Otherwise the point is tested against the other half, c0,c1,c2.
   double second = (double)triangle_area(c0, c1, c2) - triangle_area(c0, c1, p) - triangle_area(c1, c2, p) -
                   triangle_area(c0, c2, p);
   return std::fabs(second) < 0.00001;
}
} // namespace geometry

/*
 * Adds pieces of room geometry to the mesh's current object, working in the ground plane where
 * each v2 holds x and world z. Floors, slopes, mounds and wall tops are passed to the facing
 * helpers with straight up as the direction. Only wall_rim's outer faces face sideways, each along
 * its side's outward normal.
 */
#include "room_shapes.h"

#include <cmath>

static const v3 up{0, 1, 0};

void sunken_rim(ObjMesh &m, const float o[4], const float i[4], float y_top, float y_bottom, float tile)
{
   // Both rectangles list their corners in the same order, so outer side k joins inner side k.
   v3 outer[4] = {{o[0], y_top, o[1]}, {o[2], y_top, o[1]}, {o[2], y_top, o[3]}, {o[0], y_top, o[3]}};
   v3 inner[4] = {{i[0], y_bottom, i[1]}, {i[2], y_bottom, i[1]}, {i[2], y_bottom, i[3]}, {i[0], y_bottom, i[3]}};
   for (int k = 0; k < 4; k++)
   {
      int n = (k + 1) % 4;
      m.quad_facing(outer[k], outer[n], inner[n], inner[k], tile, up);
   }
}

void mound(ObjMesh &m, v3 peak, float half, float base_y, float tile)
{
   v3 corners[4] = {{peak.x - half, base_y, peak.z - half}, {peak.x + half, base_y, peak.z - half},
                    {peak.x + half, base_y, peak.z + half}, {peak.x - half, base_y, peak.z + half}};
   for (int k = 0; k < 4; k++) m.triangle_facing(corners[k], corners[(k + 1) % 4], peak, tile, up);
}

std::vector<v2> regular_outline(v2 centre, float radius, int sides)
{
   std::vector<v2> outline;
   for (int k = 0; k < sides; k++)
   {
      // The half-step offset puts corners, not sides, at angle zero: four sides give corners at
      // 45, 135, 225 and 315 degrees, an axis-aligned square whose corners are radius away.
      float a = 6.2831853f * (k + 0.5f) / sides;
      outline.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
   }
   return outline;
}

void fan_floor(ObjMesh &m, const std::vector<v2> &outline, float y, float tile)
{
   for (size_t k = 1; k + 1 < outline.size(); k++)
      m.triangle_facing({outline[0].x, y, outline[0].y}, {outline[k].x, y, outline[k].y},
                        {outline[k + 1].x, y, outline[k + 1].y}, tile, up);
}

void wall_rim(ObjMesh &m, const std::vector<v2> &outline, float thickness, float y0, float y1, float tile)
{
   size_t n = outline.size();
   float area = 0;
   for (size_t k = 0; k < n; k++)
      area += outline[k].x * outline[(k + 1) % n].y - outline[(k + 1) % n].x * outline[k].y;
   // The shoelace sum is positive for an outline running counter-clockwise with z as the second
   // axis, and the sign turns each edge's normal away from the inside.
   float outward_sign = area > 0 ? 1.0f : -1.0f;
   auto side_normal = [&](size_t k) {
      v2 a = outline[k], b = outline[(k + 1) % n];
      v3 d = normalized(v3{b.x - a.x, 0, b.y - a.y});
      return v3{d.z, 0, -d.x} * outward_sign; // the right of the walking direction, or its left
   };
   // The outer outline, mitred at the corners.
   std::vector<v3> outer(n);
   for (size_t k = 0; k < n; k++)
   {
      v3 n1 = side_normal((k + n - 1) % n), n2 = side_normal(k);
      // This scale puts the corner exactly thickness away from both offset sides: the Sand Box
      // corner (-55, -115) with thickness 1.5 moves by (-1.5, 0, -1.5).
      v3 offset = (n1 + n2) * (thickness / (1 + dot(n1, n2)));
      outer[k] = v3{outline[k].x, y1, outline[k].y} + offset;
   }
   for (size_t k = 0; k < n; k++)
   {
      size_t j = (k + 1) % n;
      v3 a_in{outline[k].x, y1, outline[k].y}, b_in{outline[j].x, y1, outline[j].y};
      m.quad_facing(a_in, b_in, outer[j], outer[k], tile, up);
      m.quad_facing(outer[k], outer[j], {outer[j].x, y0, outer[j].z}, {outer[k].x, y0, outer[k].z}, tile,
                    side_normal(k));
   }
}

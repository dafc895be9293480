/*
 * Provides small vector math and ObjMesh, which collects triangles into named objects and writes
 * them as a text model. Shapes go into the object at index target, set by begin_object or select;
 * current() creates an "unnamed" object when none exists yet. Every triangle appends its own three
 * vertices, three texture coordinates and one flat normal, so nothing is shared between faces. The
 * helper shapes all end in add_face. write turns each object's local indices into the file's
 * 1-based pooled indices.
 */
#include "obj_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

v3 operator+(v3 a, v3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
v3 operator-(v3 a, v3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
v3 operator*(v3 a, float f) { return {a.x * f, a.y * f, a.z * f}; }
v3 cross(v3 a, v3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float dot(v3 a, v3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

v3 normalized(v3 a)
{
   float length = std::sqrt(dot(a, a));
   // A degenerate triangle with zero-length cross product gets a zero normal instead of a division
   // by zero.
   if (length <= 0) return {0, 0, 0};
   return a * (1.0f / length);
}

void ObjMesh::begin_object(const std::string &name)
{
   objects.push_back(Object());
   objects.back().name = name;
   target = (int)objects.size() - 1;
}

void ObjMesh::select(int object)
{
   // An out-of-range index is ignored, leaving the current target unchanged.
   if (object >= 0 && object < (int)objects.size()) target = object;
}

ObjMesh::Object &ObjMesh::current()
{
   // Drawing before any begin_object creates an object, so target moves from -1 to 0 before it is
   // used.
   if (objects.empty()) begin_object("unnamed");
   return objects[target];
}

void ObjMesh::add_face(Object &object, v3 a, v3 b, v3 c, v2 ta, v2 tb, v2 tc)
{
   // The cross of the edges (b - a) and (c - a) points toward the side from which a, b, c run
   // counter-clockwise.
   v3 normal = normalized(cross(b - a, c - a));
   int base_vertex = (int)object.vertices.size();
   int base_uv = (int)object.uvs.size();
   int normal_index = (int)object.normals.size();
   object.vertices.insert(object.vertices.end(), {a, b, c});
   object.uvs.insert(object.uvs.end(), {ta, tb, tc});
   object.normals.push_back(normal);
   object.faces.push_back({{base_vertex, base_uv, normal_index},
                           {base_vertex + 1, base_uv + 1, normal_index},
                           {base_vertex + 2, base_uv + 2, normal_index}});
}

void ObjMesh::triangle(v3 a, v3 b, v3 c, v2 ta, v2 tb, v2 tc)
{
   add_face(current(), a, b, c, ta, tb, tc);
}

void ObjMesh::quad(v3 a, v3 b, v3 c, v3 d, v2 ta, v2 tb, v2 tc, v2 td)
{
   triangle(a, b, c, ta, tb, tc);
   // Splits along the a-c diagonal; both halves keep the same winding, so a planar quad gets one
   // normal.
   triangle(a, c, d, ta, tc, td);
}

static v2 world_uv(v3 p, v3 normal, float tile)
{
   float ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
   // Projects along the dominant normal axis, with ties going to y and then x. A floor point (8,
   // 0, 4) with tile 4 maps to (2, -1). Walls facing x use (z, y), and walls facing z use (x, y).
   if (ay >= ax && ay >= az) return {p.x / tile, -p.z / tile};
   if (ax >= az) return {p.z / tile, p.y / tile};
   return {p.x / tile, p.y / tile};
}

void ObjMesh::triangle_world(v3 a, v3 b, v3 c, float tile)
{
   // Only absolute components are compared in world_uv, so this normal need not be normalized.
   v3 normal = cross(b - a, c - a);
   triangle(a, b, c, world_uv(a, normal, tile), world_uv(b, normal, tile), world_uv(c, normal, tile));
}

void ObjMesh::quad_world(v3 a, v3 b, v3 c, v3 d, float tile)
{
   v3 normal = cross(b - a, c - a);
   quad(a, b, c, d, world_uv(a, normal, tile), world_uv(b, normal, tile), world_uv(c, normal, tile),
        world_uv(d, normal, tile));
}

void ObjMesh::quad_facing(v3 a, v3 b, v3 c, v3 d, float tile, v3 toward)
{
   // A negative dot product means the winding faces away; listing the corners in reverse flips the
   // normal.
   if (dot(cross(b - a, c - a), toward) < 0)
      quad_world(d, c, b, a, tile);
   else
      quad_world(a, b, c, d, tile);
}

void ObjMesh::triangle_facing(v3 a, v3 b, v3 c, float tile, v3 toward)
{
   if (dot(cross(b - a, c - a), toward) < 0)
      triangle_world(c, b, a, tile);
   else
      triangle_world(a, b, c, tile);
}

void ObjMesh::box(v3 min, v3 max, float tile, bool skip_bottom)
{
   // Calls current() first so that an empty mesh gets an object and target is valid before being
   // passed on.
   current();
   box_split(min, max, tile, target, target, !skip_bottom);
}

void ObjMesh::box_split(v3 min, v3 max, float tile, int top_object, int side_object, bool bottom)
{
   // Corners: lower (y = min) 0..3, upper 4..7, clockwise seen from above,
   // so each side (k, k + 1) has the outside on its left.
   v3 p[8] = {{min.x, min.y, min.z}, {min.x, min.y, max.z}, {max.x, min.y, max.z}, {max.x, min.y, min.z},
              {min.x, max.y, min.z}, {min.x, max.y, max.z}, {max.x, max.y, max.z}, {max.x, max.y, min.z}};
   // The caller's target is saved and restored, so box_split leaves the selection as it found it.
   int saved = target;
   select(top_object);
   // The top corners run counter-clockwise seen from above, so the cross product is (0, dx * dz,
   // 0), pointing up.
   quad_world(p[4], p[5], p[6], p[7], tile);
   select(side_object);
   for (int k = 0; k < 4; k++)
   {
      int n = (k + 1) % 4;
      quad_world(p[k], p[n], p[n + 4], p[k + 4], tile);
   }
   // The lower ring in reverse order, 0 3 2 1, makes the bottom face point down.
   if (bottom) quad_world(p[0], p[3], p[2], p[1], tile);
   target = saved;
}

void ObjMesh::floor_with_holes(float x0, float z0, float x1, float z1, float y,
                               const std::vector<std::vector<float>> &holes, float tile)
{
   // The grid lines are the floor edges plus every hole edge, sorted and deduplicated. A floor
   // 0..10 with hole {4, 4, 6, 6} gets xs = zs = {0, 4, 6, 10}. Row z 4..6 then yields quads x
   // 0..4 and 6..10, and the other rows yield one quad 0..10. Each hole needs four entries.
   std::vector<float> xs{x0, x1}, zs{z0, z1};
   for (const auto &h : holes)
   {
      xs.push_back(h[0]);
      xs.push_back(h[2]);
      zs.push_back(h[1]);
      zs.push_back(h[3]);
   }
   std::sort(xs.begin(), xs.end());
   xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
   std::sort(zs.begin(), zs.end());
   zs.erase(std::unique(zs.begin(), zs.end()), zs.end());

   auto in_hole = [&](float cx, float cz) {
      for (const auto &h : holes)
         if (cx > h[0] && cx < h[2] && cz > h[1] && cz < h[3]) return true;
      return false;
   };

   // One grid row at a time; neighbouring open cells of a row become one quad.
   for (size_t j = 0; j + 1 < zs.size(); j++)
   {
      size_t i = 0;
      while (i + 1 < xs.size())
      {
         float cz = (zs[j] + zs[j + 1]) / 2;
         if (in_hole((xs[i] + xs[i + 1]) / 2, cz))
         {
            i++;
            continue;
         }
         size_t end = i + 1;
         while (end + 1 < xs.size() && !in_hole((xs[end] + xs[end + 1]) / 2, cz)) end++;
         float ax = xs[i], bx = xs[end], az = zs[j], bz = zs[j + 1];
         // Counter-clockwise seen from above (+y): the normal faces up.
         quad_world({ax, y, az}, {ax, y, bz}, {bx, y, bz}, {bx, y, az}, tile);
         i = end;
      }
   }
}

void ObjMesh::walls_around(const std::vector<v2> &outline, float y0, float y1, float tile,
                           float v_repeats)
{
   // Shoelace sum, twice the signed area in x-z. For (0,0), (1,0), (1,1), (0,1) it is 2; its sign
   // decides whether the edges are swapped.
   float area = 0;
   for (size_t i = 0; i < outline.size(); i++)
   {
      v2 a = outline[i], b = outline[(i + 1) % outline.size()];
      area += a.x * b.y - b.x * a.y;
   }
   float u = 0;
   for (size_t i = 0; i < outline.size(); i++)
   {
      v2 a = outline[i], b = outline[(i + 1) % outline.size()];
      if (area < 0) std::swap(a, b); // walk so that the inside lies to the left
      float length = std::hypot(b.x - a.x, b.y - a.y);
      // u carries on along the perimeter, so the texture runs round the corners: a 10-unit edge at
      // tile 4 spans u 0..2.5, and the next edge starts at 2.5.
      float u1 = u + length / tile;
      // The normal of (a0, b0, b1) is the left of the walking direction.
      quad({a.x, y0, a.y}, {b.x, y0, b.y}, {b.x, y1, b.y}, {a.x, y1, a.y}, {u, -v_repeats}, {u1, -v_repeats},
           {u1, 0}, {u, 0});
      u = u1;
   }
}

int ObjMesh::face_count() const
{
   int count = 0;
   for (size_t i = 0; i < objects.size(); i++) count += object_face_count((int)i);
   return count;
}

int ObjMesh::object_face_count(int object) const
{
   return (int)objects[object].faces.size();
}

bool ObjMesh::write(const std::string &path) const
{
   FILE *file = std::fopen(path.c_str(), "w");
   if (!file) return false;
   std::fprintf(file, "# Quarnish model, written by the asset generator\n");
   // The file indices are 1-based and pooled over all objects, so each object's local indices are
   // offset by the totals of the objects before it. If the first object has 6 vertices, the
   // second's vertex 0 is written as 7.
   int vertex_base = 1, uv_base = 1, normal_base = 1;
   for (const Object &o : objects)
   {
      std::fprintf(file, "o %s\n", o.name.c_str());
      for (const v3 &v : o.vertices) std::fprintf(file, "v %.4f %.4f %.4f\n", v.x, v.y, v.z);
      for (const v2 &t : o.uvs) std::fprintf(file, "vt %.4f %.4f\n", t.x, t.y);
      for (const v3 &n : o.normals) std::fprintf(file, "vn %.4f %.4f %.4f\n", n.x, n.y, n.z);
      for (const auto &face : o.faces)
      {
         std::fprintf(file, "f");
         for (const Corner &c : face)
            std::fprintf(file, " %d/%d/%d", c.vertex + vertex_base, c.uv + uv_base, c.normal + normal_base);
         std::fprintf(file, "\n");
      }
      vertex_base += (int)o.vertices.size();
      uv_base += (int)o.uvs.size();
      normal_base += (int)o.normals.size();
   }
   // The stream's error flag is read before closing; the write counts only if both the writing and
   // fclose succeed.
   bool ok = std::ferror(file) == 0;
   return std::fclose(file) == 0 && ok;
}

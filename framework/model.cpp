#include "model.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>

#include "palette.h"
#include "useful.h"

// Faces are stored as read, so drawing and the queries check every index
// against its pool before use. A face that can be drawn as a fan: three or
// more corners, all in the pool.
static bool is_drawable(const std::vector<int> &indices, size_t pool_size)
{
   return indices.size() >= 3 && all_in_pool(indices, pool_size);
}

// A corner's 0-based pool index from the number written; the clamped lower
// end stays defined after the subtraction.
static int corner_index(int number) { return number == INT_MIN ? INT_MIN : number - 1; }

// Up to count numbers from [text, end); anything missing or unreadable is 0,
// and once one is unreadable so are the rest. False when a number read is
// not finite (nan, inf, or too large a float).
static bool read_floats(const char *text, const char *end, float *values, int count)
{
   bool finite = true;
   for (int i = 0; i < count; i++)
   {
      text = parse_float(text, end, values[i]);
      if (!std::isfinite(values[i])) finite = false;
   }
   return finite;
}

// One "f " line's corners from [text, end): every single blank ends a
// corner and every "/" a part; parts 0, 1 and 2 are the vertex, texture
// coordinate and normal, and a corner without one gets -1. The corners
// gather in the scratch lists first, so that each face list is made once
// at its final size.
static void read_face(Model::Object &object, std::vector<int> (&scratch)[3], const char *text, const char *end)
{
   for (auto &list : scratch) list.clear();
   const char *p = text;
   for (;;)
   {
      bool more_parts = true;
      for (int k = 0; k < 3; k++)
      {
         int value = -1;
         if (more_parts)
         {
            // A plain number is read on the way; anything else as a whole part.
            const char *part = p;
            int number = 0;
            if (p < end && is_digit(*p)) number = parse_int(p, end, &p);
            if (p < end && *p != '/' && *p != ' ')
            {
               while (p < end && *p != '/' && *p != ' ') p++;
               number = parse_int(part, p);
            }
            if (p > part) value = corner_index(number);
            more_parts = p < end && *p == '/';
            if (more_parts) p++;
         }
         scratch[k].push_back(value);
      }
      // Parts past the third are dropped.
      while (p < end && *p != ' ') p++;
      if (p == end) break;
      p++;
   }
   object.face_index_lists.emplace_back(scratch[0].begin(), scratch[0].end());
   object.uv_index_lists.emplace_back(scratch[1].begin(), scratch[1].end());
   object.normal_index_lists.emplace_back(scratch[2].begin(), scratch[2].end());
}

enum class LineKind
{
   object,
   vertex,
   uv,
   normal,
   face,
   other
};

// What a line holds, told by its first two or three characters.
static LineKind line_kind(const char *line, size_t length)
{
   if (length < 2) return LineKind::other;
   if (line[1] == ' ')
   {
      if (line[0] == 'o') return LineKind::object;
      if (line[0] == 'v') return LineKind::vertex;
      if (line[0] == 'f') return LineKind::face;
      return LineKind::other;
   }
   if (length < 3 || line[0] != 'v' || line[2] != ' ') return LineKind::other;
   if (line[1] == 't') return LineKind::uv;
   if (line[1] == 'n') return LineKind::normal;
   return LineKind::other;
}

// How many of each a file holds, so that the pools and face lists are made
// at their full size once instead of growing.
struct LineCounts
{
   size_t vertexes = 0, uvs = 0, normals = 0;
   std::vector<size_t> faces; // per object
};

static void count_line(LineCounts &counts, const char *line, size_t length)
{
   switch (line_kind(line, length))
   {
   case LineKind::object: counts.faces.push_back(0); break;
   case LineKind::vertex: counts.vertexes++; break;
   case LineKind::uv: counts.uvs++; break;
   case LineKind::normal: counts.normals++; break;
   case LineKind::face:
      if (!counts.faces.empty()) counts.faces.back()++;
      break;
   case LineKind::other: break;
   }
}

// What a load keeps from line to line.
struct LoadState
{
   LineCounts counts;
   std::vector<int> corners[3];
};

// One line without its line end; false when it holds a non-finite number.
static bool read_line(Model &model, LoadState &state, const char *line, size_t length)
{
   const char *end = line + length;
   float values[3];
   bool finite = true;
   switch (line_kind(line, length))
   {
   case LineKind::object:
   {
      model.objects.push_back(Model::Object(&model));
      Model::Object &object = model.objects.back();
      object.name.assign(line + 2, length - 2);
      // The file may have changed since it was counted; the counts only
      // size the lists.
      size_t index = model.objects.size() - 1;
      size_t faces = index < state.counts.faces.size() ? state.counts.faces[index] : 0;
      object.face_index_lists.reserve(faces);
      object.uv_index_lists.reserve(faces);
      object.normal_index_lists.reserve(faces);
      break;
   }
   case LineKind::vertex:
      finite = read_floats(line + 2, end, values, 3);
      model.vertexes.push_back(build_vertex(values[0], values[1], values[2], color::white, 0, 0));
      break;
   case LineKind::uv:
      // Before any object the coordinate still joins the pool, so later
      // indices keep counting from the start of the file.
      if (!model.objects.empty()) model.objects.back().has_uvs = true;
      finite = read_floats(line + 3, end, values, 2);
      model.uvs.push_back(vec2d(values[0], values[1]));
      break;
   case LineKind::normal:
      finite = read_floats(line + 2, end, values, 3);
      model.normals.push_back(vec3d(values[0], values[1], values[2]));
      break;
   case LineKind::face:
      // A face needs an object to belong to.
      if (!model.objects.empty()) read_face(model.objects.back(), state.corners, line + 2, end);
      break;
   case LineKind::other: break;
   }
   return finite;
}

// Hands every line of the file to read, without its line end or a carriage
// return before it, until read returns false. The file is read in large
// blocks and cut into lines in place; the unfinished line at a block's end
// moves to the front for the next block. False when the file could not be
// read.
template <class Read>
static bool for_each_line(std::istream &file, std::vector<char> &buffer, Read read)
{
   size_t kept = 0;
   bool going = true, at_end = false;
   while (going && !at_end)
   {
      // A line longer than the buffer makes it grow.
      if (kept == buffer.size()) buffer.resize(buffer.size() * 2);
      file.read(buffer.data() + kept, (std::streamsize)(buffer.size() - kept));
      if (file.bad()) return false;
      at_end = file.eof();

      const char *p = buffer.data(), *end = p + kept + file.gcount();
      while (going && p < end)
      {
         const char *line_end = static_cast<const char *>(std::memchr(p, '\n', end - p));
         // A last line without a line end is read too.
         if (!line_end && !at_end) break;
         if (!line_end) line_end = end;
         size_t length = line_end - p;
         if (length > 0 && p[length - 1] == '\r') length--;
         going = read(p, length);
         p = line_end < end ? line_end + 1 : end;
      }
      kept = end - p;
      std::memmove(buffer.data(), p, kept);
   }
   return true;
}

vec3d vertex_to_vec3d(const ALLEGRO_VERTEX &vertex) { return vec3d(vertex.x, vertex.y, vertex.z); }

vec3d triangle_centroid(vec3d a, vec3d b, vec3d c) { return (a + b + c) / 3; }

Model::Object::Object(Model *parent) : parent(parent), prim_type(ALLEGRO_PRIM_TRIANGLE_FAN), has_uvs(false) {}

void Model::Object::draw(ALLEGRO_BITMAP *texture, ALLEGRO_COLOR tint)
{
   if (!parent || face_index_lists.empty() || parent->vertexes.empty()) return;

   std::vector<ALLEGRO_VERTEX> &vertexes = parent->vertexes;
   std::vector<vec2d> &uvs = parent->uvs;
   bool textured = has_uvs && texture && !uv_index_lists.empty();
   float width = texture ? al_get_bitmap_width(texture) : 0;
   float height = texture ? al_get_bitmap_height(texture) : 0;

   for (size_t f = 0; f < face_index_lists.size(); f++)
   {
      std::vector<int> &face = face_index_lists[f];
      if (!is_drawable(face, vertexes.size())) continue;

      if (textured && f < uv_index_lists.size())
      {
         std::vector<int> &uv_face = uv_index_lists[f];
         for (size_t c = 0; c < face.size(); c++)
         {
            ALLEGRO_VERTEX &vertex = vertexes[face[c]];
            // A corner without a usable coordinate keeps its old one.
            if (c < uv_face.size() && in_pool(uv_face[c], uvs.size()))
            {
               vertex.u = width * uvs[uv_face[c]].x;
               vertex.v = height * -uvs[uv_face[c]].y;
            }
            vertex.color = tint;
         }
      }

      al_draw_indexed_prim(vertexes.data(), nullptr, has_uvs ? texture : nullptr, face.data(), (int)face.size(),
                           prim_type);
   }
}

void Model::Object::draw_normals()
{
   if (!parent) return;
   std::vector<ALLEGRO_VERTEX> &vertexes = parent->vertexes;
   std::vector<vec3d> &normals = parent->normals;

   for (size_t f = 0; f < face_index_lists.size(); f++)
   {
      std::vector<int> &face = face_index_lists[f];
      if (!is_drawable(face, vertexes.size())) continue;
      al_draw_indexed_prim(vertexes.data(), nullptr, nullptr, face.data(), (int)face.size(), ALLEGRO_PRIM_LINE_LOOP);

      vec3d centroid = get_face_centroid((int)f);
      draw_3d_cross(centroid.x, centroid.y, centroid.z, color::dodgerblue, 0.5f);

      // Faces without a normal get no normal line.
      if (f >= normal_index_lists.size() || normal_index_lists[f].empty()) continue;
      int normal = normal_index_lists[f][0];
      if (!in_pool(normal, normals.size())) continue;
      draw_3d_line(centroid, centroid + normals[normal] * 2, color::red);
   }
}

vec3d Model::Object::get_center()
{
   if (!parent) return vec3d();
   std::vector<ALLEGRO_VERTEX> &vertexes = parent->vertexes;

   bool found = false;
   vec3d min, max;
   for (auto &face : face_index_lists)
      for (int index : face)
      {
         if (!in_pool(index, vertexes.size())) continue;
         vec3d p = vertex_to_vec3d(vertexes[index]);
         if (!found)
         {
            min = max = p;
            found = true;
            continue;
         }
         if (p.x < min.x) min.x = p.x;
         if (p.y < min.y) min.y = p.y;
         if (p.z < min.z) min.z = p.z;
         if (p.x > max.x) max.x = p.x;
         if (p.y > max.y) max.y = p.y;
         if (p.z > max.z) max.z = p.z;
      }
   if (!found) return vec3d();
   return min + (max - min) / 2;
}

vec3d Model::Object::get_face_normal(int face)
{
   if (!parent || face < 0 || face >= get_num_faces()) return vec3d();
   if ((size_t)face >= normal_index_lists.size() || normal_index_lists[face].empty()) return vec3d();
   int normal = normal_index_lists[face][0];
   if (!in_pool(normal, parent->normals.size())) return vec3d();
   return parent->normals[normal];
}

vec3d Model::Object::get_face_centroid(int face)
{
   if (!parent || face < 0 || face >= get_num_faces()) return vec3d();
   std::vector<int> &corners = face_index_lists[face];
   std::vector<ALLEGRO_VERTEX> &vertexes = parent->vertexes;
   if (corners.size() < 3) return vec3d();
   for (int c = 0; c < 3; c++)
      if (!in_pool(corners[c], vertexes.size())) return vec3d();
   return triangle_centroid(vertex_to_vec3d(vertexes[corners[0]]), vertex_to_vec3d(vertexes[corners[1]]),
                            vertex_to_vec3d(vertexes[corners[2]]));
}

std::vector<vec3d> Model::Object::get_face_vertices(int face)
{
   std::vector<vec3d> result;
   if (!parent || face < 0 || face >= get_num_faces()) return result;
   for (int index : face_index_lists[face])
      if (in_pool(index, parent->vertexes.size())) result.push_back(vertex_to_vec3d(parent->vertexes[index]));
   return result;
}

int Model::Object::get_num_faces() { return (int)face_index_lists.size(); }

void Model::Object::clear_faces()
{
   face_index_lists.clear();
   uv_index_lists.clear();
}

Model::Model() {}

Model::~Model() {}

void Model::clear()
{
   objects.clear();
   vertexes.clear();
   uvs.clear();
   normals.clear();
}

bool Model::load(std::string filename, ALLEGRO_COLOR color)
{
   clear();

   std::ifstream file(filename);
   if (!file.is_open())
   {
      std::cerr << "Cannot open " << filename << std::endl;
      return false;
   }

   // A first pass counts the lines, a second one reads them.
   std::vector<char> buffer(1 << 18);
   LoadState state;
   LineCounts &counts = state.counts;
   bool readable = for_each_line(file, buffer, [&](const char *line, size_t length) {
      count_line(counts, line, length);
      return true;
   });
   file.clear();
   readable = readable && file.seekg(0);

   int line_number = 0;
   bool finite = true;
   if (readable)
   {
      objects.reserve(counts.faces.size());
      vertexes.reserve(counts.vertexes);
      uvs.reserve(counts.uvs);
      normals.reserve(counts.normals);
      readable = for_each_line(file, buffer, [&](const char *line, size_t length) {
         line_number++;
         finite = read_line(*this, state, line, length);
         return finite;
      });
   }

   // A directory opens on Linux but fails at its first read; a read error,
   // or a file that cannot be read twice, counts as a file that could not be
   // opened, and leaves nothing behind.
   if (!readable)
   {
      clear();
      std::cerr << "Cannot open " << filename << std::endl;
      return false;
   }
   // Non-finite numbers would reach the collision mesh and the bodies: a
   // damaged file is refused whole, as a missing one is.
   if (!finite)
   {
      clear();
      std::cerr << "Cannot load " << filename << ": line " << line_number << " holds a number that is not finite"
                << std::endl;
      return false;
   }

   std::cout << "Model Loaded" << std::endl;
   std::cout << "  objects.size(): " << objects.size() << std::endl;
   std::cout << "  uvs.size(): " << uvs.size() << std::endl;
   std::cout << "  vertexes.size(): " << vertexes.size() << std::endl;
   for (size_t i = 0; i < objects.size(); i++)
   {
      std::cout << "  + object " << i << " (" << objects[i].name << ")" << std::endl;
      std::cout << "    face_index_lists.size(): " << objects[i].face_index_lists.size() << std::endl;
      std::cout << "    uv_index_lists.size(): " << objects[i].uv_index_lists.size() << std::endl;
   }
   return true;
}

void Model::draw(TextureMap *textures, ColorMap *colors)
{
   for (size_t i = 0; i < objects.size(); i++)
   {
      ALLEGRO_BITMAP *texture = nullptr;
      if (textures && textures->has((int)i)) texture = textures->get((int)i);
      else if (this->textures.has((int)i)) texture = this->textures.get((int)i);

      ALLEGRO_COLOR tint = color::white;
      if (colors && colors->has((int)i)) tint = colors->get((int)i);

      objects[i].draw(texture, tint);
   }
}

void Model::draw_normals()
{
   for (auto &object : objects) object.draw_normals();
}

AABB3D Model::get_bounding_box()
{
   AABB3D box;
   if (vertexes.empty()) return box;
   box.min = box.max = vertex_to_vec3d(vertexes[0]);
   for (auto &vertex : vertexes)
   {
      if (vertex.x < box.min.x) box.min.x = vertex.x;
      if (vertex.y < box.min.y) box.min.y = vertex.y;
      if (vertex.z < box.min.z) box.min.z = vertex.z;
      if (vertex.x > box.max.x) box.max.x = vertex.x;
      if (vertex.y > box.max.y) box.max.y = vertex.y;
      if (vertex.z > box.max.z) box.max.z = vertex.z;
   }
   return box;
}

Model::Object *Model::get_object_by_name(std::string name)
{
   for (auto &object : objects)
      if (object.name == name) return &object;
   return nullptr;
}

void Model::set_texture_by_name(std::string name, ALLEGRO_BITMAP *bitmap)
{
   bool found = false;
   for (size_t i = 0; i < objects.size(); i++)
      if (objects[i].name == name)
      {
         textures.set((int)i, bitmap);
         found = true;
      }
   if (!found)
      std::cout << "Model::set_texture_by_name" << ": could not find object named \"" << name << "\"" << std::endl;
}

bool Model::remove_object(int index)
{
   if (index < 0 || index >= (int)objects.size()) return false;
   objects.erase(objects.begin() + index);
   return true;
}

void Model::set_color(ALLEGRO_COLOR color)
{
   for (auto &vertex : vertexes) vertex.color = color;
}

void Model::scale(float x, float y, float z)
{
   for (auto &vertex : vertexes)
   {
      vertex.x *= x;
      vertex.y *= y;
      vertex.z *= z;
   }
}

void Model::translate(float x, float y, float z)
{
   for (auto &vertex : vertexes)
   {
      vertex.x += x;
      vertex.y += y;
      vertex.z += z;
   }
}

void Model::move_to(float x, float y, float z)
{
   if (vertexes.empty()) return;
   translate(x - vertexes[0].x, y - vertexes[0].y, z - vertexes[0].z);
}

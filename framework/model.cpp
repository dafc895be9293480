#include "model.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "palette.h"
#include "useful.h"

// Faces are stored as read, so drawing and the queries check every index
// against its pool before use.
static bool in_pool(int index, size_t pool_size) { return index >= 0 && (size_t)index < pool_size; }

static bool all_in_pool(const std::vector<int> &indices, size_t pool_size)
{
   for (int index : indices)
      if (!in_pool(index, pool_size)) return false;
   return true;
}

// A face that can be drawn as a fan: three or more corners, all in the pool.
static bool is_drawable(const std::vector<int> &indices, size_t pool_size)
{
   return indices.size() >= 3 && all_in_pool(indices, pool_size);
}

// The decimal integer at the start of text as atoi reads it, minus one;
// clamped so that huge numbers stay defined.
static int corner_index(const std::string &text)
{
   long value = std::strtol(text.c_str(), nullptr, 10);
   if (value > INT_MAX) value = INT_MAX;
   if (value <= INT_MIN) value = (long)INT_MIN + 1;
   return (int)value - 1;
}

// Up to count numbers from text; anything missing or unreadable is 0.
// False when a number read is not finite (nan, inf, or too large a float).
static bool read_floats(const char *text, float *values, int count)
{
   bool finite = true;
   for (int i = 0; i < count; i++)
   {
      char *end = nullptr;
      values[i] = std::strtof(text, &end);
      if (end == text) values[i] = 0;
      if (!std::isfinite(values[i])) finite = false;
      text = end;
   }
   return finite;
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

   std::string line;
   int line_number = 0;
   bool finite = true;
   while (finite && std::getline(file, line))
   {
      line_number++;
      if (!line.empty() && line.back() == '\r') line.pop_back();

      if (line.compare(0, 2, "o ") == 0)
      {
         objects.push_back(Object(this));
         objects.back().name = line.substr(2);
      }
      else if (line.compare(0, 2, "v ") == 0)
      {
         float p[3];
         finite = read_floats(line.c_str() + 2, p, 3);
         ALLEGRO_VERTEX vertex;
         vertex.x = p[0];
         vertex.y = p[1];
         vertex.z = p[2];
         vertex.u = 0;
         vertex.v = 0;
         vertex.color = color::white;
         vertexes.push_back(vertex);
      }
      else if (line.compare(0, 3, "vt ") == 0)
      {
         // Before any object the coordinate still joins the pool, so later
         // indices keep counting from the start of the file.
         if (!objects.empty()) objects.back().has_uvs = true;
         float uv[2];
         finite = read_floats(line.c_str() + 3, uv, 2);
         uvs.push_back(vec2d(uv[0], uv[1]));
      }
      else if (line.compare(0, 3, "vn ") == 0)
      {
         float n[3];
         finite = read_floats(line.c_str() + 2, n, 3);
         normals.push_back(vec3d(n[0], n[1], n[2]));
      }
      else if (line.compare(0, 2, "f ") == 0)
      {
         // A face needs an object to belong to.
         if (objects.empty()) continue;
         Object &object = objects.back();
         object.face_index_lists.emplace_back();
         object.uv_index_lists.emplace_back();
         object.normal_index_lists.emplace_back();
         std::vector<int> *lists[3] = {&object.face_index_lists.back(), &object.uv_index_lists.back(),
                                       &object.normal_index_lists.back()};

         for (const std::string &corner : split_string(" ", line.substr(2)))
         {
            std::vector<std::string> parts = split_string("/", corner);
            for (size_t k = 0; k < 3; k++)
            {
               int value = -1;
               if (k < parts.size() && !parts[k].empty()) value = corner_index(parts[k]);
               lists[k]->push_back(value);
            }
         }
      }
   }

   // A directory opens on Linux but fails at its first read; a read error
   // counts as a file that could not be opened, and leaves nothing behind.
   if (file.bad())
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

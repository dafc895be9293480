#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <string>
#include <vector>

#include "aabb3d.h"
#include "texture_map.h"
#include "vec2d.h"
#include "vec3d.h"

// A 3D model read from a text file: shared pools of vertices, texture
// coordinates and normals, and named objects whose faces index into them.
class Model
{
public:
   class Object
   {
   public:
      Model *parent;
      std::string name;
      // One inner list per face, one value per corner: 0-based pool
      // indices, -1 where missing. Stored as read, never checked on load.
      std::vector<std::vector<int>> face_index_lists;
      std::vector<std::vector<int>> normal_index_lists;
      std::vector<std::vector<int>> uv_index_lists;
      int prim_type;
      bool has_uvs;

      explicit Object(Model *parent);

      void draw(ALLEGRO_BITMAP *texture, ALLEGRO_COLOR tint);
      void draw_normals();

      vec3d get_center();
      vec3d get_face_normal(int face);
      vec3d get_face_centroid(int face);
      std::vector<vec3d> get_face_vertices(int face);
      int get_num_faces();
      // Empties the vertex and texture-coordinate index lists only.
      void clear_faces();
   };

   // Drawing writes u, v and colour into these shared vertices.
   std::vector<ALLEGRO_VERTEX> vertexes;
   std::vector<vec3d> normals;
   std::vector<vec2d> uvs;
   std::vector<Object> objects;
   // The model's own bitmap per object index; loading and clearing keep it.
   TextureMap textures;

   Model();
   ~Model();
   // Its objects point back at it: a copy's objects would point at this one.
   Model(const Model &) = delete;
   Model &operator=(const Model &) = delete;

   void clear();
   // The colour has no effect: every vertex is made white.
   bool load(std::string filename, ALLEGRO_COLOR color);

   // Either list may be null.
   void draw(TextureMap *textures = nullptr, ColorMap *colors = nullptr);
   void draw_normals();

   AABB3D get_bounding_box();
   Object *get_object_by_name(std::string name);
   void set_texture_by_name(std::string name, ALLEGRO_BITMAP *bitmap);
   bool remove_object(int index);

   void set_color(ALLEGRO_COLOR color);
   void scale(float x, float y, float z);
   void translate(float x, float y, float z);
   void move_to(float x, float y, float z);
};

vec3d vertex_to_vec3d(const ALLEGRO_VERTEX &vertex);
vec3d triangle_centroid(vec3d a, vec3d b, vec3d c);

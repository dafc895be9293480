#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <vector>

#include "vec3d.h"

class Model;

// A ray or swept segment; the direction is not normalised, so t = 1 is its end.
class ray3d
{
public:
   vec3d origin;
   vec3d direction;

   ray3d(vec3d origin, vec3d direction);
};

// t along the ray, u and v the weights of the second and third corners.
class ray_hit
{
public:
   float t, u, v;

   ray_hit();
};

ALLEGRO_VERTEX vertex_from_vec3d(vec3d position, ALLEGRO_COLOR color);

// The triangles of one model, copied, each with the model's normal and the
// object it came from.
class CollisionMesh
{
public:
   class Face
   {
   public:
      ALLEGRO_VERTEX vertex0, vertex1, vertex2;
      vec3d p0, p1, p2;
      vec3d normal;
      vec3d centroid;
      int parent_models_object_num;
      int parent_models_face_num;

      Face(ALLEGRO_VERTEX vertex0, ALLEGRO_VERTEX vertex1, ALLEGRO_VERTEX vertex2,
           int parent_models_object_num, int parent_models_face_num, vec3d normal);

      // Moller-Trumbore; hits from either side, t is not limited.
      bool intersect(const ray3d &ray, ray_hit &hit) const;
      void draw(ALLEGRO_COLOR color) const;
   };

   std::vector<Face> faces;
   Model *model; // not owned

   CollisionMesh(Model *model);
};

/*
 * Copies a model's triangles into Face records and answers ray tests against each face. Each Face
 * keeps two forms of its corners: the loaded Allegro vertexes, and vec3d positions for the maths.
 * It also keeps a precomputed centroid, the model's face normal and the object and face indexes it
 * came from. The constructor walks every object's face index lists. It skips faces that are not
 * triangles or that fail the vertex pool check, so every stored face has exactly three corners.
 * Intersection and drawing read only the copied corners, never the model.
 */
#include "collision_mesh.h"

#include <iostream>

#include "model.h"
#include "useful.h"

ray3d::ray3d(vec3d origin, vec3d direction)
   : origin(origin), direction(direction)
{}

ray_hit::ray_hit()
   : t(0), u(0), v(0)
{}

ALLEGRO_VERTEX vertex_from_vec3d(vec3d position, ALLEGRO_COLOR color)
{
   // Texture coordinates are zero because faces are drawn with no texture.
   return build_vertex(position.x, position.y, position.z, color, 0, 0);
}

// The corners are converted to vectors once here, so intersect and draw need no conversion; the
// centroid is the plain mean of the three.
CollisionMesh::Face::Face(ALLEGRO_VERTEX vertex0, ALLEGRO_VERTEX vertex1, ALLEGRO_VERTEX vertex2,
                          int parent_models_object_num, int parent_models_face_num, vec3d normal)
   : vertex0(vertex0), vertex1(vertex1), vertex2(vertex2), p0(vertex_to_vec3d(vertex0)),
     p1(vertex_to_vec3d(vertex1)), p2(vertex_to_vec3d(vertex2)), normal(normal),
     centroid((p0 + p1 + p2) / 3), parent_models_object_num(parent_models_object_num),
     parent_models_face_num(parent_models_face_num)
{}

// Example: corners (0,0,0), (1,0,0), (0,1,0); ray origin (0.25,0.25,1), direction (0,0,-1). Then
// pvec=(1,0,0), det=1, u=0.25, qvec=(0,1,-0.25), v=0.25 and t=1, the point (0.25,0.25,0).
bool CollisionMesh::Face::intersect(const ray3d &ray, ray_hit &hit) const
{
   vec3d edge1 = p1 - p0;
   vec3d edge2 = p2 - p0;

   vec3d pvec = cross_product(ray.direction, edge2);
   float det = dot_product(edge1, pvec);
   // Only an exactly parallel ray is refused; a negative det is the back side.
   if (det == 0) return false;

   float inv_det = 1 / det;
   vec3d tvec = ray.origin - p0;

   // u and v are written into hit before they are tested, so a refused ray can still change hit;
   // only the return value says whether hit holds a result.
   hit.u = dot_product(tvec, pvec) * inv_det;
   if (hit.u < 0 || hit.u > 1) return false;

   vec3d qvec = cross_product(tvec, edge1);
   hit.v = dot_product(ray.direction, qvec) * inv_det;
   // Together with u's test this keeps the point inside the triangle: both weights are
   // non-negative and sum to at most 1.
   if (hit.v < 0 || hit.u + hit.v > 1) return false;

   // Hits behind the origin or past the direction's end are the caller's call.
   hit.t = dot_product(edge2, qvec) * inv_det;
   return true;
}

void CollisionMesh::Face::draw(ALLEGRO_COLOR color) const
{
   ALLEGRO_VERTEX v[3] = {
      vertex_from_vec3d(p0, color),
      vertex_from_vec3d(p1, color),
      vertex_from_vec3d(p2, color),
   };
   // A fan of three vertexes is a single triangle, drawn untextured.
   al_draw_prim(v, NULL, NULL, 0, 3, ALLEGRO_PRIM_TRIANGLE_FAN);
}

CollisionMesh::CollisionMesh(Model *model)
   : model(model)
{
   std::cout << "+CollisionMesh()" << std::endl;
   if (!model)
   {
      std::cout << "  !*model is NULL" << std::endl;
      // A null model leaves the mesh with no faces.
      return;
   }

   // The loader stores face indices as read, so they are checked here.
   for (int i = 0; i < (int)model->objects.size(); i++)
   {
      Model::Object &object = model->objects[i];
      for (int j = 0; j < (int)object.face_index_lists.size(); j++)
      {
         const std::vector<int> &indices = object.face_index_lists[j];
         // A skipped face still advances j, so later faces keep their own face numbers in the
         // model.
         if (indices.size() != 3)
         {
            std::cout << "  !object " << i << " face " << j << " has " << indices.size()
                      << " vertexes." << std::endl;
            continue;
         }
         if (!all_in_pool(indices, model->vertexes.size()))
         {
            std::cout << "  !object " << i << " face " << j
                      << " names a vertex that is not in the model." << std::endl;
            continue;
         }
         // i and j are the model's own indexes, so the parent numbers point back to the right
         // object and face even after skips.
         faces.push_back(Face(model->vertexes[indices[0]], model->vertexes[indices[1]],
                              model->vertexes[indices[2]], i, j, object.get_face_normal(j)));
      }
   }
}

#include "physics.h"

#include <iostream>
#include <string>

#include "collision_mesh.h"
#include "entity.h"
#include "map.h"
#include "model.h"
#include "program_master.h"

vec3d closest_point_on_plane(vec3d point, vec3d plane_point, vec3d normal)
{
   return point - normal * dot(point - plane_point, normal);
}

vec3d reflect(vec3d v, vec3d n)
{
   return v + n * (-2 * dot(v, n));
}

namespace
{
const vec3d gravity(0, -0.016f, 0);
const float skin = 0.001f;
const float water_refresh = 0.005f;
const float bounce_kick = 1.0f;
const float super_bounce_kick = 8.0f;

enum surface_kind
{
   SURFACE_PLAIN,
   SURFACE_WATER,
   SURFACE_BOUNCE,
   SURFACE_SUPER_BOUNCE,
   SURFACE_SLIPPY
};

bool starts_with(const std::string &name, const std::string &prefix)
{
   return name.size() >= prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}

// The kind of surface a face is, read from the name of the model object it
// came from.
surface_kind kind_of(const CollisionMesh *mesh, const CollisionMesh::Face *face)
{
   if (!mesh->model) return SURFACE_PLAIN;
   const auto &objects = mesh->model->objects;
   if (face->parent_models_object_num < 0
       || face->parent_models_object_num >= (int)objects.size())
      return SURFACE_PLAIN;
   const std::string &name = objects[face->parent_models_object_num].name;
   if (starts_with(name, "water")) return SURFACE_WATER;
   if (starts_with(name, "bounce")) return SURFACE_BOUNCE;
   if (starts_with(name, "super_bounce")) return SURFACE_SUPER_BOUNCE;
   if (starts_with(name, "slippy")) return SURFACE_SLIPPY;
   return SURFACE_PLAIN;
}

// Slack on the barycentric bounds of the sweep's ray test. It only has to
// cover the rounding of the double-precision arithmetic, so that a ray
// through the edge two faces share is inside at least one of them.
const double seam_slack = 1e-9;

struct dvec
{
   double x, y, z;
};

dvec to_dvec(const vec3d &v) { return {v.x, v.y, v.z}; }
dvec minus(const dvec &a, const dvec &b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot_d(const dvec &a, const dvec &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
dvec cross_d(const dvec &a, const dvec &b)
{
   return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Where a ray meets the plane of a face: Moller-Trumbore as the face's own
// test does it, worked in double precision. In floats its rounding can put a
// ray that crosses the edge two faces share outside both of them. False when
// the ray runs exactly parallel to the face.
bool meet_plane(const CollisionMesh::Face &face, const vec3d &origin, const vec3d &direction,
                double &t, double &u, double &v)
{
   dvec p0 = to_dvec(face.p0), d = to_dvec(direction);
   dvec edge1 = minus(to_dvec(face.p1), p0);
   dvec edge2 = minus(to_dvec(face.p2), p0);
   dvec pvec = cross_d(d, edge2);
   double det = dot_d(edge1, pvec);
   if (det == 0) return false;
   dvec tvec = minus(to_dvec(origin), p0);
   dvec qvec = cross_d(tvec, edge1);
   u = dot_d(tvec, pvec) / det;
   v = dot_d(d, qvec) / det;
   t = dot_d(edge2, qvec) / det;
   return true;
}

// Whether the barycentric weights of a crossing put it on the face.
bool within_face(double u, double v)
{
   return u >= -seam_slack && v >= -seam_slack && u + v <= 1 + seam_slack;
}

// Whether the sweep of a body at position moving by velocity counts a hit on
// the face this pass, and at which t along the velocity.
bool sweep_hit(const CollisionMesh::Face &face, vec3d position, vec3d velocity, float &t)
{
   vec3d direction = (position + velocity) - position;
   double hit_t, u, v;
   if (!meet_plane(face, position, direction, hit_t, u, v)) return false;
   float step_t = (float)hit_t;
   if (step_t >= 0 && step_t <= 1)
   {
      if (!within_face(u, v)) return false;
      t = step_t;
      return true;
   }
   // The last response may have set the body off one face to just behind the
   // next one (in a crease); moving on into that face's front, it touches it
   // now instead of passing through. Only a crossing within the skin back
   // along its path counts, so a body that left a face or slides along one
   // is not pulled back to it.
   if (step_t < 0 && dot(direction, face.normal) < 0 && within_face(u, v)
       && -hit_t * direction.get_magnitude() <= skin)
   {
      t = 0;
      return true;
   }
   return false;
}
}

void ProgramMaster::step_physics()
{
   if (!current_map) return;
   std::vector<Entity *> &bodies = current_map->entities;

   for (Entity *body : bodies) body->state.unset(Entity::ON_GROUND);
   for (Entity *body : bodies)
   {
      body->add_velocity(gravity);
      body->velocity = body->velocity * (1 - body->drag);
   }

   CollisionMesh *mesh = current_map->collision_mesh;
   if (!mesh) return;

   float remaining = 1;
   physics_passes = 0;
   while (remaining > 0 && physics_passes < max_physics_passes)
   {
      physics_passes++;
      float best_t = 1;
      CollisionMesh::Face *best_face = nullptr;
      Entity *best_body = nullptr;

      for (auto &face : mesh->faces)
         for (Entity *body : bodies)
         {
            if (!(body->velocity.get_magnitude() > 0)) continue;
            float t;
            if (!sweep_hit(face, body->position, body->velocity, t)) continue;
            if (t < best_t)
            {
               best_t = t;
               best_face = &face;
               best_body = body;
            }
         }

      for (Entity *body : bodies)
      {
         if (body != best_body)
         {
            body->position += body->velocity * best_t * remaining;
            continue;
         }
         body->state.set(Entity::ON_GROUND);
         surface_kind kind = kind_of(mesh, best_face);
         auto response = (kind == SURFACE_SLIPPY)
                            ? &ProgramMaster::slide_response_slippy
                            : &ProgramMaster::slide_response;
         (this->*response)(body, best_t * remaining, best_face, skin);
         switch (kind)
         {
         case SURFACE_WATER: player.add_hydration(water_refresh); break;
         case SURFACE_BOUNCE: body->velocity += best_face->normal * bounce_kick; break;
         case SURFACE_SUPER_BOUNCE: body->velocity += best_face->normal * super_bounce_kick; break;
         case SURFACE_SLIPPY:
            std::cout << "S";
            body->state.unset(Entity::ON_GROUND);
            break;
         case SURFACE_PLAIN: break;
         }
      }

      remaining = remaining - remaining * best_t;
   }
}

void ProgramMaster::slide_response(Entity *body, float t, CollisionMesh::Face *face, float skin)
{
   vec3d n = face->normal;
   vec3d point_of_intersection = body->position + body->velocity * t;
   vec3d stepout_point = point_of_intersection + n * skin;
   vec3d projected_point = closest_point_on_plane(body->position + body->velocity, face->p0, n);
   vec3d projected_point_stepped_out = projected_point + n * skin;
   body->position = stepout_point;
   body->velocity = projected_point_stepped_out - stepout_point;
}

// Slippy faces answer as any other; what makes them slippy is the ground bit
// the step takes away afterwards.
void ProgramMaster::slide_response_slippy(Entity *body, float t, CollisionMesh::Face *face, float skin)
{
   slide_response(body, t, face, skin);
}

void ProgramMaster::bounce_response(Entity *body, float t, CollisionMesh::Face *face, float skin, float factor)
{
   body->position += body->velocity * t;
   body->position += face->normal * skin;
   body->velocity = reflect(body->velocity, face->normal);
   body->velocity *= factor;
}

void ProgramMaster::bounce_response_damped(Entity *body, float t, CollisionMesh::Face *face, float skin)
{
   bounce_response(body, t, face, skin, 0.95f);
}

void ProgramMaster::bounce_response_soft(Entity *body, float t, CollisionMesh::Face *face, float skin)
{
   bounce_response(body, t, face, skin, 0.4f);
}

void ProgramMaster::bounce_response_elastic(Entity *body, float t, CollisionMesh::Face *face, float skin)
{
   bounce_response(body, t, face, skin, 1.0f);
}

void ProgramMaster::bounce_response_damped2(Entity *body, float t, CollisionMesh::Face *face, float skin)
{
   bounce_response(body, t, face, skin, 0.95f);
}

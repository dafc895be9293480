// One moving ray swept against every face of a floor mesh, as the physics
// step does on each pass.
#include <allegro5/allegro.h>
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

#include "collision_mesh.h"
#include "model.h"
#include "useful.h"

// A floor of 100 columns of square cells, two triangles each, at y = 0.
static Model *build_floor(int triangles)
{
   Model *model = new Model();
   const int columns = 100, rows = triangles / (2 * columns);
   ALLEGRO_COLOR white = al_map_rgba_f(1, 1, 1, 1);
   for (int r = 0; r <= rows; r++)
      for (int c = 0; c <= columns; c++)
         model->vertexes.push_back(build_vertex((float)c, 0, (float)r, white, 0, 0));
   model->objects.push_back(Model::Object(model));
   Model::Object &floor = model->objects.back();
   for (int r = 0; r < rows; r++)
      for (int c = 0; c < columns; c++)
      {
         int a = r * (columns + 1) + c, b = a + 1, d = a + columns + 1, e = d + 1;
         floor.face_index_lists.push_back({a, b, e});
         floor.face_index_lists.push_back({a, e, d});
         floor.normal_index_lists.push_back({-1, -1, -1});
         floor.normal_index_lists.push_back({-1, -1, -1});
         floor.uv_index_lists.push_back({-1, -1, -1});
         floor.uv_index_lists.push_back({-1, -1, -1});
      }
   return model;
}

static void BM_SweepRayAgainstMesh(benchmark::State &state)
{
   Model *model = build_floor((int)state.range(0));
   // The mesh announces itself; keep that out of the report.
   std::streambuf *out = std::cout.rdbuf();
   std::ostringstream quiet;
   std::cout.rdbuf(quiet.rdbuf());
   CollisionMesh mesh(model);
   std::cout.rdbuf(out);

   // A body falling onto the floor while it drifts across it.
   vec3d position(0.3f, 0.5f, 0.3f), velocity(0.05f, -0.6f, 0.03f);
   int hits = 0;
   for (auto _ : state)
   {
      ray3d ray(position, velocity);
      float best_t = 1;
      for (const CollisionMesh::Face &face : mesh.faces)
      {
         ray_hit hit;
         if (face.intersect(ray, hit) && hit.t >= 0 && hit.t <= 1 && hit.t < best_t)
         {
            best_t = hit.t;
            hits++;
         }
      }
      benchmark::DoNotOptimize(best_t);
      position.x += velocity.x;
      position.z += velocity.z;
      if (position.x > 99) position.x = 0.3f;
      if (position.z > 49) position.z = 0.3f;
   }
   state.SetItemsProcessed(state.iterations() * (int64_t)mesh.faces.size());
   state.counters["hits"] = hits;
   delete model;
}
BENCHMARK(BM_SweepRayAgainstMesh)->Arg(10000)->Arg(100000);

#include <benchmark/benchmark.h>

#include <allegro5/allegro.h>
#include <malloc.h>
#include <tiny_obj_loader.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model.h"
#include "model_bin.h"
#include "palette.h"

namespace
{
// Silences the loader's and the cache's report lines while measuring.
struct QuietStdout
{
   std::streambuf *saved;
   std::ostringstream sink;
   QuietStdout() : saved(std::cout.rdbuf(sink.rdbuf())) {}
   ~QuietStdout() { std::cout.rdbuf(saved); }
};

// A grid of side x side quads, two triangles each, with texture
// coordinates and normals; returns the file's path and size.
std::string write_grid(int side, long &bytes)
{
   std::string path = std::string(P_tmpdir) + "/quarnish_bench_grid_" + std::to_string(side) + ".obj";
   std::ofstream out(path);
   out << "o grid\n";
   for (int z = 0; z <= side; z++)
      for (int x = 0; x <= side; x++) out << "v " << x * 0.5f << " " << (x * z % 7) * 0.1f << " " << z * 0.5f << "\n";
   for (int z = 0; z <= side; z++)
      for (int x = 0; x <= side; x++) out << "vt " << float(x) / side << " " << float(z) / side << "\n";
   out << "vn 0 1 0\n";
   for (int z = 0; z < side; z++)
      for (int x = 0; x < side; x++)
      {
         int a = z * (side + 1) + x + 1, b = a + 1, c = a + side + 1, d = c + 1;
         out << "f " << a << "/" << a << "/1 " << b << "/" << b << "/1 " << d << "/" << d << "/1\n";
         out << "f " << a << "/" << a << "/1 " << d << "/" << d << "/1 " << c << "/" << c << "/1\n";
      }
   bytes = (long)out.tellp();
   return path;
}

void load_large_model(benchmark::State &state)
{
   long bytes = 0;
   std::string path = write_grid((int)state.range(0), bytes);
   Model model;
   for (auto _ : state)
   {
      QuietStdout quiet;
      benchmark::DoNotOptimize(model.load(path, color::white));
   }
   state.counters["triangles"] = (double)model.objects[0].get_num_faces();
   state.SetBytesProcessed(state.iterations() * bytes);
   std::remove(path.c_str());
}
// 224 x 224 x 2 is just over 100,000 triangles; the others show the growth.
BENCHMARK(load_large_model)->Arg(112)->Arg(224)->Arg(448)->Unit(benchmark::kMillisecond);

// One file of 204,800 triangles in four objects, v/vt/vn corners, written
// once for the whole run and loaded by both parsers.
class ComparisonFile
{
public:
   static const int objects = 4, side = 160;
   std::string path;
   long bytes = 0;

   ComparisonFile()
   {
      path = std::string(P_tmpdir) + "/quarnish_bench_compare_" + std::to_string(getpid()) + ".obj";
      std::FILE *out = std::fopen(path.c_str(), "w");
      if (!out) return;
      int first_vertex = 1, first_normal = 1;
      for (int o = 0; o < objects; o++)
      {
         std::fprintf(out, "o part_%d\n", o);
         for (int z = 0; z <= side; z++)
            for (int x = 0; x <= side; x++)
               std::fprintf(out, "v %.6f %.6f %.6f\n", x * 0.37 - 30 + o * 61.5, ((x * 7 + z * 3) % 11) * 0.173 - 0.9,
                            z * -0.41 + 12.25);
         for (int z = 0; z <= side; z++)
            for (int x = 0; x <= side; x++) std::fprintf(out, "vt %.6f %.6f\n", double(x) / side, 1 - double(z) / side);
         // One normal per row, so the three pools are indexed differently.
         for (int z = 0; z <= side; z++) std::fprintf(out, "vn %.4f %.4f %.4f\n", 0.0, 0.9987, (z % 5) * 0.01 - 0.02);
         for (int z = 0; z < side; z++)
            for (int x = 0; x < side; x++)
            {
               int a = first_vertex + z * (side + 1) + x, b = a + 1, c = a + side + 1, d = c + 1;
               int n = first_normal + z;
               std::fprintf(out, "f %d/%d/%d %d/%d/%d %d/%d/%d\n", a, a, n, b, b, n, d, d, n + 1);
               std::fprintf(out, "f %d/%d/%d %d/%d/%d %d/%d/%d\n", a, a, n, d, d, n + 1, c, c, n + 1);
            }
         first_vertex += (side + 1) * (side + 1);
         first_normal += side + 1;
      }
      bytes = std::ftell(out);
      std::fclose(out);
   }
   ~ComparisonFile() { std::remove(path.c_str()); }
};

const ComparisonFile &comparison_file()
{
   static ComparisonFile file;
   return file;
}

// One load by each parser, behind the same face.
struct OurLoad
{
   Model model;

   bool load(const std::string &path)
   {
      QuietStdout quiet;
      return model.load(path, color::white);
   }
   size_t faces() const
   {
      size_t faces = 0;
      for (auto &object : model.objects) faces += object.face_index_lists.size();
      return faces;
   }
};

struct TinyObjLoad
{
   tinyobj::attrib_t attrib;
   std::vector<tinyobj::shape_t> shapes;
   std::vector<tinyobj::material_t> materials;
   std::string warn, err;

   bool load(const std::string &path)
   {
      return tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, path.c_str(), nullptr, false);
   }
   size_t faces() const
   {
      size_t faces = 0;
      for (auto &shape : shapes) faces += shape.mesh.num_face_vertices.size();
      return faces;
   }
};

bool pool_differs(const std::vector<float> &theirs, size_t count, int width, const float *ours, size_t stride)
{
   if (theirs.size() != count * width) return true;
   for (size_t i = 0; i < count; i++)
      for (int k = 0; k < width; k++)
         if (theirs[i * width + k] != ours[i * stride + k]) return true;
   return false;
}

// Empty when both parsers read the same pools, objects and corner indices.
std::string difference(const Model &model, const TinyObjLoad &tiny)
{
   static_assert(sizeof(vec3d) == 3 * sizeof(float) && sizeof(vec2d) == 2 * sizeof(float), "packed vectors");
   if (pool_differs(tiny.attrib.vertices, model.vertexes.size(), 3, reinterpret_cast<const float *>(model.vertexes.data()),
                    sizeof(ALLEGRO_VERTEX) / sizeof(float)))
      return "vertex pools differ";
   if (pool_differs(tiny.attrib.texcoords, model.uvs.size(), 2, reinterpret_cast<const float *>(model.uvs.data()), 2))
      return "uv pools differ";
   if (pool_differs(tiny.attrib.normals, model.normals.size(), 3, reinterpret_cast<const float *>(model.normals.data()), 3))
      return "normal pools differ";
   if (tiny.shapes.size() != model.objects.size()) return "object counts differ";
   for (size_t o = 0; o < model.objects.size(); o++)
   {
      const Model::Object &object = model.objects[o];
      const tinyobj::mesh_t &mesh = tiny.shapes[o].mesh;
      if (tiny.shapes[o].name != object.name) return "object names differ";
      if (mesh.num_face_vertices.size() != object.face_index_lists.size()) return "face counts differ in " + object.name;
      size_t next = 0;
      for (size_t f = 0; f < object.face_index_lists.size(); f++)
         for (size_t c = 0; c < object.face_index_lists[f].size(); c++, next++)
         {
            const tinyobj::index_t &index = mesh.indices.at(next);
            if (index.vertex_index != object.face_index_lists[f][c] || index.texcoord_index != object.uv_index_lists[f][c] ||
                index.normal_index != object.normal_index_lists[f][c])
               return "corner indices differ in " + object.name;
         }
      if (next != mesh.indices.size()) return "corner counts differ in " + object.name;
   }
   return "";
}

// Checked once: the times mean nothing unless both read the file alike.
const std::string &loaders_disagree()
{
   static const std::string result = [] {
      OurLoad ours;
      TinyObjLoad tiny;
      if (!ours.load(comparison_file().path) || !tiny.load(comparison_file().path)) return std::string("a loader failed");
      return difference(ours.model, tiny);
   }();
   return result;
}

// While it lives, memory given back stays with the process instead of
// going back to the system.
struct KeepFreedMemory
{
   bool keep;
   explicit KeepFreedMemory(bool keep) : keep(keep)
   {
      if (!keep) return;
      mallopt(M_MMAP_THRESHOLD, 32 << 20);
      mallopt(M_TRIM_THRESHOLD, 1 << 30);
   }
   ~KeepFreedMemory()
   {
      if (!keep) return;
      mallopt(M_MMAP_THRESHOLD, 128 << 10);
      mallopt(M_TRIM_THRESHOLD, 128 << 10);
      malloc_trim(0);
   }
};

const int compared_loads = 8;

// fresh_memory:0 frees each copy, untimed, into an allocator told to keep
// what it gets back: both parsers fill memory the process already owns, and
// the parsing itself is timed.
// fresh_memory:1 keeps every copy until the iterations end, so each result
// lands in pages the process never touched, as the game's one load of a
// model does. Page faults then weigh as much as the parsing: the model's
// per-face lists take about 38 MB for this file, the reference's flat
// arrays about a third of that, and the reference's scratch memory, freed
// within each load, is reused by the next one.
template <class Load>
void load_compared_file(benchmark::State &state)
{
   const ComparisonFile &file = comparison_file();
   if (!loaders_disagree().empty())
   {
      state.SkipWithError(loaders_disagree().c_str());
      return;
   }
   bool fresh = state.range(0) != 0;
   KeepFreedMemory keep(!fresh);
   std::vector<std::unique_ptr<Load>> kept;
   kept.reserve(compared_loads);
   size_t faces = 0;
   for (auto _ : state)
   {
      std::unique_ptr<Load> loaded(new Load());
      if (!loaded->load(file.path)) state.SkipWithError("the load failed");
      state.PauseTiming();
      faces = loaded->faces();
      if (fresh) kept.push_back(std::move(loaded));
      loaded.reset();
      state.ResumeTiming();
   }
   state.counters["triangles"] = (double)faces;
   state.SetBytesProcessed(state.iterations() * file.bytes);
}
BENCHMARK_TEMPLATE(load_compared_file, OurLoad)
   ->ArgName("fresh_memory")
   ->Arg(0)
   ->Arg(1)
   ->Iterations(compared_loads)
   ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(load_compared_file, TinyObjLoad)
   ->ArgName("fresh_memory")
   ->Arg(0)
   ->Arg(1)
   ->Iterations(compared_loads)
   ->Unit(benchmark::kMillisecond);

// A model cache whose items are made without touching the disk.
class InMemoryModelBin : public ModelBin
{
public:
   using ModelBin::ModelBin;
   Model *load_data(std::string full_path) override { return new Model(); }
};

void cache_lookups(benchmark::State &state)
{
   al_install_system(ALLEGRO_VERSION_INT, nullptr);
   InMemoryModelBin bin("data/models");
   std::vector<std::string> identifiers;
   for (int i = 0; i < 1000; i++) identifiers.push_back("model-" + std::to_string(i * 7919 % 1000) + ".obj");
   {
      QuietStdout quiet;
      for (auto &id : identifiers) bin[id];
   }
   size_t i = 0;
   for (auto _ : state)
   {
      benchmark::DoNotOptimize(bin[identifiers[i]]);
      i = (i + 1) % identifiers.size();
   }
   state.SetItemsProcessed(state.iterations());
}
BENCHMARK(cache_lookups);
} // namespace

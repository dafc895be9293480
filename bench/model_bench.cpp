#include <benchmark/benchmark.h>

#include <allegro5/allegro.h>

#include <cstdio>
#include <fstream>
#include <iostream>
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

#pragma once

#include <string>
#include <vector>

// A colour with straight (not premultiplied) alpha, components 0..1.
struct rgba
{
   float r, g, b, a;
};

rgba mix(rgba a, rgba b, float t);
rgba shade(rgba c, float factor); // scales r, g and b, keeps alpha
rgba hex(unsigned rgb, float alpha = 1.0f);

// A picture held as floats and saved through Allegro's image add-on, which
// picks the file format by the extension (".png" keeps the alpha).
class Canvas
{
public:
   int width, height;
   std::vector<rgba> pixels;

   Canvas(int width, int height, rgba fill);

   rgba &at(int x, int y); // wraps around, so drawing near an edge tiles
   // Lays c over the pixel with the given coverage (0..1).
   void blend(int x, int y, rgba c, float coverage);
   // Calls paint(u, v) for every pixel centre, u and v in 0..1.
   template <typename F> void fill(F paint)
   {
      for (int y = 0; y < height; y++)
         for (int x = 0; x < width; x++)
            at(x, y) = paint((x + 0.5f) / width, (y + 0.5f) / height);
   }

   bool save(const std::string &path) const;
};

// Periodic value noise on the unit square: `period` lattice cells across,
// so the result tiles. Smooth, in 0..1.
float tile_noise(float u, float v, int period, unsigned seed);
// Several octaves of tile_noise, each twice as fine and half as strong.
float tile_fbm(float u, float v, int period, int octaves, unsigned seed);
// A fixed pseudo-random number in 0..1 for an integer cell.
float cell_random(int x, int y, unsigned seed);
float smoothstep(float edge0, float edge1, float x);
float clamp01(float x);

/*
 * Paints ground, wall and creature textures from noise, sines and cell-random values, one function
 * per picture, and saves them into the given folder. Most painters hand Canvas::fill a function of
 * a pixel's u and v that mixes two colours and shades the result; scales writes each pixel itself.
 * write_surface_textures saves every picture in turn, ANDing the results, so one failed save does
 * not stop the rest but makes the call return false.
 */
#include "surface_textures.h"

#include <cmath>

#include "canvas.h"

static const float pi = 3.14159265f;

static Canvas sand()
{
   Canvas c(256, 256, hex(0xd8bd85));
   c.fill([](float u, float v) {
      float broad = tile_fbm(u, v, 4, 4, 11);
      // Ripples the wind left, bent a little by the noise.
      float ripple = std::sin(2 * pi * (6 * v + u + 0.8f * tile_noise(u, v, 3, 12)));
      float grain = cell_random((int)(u * 256), (int)(v * 256), 13);
      rgba base = mix(hex(0xc9a86b), hex(0xe8d3a2), broad);
      float light = 0.92f + 0.1f * ripple + 0.12f * (grain - 0.5f);
      if (grain > 0.985f) light *= 0.7f; // the odd dark grain
      return shade(base, light);
   });
   return c;
}

static Canvas grass(int size, unsigned seed, unsigned dark, unsigned light)
{
   Canvas c(size, size, hex(dark));
   c.fill([&](float u, float v) {
      float clumps = tile_fbm(u, v, 4, 3, seed);
      // Blades: fine streaks, stretched along v.
      float blades = tile_noise(u, v, size / 4, seed + 7);
      // Scaling v by 0.25 makes each streak four times longer along v than across u.
      float streak = tile_noise(u, v * 0.25f, size / 2, seed + 9);
      float t = clamp01(0.35f * clumps + 0.45f * blades + 0.35f * streak);
      rgba col = mix(hex(dark), hex(light), t);
      float speck = cell_random((int)(u * size), (int)(v * size), seed + 3);
      if (speck > 0.97f) col = mix(col, hex(0xd8e07a), 0.5f);
      return shade(col, 0.8f + 0.35f * clumps);
   });
   return c;
}

static Canvas bark()
{
   Canvas c(256, 256, hex(0x6b4a2b));
   c.fill([](float u, float v) {
      // Ridges run along v; the noise in v makes them wander and break.
      float wander = 0.06f * tile_noise(u, v, 4, 21);
      // Twelve whole periods across u, so the ridges meet at the side edges; the wander only
      // shifts them.
      float ridge = 0.5f + 0.5f * std::sin(2 * pi * (12 * (u + wander)));
      float cracks = tile_noise(u, v * 0.3f, 24, 22);
      float detail = tile_fbm(u, v, 16, 3, 23);
      float depth = ridge * (0.55f + 0.45f * cracks);
      rgba col = mix(hex(0x3a2614), hex(0x9a7045), depth);
      return shade(col, 0.75f + 0.45f * detail);
   });
   return c;
}

static Canvas water()
{
   Canvas c(128, 128, hex(0x2a6cc4));
   c.fill([](float u, float v) {
      float swell = tile_fbm(u, v, 4, 3, 31);
      // Caustic lines: where two wavy fields cross zero.
      float a = std::sin(2 * pi * (3 * u + 1.5f * tile_noise(u, v, 4, 32)));
      float b = std::sin(2 * pi * (3 * v + 1.5f * tile_noise(u, v, 4, 33)));
      // 1 - |a b| is 1 wherever either wave crosses zero, and the eighth power narrows that to
      // thin lines: |a b| = 0.1 gives about 0.43, 0.3 only about 0.06.
      float caustic = std::pow(1 - std::fabs(a * b), 8.0f);
      rgba col = mix(hex(0x1b4f9c), hex(0x4f9be8), swell);
      col = mix(col, hex(0xc8eaff), 0.55f * caustic);
      return col;
   });
   return c;
}

static Canvas pool_tiles()
{
   Canvas c(256, 256, hex(0xe8f4f4));
   const int tiles = 4;
   c.fill([&](float u, float v) {
      float tu = u * tiles, tv = v * tiles;
      int cx = (int)tu, cy = (int)tv;
      float fx = tu - cx, fy = tv - cy;
      // Distance to the nearest tile border, in tile widths; each of the 4 tiles is 64 pixels, so
      // the 0.035 grout band is about 2 pixels on each side of a joint.
      float edge = std::fmin(std::fmin(fx, 1 - fx), std::fmin(fy, 1 - fy));
      float hue = cell_random(cx, cy, 41);
      rgba tile = mix(hex(0x9fd8dc), hex(0xd9f2f0), hue);
      // Bevel: lit from the upper left, shaded to the lower right.
      float bevel = 1.0f + 0.18f * smoothstep(0.1f, 0.0f, fx) + 0.18f * smoothstep(0.1f, 0.0f, fy) -
                    0.18f * smoothstep(0.9f, 1.0f, fx) - 0.18f * smoothstep(0.9f, 1.0f, fy);
      float glaze = 0.94f + 0.08f * tile_noise(u, v, 16, 42);
      if (edge < 0.035f) return hex(0x6f8488); // grout
      return shade(tile, bevel * glaze);
   });
   return c;
}

static Canvas scales()
{
   // Rows of round scales, each row lying over the one above it. Worked out
   // per pixel over unwrapped rows, so the overlap is the same across the
   // picture's edges and it tiles.
   const int size = 256, columns = 8, rows = 16;
   // Cells are 32 by 16 pixels, and a radius of 0.62 of the column step (about 19.8 pixels) makes
   // neighbouring scales in a row overlap.
   const float step_x = (float)size / columns, step_y = (float)size / rows, radius = step_x * 0.62f;
   Canvas c(size, size, hex(0x2f5a2a));
   for (int y = 0; y < size; y++)
      for (int x = 0; x < size; x++)
      {
         float px = x + 0.5f, py = y + 0.5f;
         int row_here = (int)std::floor(py / step_y);
         // Lower rows are tried first and the first covering scale wins, so each row hides the
         // lower part of the row above; two rows either way covers every row whose scales can
         // reach the pixel.
         for (int row = row_here + 2; row >= row_here - 2; row--)
         {
            // The double modulo keeps the parity non-negative for row -1, so every odd row,
            // negative or not, sits half a column over.
            float cy = row * step_y, shift = (((row % 2) + 2) % 2) * 0.5f;
            // Rounds to the nearest centre in this row: at px = 40.5 in an odd row, 1.27 - 0.5 +
            // 0.5 floors to column 1, centred at 48.
            int column = (int)std::floor(px / step_x - shift + 0.5f);
            float cx = (column + shift) * step_x;
            float dx = px - cx, dy = py - cy;
            float d = std::sqrt(dx * dx + dy * dy) / radius;
            if (d > 1) continue;
            // Colours come from wrapped indices, so rows -1 and 16 beyond the edges match rows 15
            // and 0 and the picture tiles.
            int wrapped_row = ((row % rows) + rows) % rows, wrapped_column = ((column % columns) + columns) % columns;
            rgba base = mix(hex(0x4e8a3a), hex(0x8fb85a), cell_random(wrapped_column, wrapped_row, 51));
            // Bright near the top of each scale, dark at its rim.
            rgba col = d > 0.88f ? shade(base, 0.45f) : shade(base, 1.15f - 0.55f * d * d - 0.25f * (dy / radius));
            c.at(x, y) = col;
            // Stops at the first covering scale; a pixel covered by none keeps the background
            // colour.
            break;
         }
      }
   return c;
}

static Canvas trees()
{
   // Used once over a wall's height: dark canopy at the top, trunks in the
   // middle, undergrowth at the bottom. Tiles sideways.
   Canvas c(256, 256, hex(0x10260f));
   c.fill([](float u, float v) {
      float canopy = tile_fbm(u, v, 8, 4, 61);
      rgba sky_gap = hex(0x24452a);
      rgba leaves = mix(hex(0x163d16), hex(0x4c8a34), canopy);
      float canopy_line = 0.45f + 0.12f * tile_noise(u, 0, 6, 62);
      rgba col = v < canopy_line ? leaves : mix(sky_gap, hex(0x0c1d0c), (v - canopy_line) * 1.5f);
      // Trunks, a fixed number across so the picture tiles.
      const int trunks = 5;
      for (int i = 0; i < trunks; i++)
      {
         float x = (i + 0.3f * cell_random(i, 0, 63)) / trunks;
         float width = 0.025f + 0.02f * cell_random(i, 1, 63);
         float du = std::fabs(u - x);
         // Distance around the wrap, so a trunk near u = 1 continues at u = 0.
         du = std::fmin(du, 1 - du);
         float top = 0.15f + 0.25f * cell_random(i, 2, 63);
         if (du < width && v > top)
         {
            float round = du / width;
            rgba trunk = mix(hex(0x5a3d24), hex(0x2a1a0e), round);
            trunk = shade(trunk, 0.85f + 0.3f * tile_noise(u, v, 32, 64));
            col = mix(col, trunk, smoothstep(top, top + 0.05f, v));
         }
      }
      float undergrowth = 0.78f + 0.1f * tile_noise(u, 0, 12, 65);
      if (v > undergrowth) col = mix(hex(0x2d5e22), hex(0x6a9e3a), tile_fbm(u, v, 16, 3, 66));
      return col;
   });
   return c;
}

// Irregular slabs: the nearest of a few jittered points decides the slab, the
// gap to the second nearest draws the joints.
static Canvas flagstones(int size, unsigned seed, unsigned dark, unsigned light)
{
   Canvas c(size, size, hex(dark));
   const int cells = 4;
   c.fill([&](float u, float v) {
      float best = 9, second = 9;
      int best_cell = 0;
      // Points in the ring of cells just outside the picture are wrapped copies of those inside,
      // shifted by whole cells, so slabs continue across the edges.
      for (int j = -1; j <= cells; j++)
         for (int i = -1; i <= cells; i++)
         {
            int wi = (i + cells) % cells, wj = (j + cells) % cells;
            float px = (i + 0.2f + 0.6f * cell_random(wi, wj, seed)) / cells;
            float py = (j + 0.2f + 0.6f * cell_random(wi, wj, seed + 1)) / cells;
            float d = std::hypot(u - px, v - py);
            if (d < best)
            {
               second = best;
               best = d;
               // The wrapped index gives both halves of an edge-crossing slab the same colour.
               best_cell = wj * cells + wi;
            }
            else if (d < second)
               second = d;
         }
      // Near the boundary between two slabs the two distances are nearly equal, so a small
      // difference marks the joint.
      float joint = second - best;
      rgba col = mix(hex(dark), hex(light), 0.3f + 0.5f * cell_random(best_cell, 0, seed + 2));
      col = shade(col, 0.8f + 0.35f * tile_fbm(u, v, 8, 3, seed + 3));
      if (joint < 0.012f) col = shade(hex(dark), 0.5f);
      return col;
   });
   return c;
}

static Canvas bricks()
{
   Canvas c(128, 128, hex(0x4a3050));
   const int rows = 8, columns = 4;
   c.fill([&](float u, float v) {
      int row = (int)(v * rows);
      float bu = u * columns + (row % 2) * 0.5f;
      int column = (int)bu;
      float fx = bu - column, fy = v * rows - row;
      // The modulo wraps the half-brick past the right edge of odd rows: at u = 0.95 in row 1, bu
      // = 4.3 and column 4 takes column 0's colour, matching the brick at u = 0.
      rgba brick = mix(hex(0x7d4f7a), hex(0xa8739c), cell_random(column % columns, row, 71));
      float light = 0.85f + 0.25f * tile_noise(u, v, 16, 72) + 0.15f * (0.5f - fy);
      // A brick is 32 by 16 pixels, so both mortar lines are about 1.3 pixels wide.
      if (fx < 0.04f || fy < 0.08f) return hex(0x2e2233);
      return shade(brick, light);
   });
   return c;
}

static Canvas fan_swirl()
{
   Canvas c(128, 128, hex(0x102040));
   c.fill([](float u, float v) {
      // Glowing bands that tile: a travelling wave across both directions.
      float band = 0.5f + 0.5f * std::sin(2 * pi * (2 * u + 3 * v + 0.6f * tile_noise(u, v, 4, 81)));
      float glow = std::pow(band, 6.0f);
      rgba col = mix(hex(0x1a3470), hex(0x25b8d8), band * 0.7f);
      return mix(col, hex(0xe8fbff), glow * 0.8f);
   });
   return c;
}

static Canvas chitin(unsigned dark, unsigned light, unsigned seed)
{
   // Light enough that the ants' tint colours show through.
   Canvas c(64, 64, hex(light));
   c.fill([&](float u, float v) {
      float segment = 0.5f + 0.5f * std::cos(2 * pi * 4 * v);
      // Peaks where u is 0 or 1, so the highlight runs down the seam where the picture wraps.
      float gloss = std::pow(0.5f + 0.5f * std::cos(2 * pi * u), 4.0f);
      rgba col = mix(hex(dark), hex(light), 0.4f + 0.4f * segment);
      col = mix(col, hex(0xffffff), 0.35f * gloss * segment);
      return shade(col, 0.9f + 0.2f * tile_noise(u, v, 8, seed));
   });
   return c;
}

bool write_surface_textures(const std::string &folder)
{
   bool ok = true;
   ok &= sand().save(folder + "/sand-01.jpg");
   ok &= grass(128, 91, 0x24561c, 0x78b043).save(folder + "/grass128.jpg");
   ok &= grass(256, 92, 0x2f5d1e, 0x8cbf4c).save(folder + "/Grass_texture_sketchup_warehouse_type069_0.jpg");
   ok &= bark().save(folder + "/bark.jpg");
   ok &= water().save(folder + "/water2.png");
   ok &= pool_tiles().save(folder + "/water_room-05.jpg");
   ok &= scales().save(folder + "/scaly.jpg");
   ok &= trees().save(folder + "/trees.png");
   ok &= flagstones(128, 101, 0x55585c, 0xb0aca4).save(folder + "/now_with_stone_thing-01.png");
   ok &= bricks().save(folder + "/new_tex.jpg");
   ok &= fan_swirl().save(folder + "/cool_yea_fan_sure.png");
   ok &= chitin(0x707070, 0xe0e0e0, 111).save(folder + "/an_grey.png");
   ok &= chitin(0x4a1c0c, 0xb0582a, 112).save(folder + "/ant-03.png");
   return ok;
}

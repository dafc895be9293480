/*
 * Paints the game's picture bitmaps from code. Each painter is a function of u and v in 0..1, with
 * v growing downward, that returns a straight-alpha colour. Shapes are built from distance tests
 * and implicit curves, and later tests in a painter overwrite earlier ones. supersampled averages
 * 16 samples per pixel into a Canvas. write_picture_textures saves each picture under the file
 * name the game loads.
 */
#include "picture_textures.h"

#include <cmath>
#include <functional>

#include "canvas.h"

static const float pi = 3.14159265f;

// Paints with 4x4 samples per pixel, so the outlines are smooth.
static Canvas supersampled(int size, const std::function<rgba(float, float)> &paint)
{
   Canvas c(size, size, {0, 0, 0, 0});
   for (int y = 0; y < size; y++)
      for (int x = 0; x < size; x++)
      {
         float r = 0, g = 0, b = 0, a = 0;
         for (int sy = 0; sy < 4; sy++)
            for (int sx = 0; sx < 4; sx++)
            {
               // Samples sit at quarter-pixel centres, offsets 0.125, 0.375, 0.625 and 0.875
               // within the pixel.
               rgba s = paint((x + (sx + 0.5f) / 4) / size, (y + (sy + 0.5f) / 4) / size);
               // Colour is weighted by alpha so clear samples do not pull edges toward black: 4
               // opaque red samples out of 16 give pure red with alpha 4/16 = 0.25.
               r += s.r * s.a;
               g += s.g * s.a;
               b += s.b * s.a;
               a += s.a;
            }
         // With every sample clear there is no colour to average, so the pixel is left transparent
         // black.
         if (a > 0)
            c.at(x, y) = {r / a, g / a, b / a, a / 16};
         else
            c.at(x, y) = {0, 0, 0, 0};
      }
   return c;
}

static float segment_distance(float px, float py, float ax, float ay, float bx, float by)
{
   float dx = bx - ax, dy = by - ay;
   // t projects the point onto the line, and clamping it to 0..1 measures to the nearest endpoint
   // beyond the segment's ends.
   float t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
   t = clamp01(t);
   return std::hypot(px - (ax + dx * t), py - (ay + dy * t));
}

static const rgba clear = {0, 0, 0, 0};

static Canvas door()
{
   // Upper three quarters: the door; lowest quarter: stone for the
   // threshold and the frame.
   return supersampled(256, [](float u, float v) {
      if (v > 0.75f)
      {
         // v * 16 runs from 12 to 16 over this quarter, giving four brick rows; odd rows shift by
         // half a brick, and four bricks span the width.
         float bu = u * 4 + ((int)(v * 16) % 2) * 0.5f;
         float fx = bu - std::floor(bu), fy = v * 16 - std::floor(v * 16);
         rgba stone = mix(hex(0x6d6a66), hex(0x9c978e), tile_noise(u, v, 8, 201));
         // Thin strips at the left and top of each brick become mortar.
         if (fx < 0.04f || fy < 0.1f) stone = hex(0x3b3936);
         return stone;
      }
      // Rescales the upper 0..0.75 to 0..1, so the door's features are placed in door coordinates.
      // Five planks span the width.
      float dv = v / 0.75f;
      float plank = u * 5;
      float fx = plank - std::floor(plank);
      // The grain is a sine across the plank, bent by noise so that its lines waver.
      rgba wood = mix(hex(0x6e4323), hex(0xa8703c), 0.5f + 0.5f * std::sin(2 * pi * (fx * 2 + 3 * tile_noise(u, dv, 6, 202))));
      wood = shade(wood, 0.85f + 0.3f * tile_fbm(u, dv, 8, 3, 203));
      if (fx < 0.03f || fx > 0.97f) wood = shade(wood, 0.45f);
      // Iron bands with rivets.
      for (float band : {0.18f, 0.78f})
         if (std::fabs(dv - band) < 0.035f)
         {
            // The band is brightest at its centre line: a factor of 1.1 there, falling to 0.89 at
            // its edge, 0.035 away.
            wood = shade(hex(0x3c3c42), 1.1f - 6 * std::fabs(dv - band));
            float rivet = std::fmod(u * 10, 1.0f);
            // Ten rivets across; scaling the vertical offset by 12 keeps them round within the
            // thin band.
            if (std::hypot(rivet - 0.5f, (dv - band) * 12) < 0.18f) wood = hex(0xb8b8c0);
         }
      // Ring handle.
      float ring = std::fabs(std::hypot(u - 0.78f, dv - 0.52f) - 0.05f);
      if (ring < 0.012f) wood = hex(0xd0b050);
      // Dark border, lighter inner edge.
      float edge = std::fmin(std::fmin(u, 1 - u), std::fmin(dv, 1 - dv));
      // Tested last, so the dark border paints over the bands and the handle.
      if (edge < 0.03f) wood = hex(0x2a1a10);
      return wood;
   });
}

static Canvas info_pod()
{
   // Upper half: the glowing screen; lower half: the metal of the stand.
   return supersampled(128, [](float u, float v) {
      if (v >= 0.5f)
      {
         float dv = (v - 0.5f) * 2;
         rgba metal = mix(hex(0x707884), hex(0xb4bcc8), tile_noise(u * 0.1f, dv, 32, 301));
         float stripe = std::fmod(u * 8 + dv * 2, 1.0f);
         // Adding dv to u * 8 slants the yellow and black stripes, which fill dv 0.7..0.9.
         if (dv > 0.7f && dv < 0.9f) metal = stripe < 0.5f ? hex(0xe8c020) : hex(0x202020);
         // fmod(u * 4) near 0.5 places four small bright rectangles at u 0.125, 0.375, 0.625 and
         // 0.875, at height dv 0.3.
         if (std::fabs(std::fmod(u * 4, 1.0f) - 0.5f) < 0.06f && std::fabs(dv - 0.3f) < 0.06f) metal = hex(0xe0e4ea);
         return metal;
      }
      float dv = v * 2;
      float edge = std::fmin(std::fmin(u, 1 - u), std::fmin(dv, 1 - dv));
      // Mixing by 1 - dv makes the screen lighter toward its top.
      rgba screen = mix(hex(0x0a1840), hex(0x183a80), 1 - dv);
      // Within 0.07 of the edge the colour fades from bright cyan at the border to the inner blue.
      if (edge < 0.07f) screen = mix(hex(0x60e0ff), hex(0x1a6aa0), edge / 0.07f);
      // The letter i: a dot and a bar.
      float dot = std::hypot(u - 0.5f, dv - 0.25f);
      float bar = segment_distance(u, dv, 0.5f, 0.45f, 0.5f, 0.8f);
      // A signed distance: negative inside the dot (radius 0.07) or the bar (half width 0.06). At
      // u 0.5, dv 0.6 the bar distance is 0, so glyph is -0.06 and the pixel is solid; 0..0.05
      // gives a glow.
      float glyph = std::fmin(dot - 0.07f, bar - 0.06f);
      if (glyph < 0) screen = hex(0xe8fbff);
      else if (glyph < 0.05f) screen = mix(hex(0x7fe8ff), screen, glyph / 0.05f);
      return screen;
   });
}

static Canvas coin()
{
   // The face of a large silver coin; outside it, the reeded edge.
   return supersampled(256, [](float u, float v) {
      float dx = u - 0.5f, dy = v - 0.5f;
      float r = std::hypot(dx, dy);
      float grain = 0.95f + 0.08f * tile_noise(u, v, 32, 401);
      // Everything beyond radius 0.48, the square's corners included, is opaque reeding with 48
      // ridges across the width.
      if (r > 0.48f)
      {
         float reed = 0.5f + 0.5f * std::sin(2 * pi * u * 48);
         return shade(mix(hex(0x8a8d92), hex(0xdfe2e6), reed), grain);
      }
      // 0.5 - dy runs from 1 at the top to 0 at the bottom, so the silver is lit from above.
      rgba silver = mix(hex(0xb8bcc2), hex(0xe6e9ec), 0.5f - dy);
      // The rim's shade falls from 1.1 at r 0.43 to 1.1 - 0.05 * 6 = 0.8 at r 0.48.
      if (r > 0.43f) return shade(hex(0xd8dbdf), 1.1f - (r - 0.43f) * 6); // rim
      if (std::fabs(r - 0.385f) < 0.012f) return shade(silver, 0.75f);
      // A ring of raised letters, as dots.
      float angle = std::atan2(dy, dx);
      // The circle is cut into 36 slots, and each is 55% filled. Keeping |angle| below 2.2 leaves
      // a gap on the left, where atan2 is near ±pi.
      float letter = std::fmod((angle + pi) / (2 * pi) * 36, 1.0f);
      if (r > 0.395f && r < 0.42f && letter < 0.55f && angle < 2.2f && angle > -2.2f) return shade(silver, 1.2f);
      // The profile: head, neck and a ribbon, embossed (lit upper left).
      float head = std::hypot((u - 0.52f) / 0.17f, (v - 0.42f) / 0.2f);
      float nose = std::hypot((u - 0.36f) / 0.05f, (v - 0.45f) / 0.04f);
      // The neck is a rectangle coded as 0 inside and 2 outside, so the same "below 1" test as the
      // ellipse distances applies.
      float neck = std::fabs(u - 0.54f) < 0.09f && v > 0.55f && v < 0.72f ? 0.0f : 2.0f;
      float inside = std::fmin(std::fmin(head, nose), neck);
      if (inside < 1)
      {
         // The relief drops with u and v, so the profile is brighter toward the upper left.
         float relief = 1.05f - 0.25f * (u - 0.45f) - 0.25f * (v - 0.4f);
         float hair = 0.5f + 0.5f * std::sin(30 * (u + v));
         // Hair ridges only on the upper right of the head, away from the nose on the left.
         if (head < 1 && u > 0.52f && v < 0.45f) relief *= 0.9f + 0.1f * hair;
         return shade(silver, relief * grain);
      }
      return shade(silver, 0.9f * grain);
   });
}

static bool inside_heart(float u, float v, float scale)
{
   // The classic heart curve, y up, about the picture's centre.
   float x = (u - 0.5f) / scale, y = -(v - 0.55f) / scale;
   float a = x * x + y * y - 1;
   // (x² + y² - 1)³ - x²y³ ≤ 0; v is flipped and centred at 0.55, so the point is at the bottom.
   return a * a * a - x * x * y * y * y <= 0;
}

static Canvas heart()
{
   return supersampled(64, [](float u, float v) {
      if (!inside_heart(u, v, 0.36f)) return clear;
      float highlight = std::hypot(u - 0.33f, v - 0.35f);
      rgba red = mix(hex(0xff5a6a), hex(0x9a0818), clamp01(std::hypot(u - 0.4f, v - 0.4f) * 2));
      // The ring between the 0.31 and 0.36 hearts is darkened as an outline.
      if (!inside_heart(u, v, 0.31f)) red = shade(red, 0.7f);
      // With the edges reversed, the blend is at its full 0.8 within 0.02 of (0.33, 0.35) and gone
      // beyond 0.1.
      return mix(red, hex(0xffffff), 0.8f * smoothstep(0.1f, 0.02f, highlight));
   });
}

static Canvas paper_clip()
{
   // The wire as a path of straight runs and half turns.
   struct Turn
   {
      float cx, cy, r;
      bool bottom;
   };
   // Each run is x0, y0, x1, y1. Each turn is a half circle: bottom keeps the half with v at or
   // below its centre visually (v ≥ cy), and the others keep the upper half.
   static const float runs[4][4] = {{0.42f, 0.34f, 0.42f, 0.70f}, {0.56f, 0.72f, 0.56f, 0.22f},
                                    {0.32f, 0.22f, 0.32f, 0.80f}, {0.66f, 0.80f, 0.66f, 0.28f}};
   static const Turn turns[3] = {{0.49f, 0.70f, 0.07f, true}, {0.44f, 0.22f, 0.12f, false},
                                 {0.49f, 0.80f, 0.17f, true}};
   return supersampled(128, [](float u, float v) {
      // 9 exceeds any distance in the unit square, so the first fmin replaces it.
      float d = 9;
      for (auto &r : runs) d = std::fmin(d, segment_distance(u, v, r[0], r[1], r[2], r[3]));
      for (auto &t : turns)
      {
         bool on_side = t.bottom ? v >= t.cy : v <= t.cy;
         if (on_side) d = std::fmin(d, std::fabs(std::hypot(u - t.cx, v - t.cy) - t.r));
      }
      const float wire = 0.024f;
      if (d > wire) return clear;
      // across goes from 0 on the wire's centre line to 1 at its edge; squaring it keeps the
      // centre bright and darkens the sides.
      float across = d / wire;
      return mix(hex(0xf4f6fa), hex(0x6a7080), across * across);
   });
}

static Canvas bottle_cap()
{
   return supersampled(128, [](float u, float v) {
      float dx = u - 0.5f, dy = v - 0.5f;
      float r = std::hypot(dx, dy), angle = std::atan2(dy, dx);
      // The crimped outline: radius 0.42 varying by ±0.03 with 21 teeth around.
      float crimp = 0.42f + 0.03f * std::cos(21 * angle);
      if (r > crimp) return clear;
      rgba red = hex(0xc8202a);
      // Between r 0.33 and the crimp is the skirt, shaded by the same 21-fold wave so the folds
      // show.
      if (r > 0.33f) return shade(red, 0.65f + 0.4f * (0.5f + 0.5f * std::cos(21 * angle)) - dy * 0.3f);
      rgba top = shade(red, 1.05f - dy * 0.5f);
      // A five-pointed star in the middle.
      float star_r = 0.16f * (0.55f + 0.45f * std::cos(5 * (angle + pi / 2)));
      if (r < star_r) top = hex(0xf8e8c0);
      if (std::fabs(r - 0.3f) < 0.01f) top = shade(red, 0.7f);
      float gloss = std::hypot(u - 0.38f, v - 0.34f);
      return mix(top, hex(0xffffff), 0.6f * smoothstep(0.09f, 0.0f, gloss));
   });
}

static Canvas doll_head()
{
   return supersampled(64, [](float u, float v) {
      // Ellipse distances below 1 are inside; the hair ellipse is larger and higher, and the face
      // is painted over it.
      float face = std::hypot((u - 0.5f) / 0.27f, (v - 0.58f) / 0.31f);
      float hair = std::hypot((u - 0.5f) / 0.37f, (v - 0.48f) / 0.38f);
      rgba col = clear;
      if (hair < 1) col = mix(hex(0xf2d060), hex(0xa07818), 0.5f + 0.5f * std::sin(60 * u) * (1 - hair));
      // Leaving out the face's upper outer part lets the hair frame the forehead.
      if (face < 1 && !(v < 0.42f && face > 0.55f))
      {
         col = mix(hex(0xffe4d0), hex(0xe8b898), face * face);
         for (float ex : {0.40f, 0.60f})
         {
            // Each eye is drawn in layers, each overwriting the last: blue iris, dark pupil, a
            // white glint offset up and left, then blush blended in below at v 0.68.
            float eye = std::hypot((u - ex) / 0.055f, (v - 0.58f) / 0.065f);
            if (eye < 1) col = hex(0x2a6ad8);
            if (eye < 0.45f) col = hex(0x101830);
            if (std::hypot(u - ex + 0.015f, v - 0.565f) < 0.015f) col = hex(0xffffff);
            if (std::hypot((u - ex) / 0.07f, (v - 0.68f) / 0.04f) < 1) col = mix(col, hex(0xff8a9a), 0.5f);
         }
         if (std::hypot((u - 0.5f) / 0.06f, (v - 0.78f) / 0.03f) < 1) col = hex(0xd02848);
      }
      return col;
   });
}

bool write_picture_textures(const std::string &folder)
{
   bool ok = true;
   // A 16 by 16 picture, white but fully transparent.
   ok &= Canvas(16, 16, {1, 1, 1, 0}).save(folder + "/nothing.png");
   // On bools, &= evaluates every save without short-circuiting, so one failure does not skip the
   // rest. The door and the pod are opaque throughout, so their .jpg files lose no alpha.
   ok &= door().save(folder + "/door_texture_256.jpg");
   ok &= info_pod().save(folder + "/infoppod3.jpg");
   ok &= coin().save(folder + "/quarter.png");
   ok &= heart().save(folder + "/heart_item-01tx.png");
   ok &= paper_clip().save(folder + "/paper_clip.png");
   ok &= bottle_cap().save(folder + "/bottle_cap.png");
   ok &= doll_head().save(folder + "/doll_head32.png");
   return ok;
}

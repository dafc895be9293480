#include "props.h"

#include <cmath>

static const float pi = 3.14159265f;

// A rectangle of the texture, in the model format's coordinates: the
// picture's top edge is at v = top, its bottom at v = bottom (below it).
struct UvRect
{
   float left, top, right, bottom;
};

// A quad a b c d (counter-clockwise from the front, a at the lower left)
// showing the whole rectangle r.
static void quad_rect(ObjMesh &m, v3 a, v3 b, v3 c, v3 d, UvRect r)
{
   m.quad(a, b, c, d, {r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top});
}

// An axis-aligned box whose front and back (the z faces) show `face` and
// whose other faces show `rest`.
static void box_mapped(ObjMesh &m, v3 lo, v3 hi, UvRect face, UvRect rest, bool top, bool bottom)
{
   quad_rect(m, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, face);
   quad_rect(m, {hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, face);
   quad_rect(m, {hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, rest);
   quad_rect(m, {lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}, rest);
   if (top) quad_rect(m, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}, rest);
   if (bottom) quad_rect(m, {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}, rest);
}

// Joins two rings of points (or a ring and a single point repeated) with
// faces; both rings run the same way round.
static void loft(ObjMesh &m, const std::vector<v3> &a, const std::vector<v3> &b, float tile)
{
   size_t n = a.size();
   for (size_t i = 0; i < n; i++)
   {
      size_t j = (i + 1) % n;
      bool a_point = a[i].x == a[j].x && a[i].y == a[j].y && a[i].z == a[j].z;
      bool b_point = b[i].x == b[j].x && b[i].y == b[j].y && b[i].z == b[j].z;
      if (a_point)
         m.triangle_world(a[i], b[i], b[j], tile);
      else if (b_point)
         m.triangle_world(a[i], b[i], a[j], tile);
      else
         m.quad_world(a[i], b[i], b[j], a[j], tile);
   }
}

// A six-sided prism about the y axis: each side shows `sides`, the top
// shows `top_rect` laid over it from above.
static void hex_prism(ObjMesh &m, float radius, float bottom, float top, UvRect sides, UvRect top_rect)
{
   v3 rim[6];
   for (int i = 0; i < 6; i++)
   {
      float a = 2 * pi * i / 6;
      rim[i] = {radius * std::cos(a), top, radius * std::sin(a)};
   }
   for (int i = 0; i < 6; i++)
   {
      v3 a = rim[i], b = rim[(i + 1) % 6];
      quad_rect(m, {b.x, bottom, b.z}, {a.x, bottom, a.z}, a, b, sides);
   }
   auto uv = [&](v3 p) {
      float s = 0.5f + p.x / radius * 0.5f, t = 0.5f + p.z / radius * 0.5f;
      return v2{top_rect.left + (top_rect.right - top_rect.left) * s,
                top_rect.top + (top_rect.bottom - top_rect.top) * t};
   };
   // Counter-clockwise from above.
   for (int i = 1; i < 5; i++) m.triangle(rim[0], rim[i + 1], rim[i], uv(rim[0]), uv(rim[i + 1]), uv(rim[i]));
}

ObjMesh make_hero()
{
   // A soft creature without its shell: a body that swells towards the
   // head, and two eye stalks.
   ObjMesh m;
   m.begin_object("body");
   struct Ring
   {
      float z, half_width, height, lift;
   };
   const Ring rings[] = {{-0.8f, 0, 0, 0.08f}, {-0.45f, 0.2f, 0.28f, 0}, {0.05f, 0.3f, 0.48f, 0},
                         {0.45f, 0.25f, 0.58f, 0.02f}, {0.72f, 0, 0, 0.34f}};
   std::vector<std::vector<v3>> sections;
   for (const Ring &r : rings)
   {
      float w = r.half_width, h = r.height, y = r.lift;
      // Flat belly, rounded back; counter-clockwise seen from behind.
      sections.push_back({{w, y, r.z}, {w * 1.05f, y + h * 0.5f, r.z}, {0, y + h, r.z},
                          {-w * 1.05f, y + h * 0.5f, r.z}, {-w, y, r.z}});
   }
   for (size_t i = 0; i + 1 < sections.size(); i++) loft(m, sections[i], sections[i + 1], 0.5f);
   for (float side : {-1.0f, 1.0f})
   {
      v3 base_a{side * 0.06f, 0.5f, 0.38f}, base_b{side * 0.16f, 0.5f, 0.42f}, base_c{side * 0.1f, 0.52f, 0.5f};
      v3 eye{side * 0.2f, 0.92f, 0.58f};
      m.triangle_world(base_a, base_b, eye, 0.5f);
      m.triangle_world(base_b, base_c, eye, 0.5f);
      m.triangle_world(base_c, base_a, eye, 0.5f);
      // The eye: a small diamond on top of the stalk.
      v3 top{eye.x, eye.y + 0.12f, eye.z}, front{eye.x, eye.y + 0.05f, eye.z + 0.08f};
      v3 left{eye.x - 0.06f, eye.y + 0.05f, eye.z}, right{eye.x + 0.06f, eye.y + 0.05f, eye.z};
      m.triangle_world(left, front, top, 0.5f);
      m.triangle_world(front, right, top, 0.5f);
      m.triangle_world(left, eye, front, 0.5f);
      m.triangle_world(front, eye, right, 0.5f);
   }
   return m;
}

ObjMesh make_back_picture()
{
   // Stands up on the hero's back, facing the camera behind it.
   ObjMesh m;
   m.begin_object("picture");
   quad_rect(m, {0.6f, 0.35f, -0.15f}, {-0.6f, 0.35f, -0.15f}, {-0.6f, 1.35f, -0.15f}, {0.6f, 1.35f, -0.15f},
             {0, 0, 1, -1});
   return m;
}

ObjMesh make_ant()
{
   ObjMesh m;
   m.begin_object("ant");
   // Abdomen: an eight-sided diamond behind the middle.
   v3 back{0, 0.28f, -0.55f}, front{0, 0.26f, 0.05f}, left{-0.18f, 0.26f, -0.25f}, right{0.18f, 0.26f, -0.25f};
   v3 top{0, 0.44f, -0.28f}, under{0, 0.12f, -0.25f};
   const float tile = 0.6f;
   m.triangle_world(front, right, top, tile);
   m.triangle_world(right, back, top, tile);
   m.triangle_world(back, left, top, tile);
   m.triangle_world(left, front, top, tile);
   m.triangle_world(right, front, under, tile);
   m.triangle_world(back, right, under, tile);
   m.triangle_world(left, back, under, tile);
   m.triangle_world(front, left, under, tile);
   // Head: a wedge pointing forward, its jaws at the tip.
   v3 jaw{0, 0.24f, 0.5f}, head_left{-0.13f, 0.2f, 0.12f}, head_right{0.13f, 0.2f, 0.12f}, crown{0, 0.4f, 0.15f};
   m.triangle_world(head_left, jaw, crown, tile);
   m.triangle_world(jaw, head_right, crown, tile);
   m.triangle_world(head_right, head_left, crown, tile);
   m.triangle_world(head_left, head_right, jaw, tile);
   // Legs: a fan on each side, from the waist to the ground.
   v3 waist{0, 0.24f, 0.02f};
   m.triangle_world({-0.48f, 0, 0.32f}, waist, {-0.48f, 0, -0.32f}, tile);
   m.triangle_world({0.48f, 0, -0.32f}, waist, {0.48f, 0, 0.32f}, tile);
   return m;
}

ObjMesh make_door()
{
   // The texture: the door picture in its upper three quarters, stone below.
   const UvRect picture{0, 0, 1, -0.75f}, stone{0, -0.78f, 1, -1};
   ObjMesh m;
   m.begin_object("door");
   box_mapped(m, {-0.8f, 0, -0.12f}, {0.8f, 2.4f, 0.12f}, picture, stone, true, false);
   // Below the floor in most rooms; the threshold where the floor is lower.
   box_mapped(m, {-0.8f, -1.2f, -0.12f}, {0.8f, 0, 0.12f}, stone, stone, false, false);
   box_mapped(m, {-1.05f, -1.2f, -0.22f}, {-0.8f, 2.65f, 0.22f}, stone, stone, true, false);
   box_mapped(m, {0.8f, -1.2f, -0.22f}, {1.05f, 2.65f, 0.22f}, stone, stone, true, false);
   box_mapped(m, {-0.8f, 2.4f, -0.22f}, {0.8f, 2.65f, 0.22f}, stone, stone, true, true);
   return m;
}

ObjMesh make_info_pod()
{
   // A six-sided pad to stand on, a post and a glowing sign. The pad's skirt
   // goes down 1.2 units, hidden under the floor.
   const UvRect screen{0, 0, 1, -0.5f}, metal{0, -0.5f, 1, -1};
   ObjMesh m;
   m.begin_object("pod");
   const float top = 0.1f;
   hex_prism(m, 0.9f, -1.2f, top, {0, -0.85f, 1, -1}, {0, -0.55f, 1, -0.95f});
   box_mapped(m, {-0.08f, top, -0.08f}, {0.08f, 1.2f, 0.08f}, metal, metal, false, false);
   box_mapped(m, {-0.6f, 1.15f, -0.06f}, {0.6f, 1.95f, 0.06f}, screen, metal, true, true);
   return m;
}

ObjMesh make_heart()
{
   // A puffed-up heart: its outline in the x-y plane, drawn out to a point
   // in front and behind. Bottom tip at the origin, 1.8 tall.
   ObjMesh m;
   m.begin_object("heart");
   const int n = 12;
   std::vector<v3> outline;
   for (int i = 0; i < n; i++)
   {
      float t = 2 * pi * i / n;
      float x = 16 * std::pow(std::sin(t), 3.0f);
      float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
      outline.push_back({x / 16, (y + 17) / 16, 0});
   }
   // The picture's heart spans about 0.1 to 0.9 across; stay inside it.
   auto uv = [](v3 p) { return v2{0.5f + p.x * 0.33f, -(0.84f - p.y * 0.36f)}; };
   v3 front{0, 1.0f, 0.28f}, back{0, 1.0f, -0.28f};
   for (int i = 0; i < n; i++)
   {
      v3 a = outline[i], b = outline[(i + 1) % n];
      m.triangle(a, b, front, uv(a), uv(b), uv(front));
      m.triangle(b, a, back, uv(b), uv(a), uv(back));
   }
   return m;
}

ObjMesh make_textured_quad()
{
   // Upright, two units square, standing on its lower edge.
   ObjMesh m;
   m.begin_object("quad");
   quad_rect(m, {-1, 0, 0}, {1, 0, 0}, {1, 2, 0}, {-1, 2, 0}, {0, 0, 1, -1});
   return m;
}

ObjMesh make_unit_sphere()
{
   ObjMesh m;
   m.begin_object("sphere");
   const int around = 8, down = 6;
   auto point = [&](int i, int j) {
      float a = 2 * pi * i / around, b = pi * j / down;
      return v3{std::sin(b) * std::cos(a), std::cos(b), std::sin(b) * std::sin(a)};
   };
   for (int j = 0; j < down; j++)
      for (int i = 0; i < around; i++)
      {
         v3 a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1), d = point(i, j + 1);
         v2 ta{(float)i / around, -(float)j / down}, tb{(float)(i + 1) / around, -(float)j / down};
         v2 tc{(float)(i + 1) / around, -(float)(j + 1) / down}, td{(float)i / around, -(float)(j + 1) / down};
         // Outward: seen from outside, a d c b runs counter-clockwise.
         if (j == 0)
            m.triangle(a, d, c, ta, td, tc);
         else if (j == down - 1)
            m.triangle(a, d, b, ta, td, tb);
         else
            m.quad(a, d, c, b, ta, td, tc, tb);
      }
   return m;
}

ObjMesh make_force_field_thing()
{
   // An emitter (object 0) and the field it throws up (object 1): two
   // crossed glowing discs above it.
   ObjMesh m;
   m.begin_object("emitter");
   const float height = 0.6f;
   hex_prism(m, 1.0f, 0, height, {0, 0, 1, -0.3f}, {0, 0, 1, -1});

   m.begin_object("field");
   const int n = 8;
   const float field_radius = 1.5f, centre = height + 1.6f;
   for (int plane = 0; plane < 2; plane++)
      for (int i = 0; i < n; i++)
      {
         float a = 2 * pi * i / n, b = 2 * pi * (i + 1) / n;
         auto at = [&](float angle) {
            float s = std::cos(angle) * field_radius, y = centre + std::sin(angle) * field_radius;
            return plane == 0 ? v3{s, y, 0} : v3{0, y, s};
         };
         auto uv = [&](float angle) { return v2{0.5f + 0.5f * std::cos(angle), -0.5f - 0.5f * std::sin(angle)}; };
         m.triangle({0, centre, 0}, at(a), at(b), {0.5f, -0.5f}, uv(a), uv(b));
      }
   return m;
}

/*
 * Small shared helpers: string splitting, index checks, float parsing, text conversion, random
 * draws, 3D line vertices and blender presets. parse_float tries std::from_chars on plain decimals
 * and hands every other form to strtof on a copy of the range. Every random helper draws 15-bit
 * values from std::rand, so they follow whatever seed std::srand was given.
 */
#include "useful.h"

#include <charconv>
#include <cstdlib>
#include <sstream>
#include <utility>

std::vector<std::string> split_string(std::string delimiter, std::string text)
{
   std::vector<std::string> pieces;
   if (delimiter.empty()) return pieces;

   size_t p = 0, s = 0;
   while (p < text.size())
   {
      // compare clamps to the text that is left, so a partial delimiter at the very end never
      // matches.
      if (text.compare(p, delimiter.size(), delimiter) == 0)
      {
         pieces.push_back(text.substr(s, p - s));
         p += delimiter.size();
         s = p;
      }
      else
         p++;
   }
   // The tail is pushed even when empty: splitting "a,,b" at "," gives "a", "" and "b", and "a,"
   // gives "a" and "".
   pieces.push_back(text.substr(s));
   return pieces;
}

bool all_in_pool(const std::vector<int> &indices, size_t pool_size)
{
   for (int index : indices)
      if (!in_pool(index, pool_size)) return false;
   return true;
}

const char *parse_float(const char *begin, const char *end, float &value)
{
   const char *p = begin;
   while (p < end && is_c_space(*p)) p++;
   // Plain decimals take the fast road, which rounds exactly as strtof does.
   const char *first = p < end && *p == '-' ? p + 1 : p;
   if (first < end && (is_digit(*first) || *first == '.'))
   {
      std::from_chars_result result = std::from_chars(p, end, value);
      // For "0x10", from_chars stops after the 0, so an x or X right after the number sends the
      // text to strtof, which reads hexadecimal.
      bool hexadecimal = result.ptr < end && (*result.ptr == 'x' || *result.ptr == 'X');
      if (result.ec == std::errc() && !hexadecimal) return result.ptr;
   }
   // Signs, hexadecimal, inf, nan and numbers beyond the float range: strtof
   // itself, on a terminated copy.
   std::string text(begin, end);
   char *stop = nullptr;
   value = std::strtof(text.c_str(), &stop);
   // When strtof finds no number, stop stays at the start of the copy, value becomes 0 and begin
   // is returned.
   if (stop == text.c_str()) value = 0;
   // The copy starts at begin, so an offset into the copy is the same offset into the range.
   return begin + (stop - text.c_str());
}

template <class T>
static std::string to_text(const T &value)
{
   std::ostringstream out;
   out << value;
   return out.str();
}

std::string tostring(float value) { return to_text(value); }
std::string tostring(int value) { return to_text(value); }
std::string tostring(const char *value) { return to_text(value); }
std::string tostring(const std::string &value) { return value; }

// The draws are defined on values 0 to 32767 whatever the C library's
// RAND_MAX, so random_float stays within its bounds.
static int draw()
{
   // Masking keeps the low 15 bits, giving 0..32767 on any platform.
   return std::rand() & 0x7fff;
}

int random_int(int min, int max)
{
   // Reversed bounds would divide by zero or a negative; treat them as the
   // same range the other way round.
   if (max < min) std::swap(min, max);
   // With min 3 and max 5 this is 3 + draw % 3, so 3, 4 or 5.
   return min + draw() % (max - min + 1);
}

float random_float(float min, float max)
{
   // Dividing by 32767 makes both ends reachable: a draw of 0 gives min and a draw of 32767 gives
   // max.
   return min + (draw() / 32767.0f) * (max - min);
}

bool random_bool() { return draw() % 2 == 1; }

int random_sign() { return random_bool() ? 1 : -1; }

ALLEGRO_COLOR random_color()
{
   // Each channel is a separate draw over 0..255.
   int r = random_int(0, 255);
   int g = random_int(0, 255);
   int b = random_int(0, 255);
   return al_map_rgb(r, g, b);
}

ALLEGRO_VERTEX build_vertex(float x, float y, float z, ALLEGRO_COLOR color, float u, float v)
{
   ALLEGRO_VERTEX vertex;
   vertex.x = x;
   vertex.y = y;
   vertex.z = z;
   vertex.color = color;
   vertex.u = u;
   vertex.v = v;
   return vertex;
}

void draw_3d_line(vec3d from, vec3d to, ALLEGRO_COLOR color)
{
   ALLEGRO_VERTEX v[2] = {
      build_vertex(from.x, from.y, from.z, color, 0, 0),
      build_vertex(to.x, to.y, to.z, color, 0, 0),
   };
   // One line-list segment of two vertices with no texture, so u and v are not used.
   al_draw_prim(v, NULL, NULL, 0, 2, ALLEGRO_PRIM_LINE_LIST);
}

void draw_3d_cross(float x, float y, float z, ALLEGRO_COLOR color, float size)
{
   // Three axis-aligned segments, each size long, cross at the given point.
   float h = size / 2;
   ALLEGRO_VERTEX v[6] = {
      build_vertex(x - h, y, z, color, 0, 0), build_vertex(x + h, y, z, color, 0, 0),
      build_vertex(x, y - h, z, color, 0, 0), build_vertex(x, y + h, z, color, 0, 0),
      build_vertex(x, y, z - h, color, 0, 0), build_vertex(x, y, z + h, color, 0, 0),
   };
   al_draw_prim(v, NULL, NULL, 0, 6, ALLEGRO_PRIM_LINE_LIST);
}

void set_blender(int mode)
{
   // Every preset adds source and destination; only the two blend factors differ.
   switch (mode)
   {
   case 2: al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ONE); break;
   case 3: al_set_blender(ALLEGRO_ADD, ALLEGRO_DEST_COLOR, ALLEGRO_ZERO); break;
   case 5: al_set_blender(ALLEGRO_ADD, ALLEGRO_INVERSE_DEST_COLOR, ALLEGRO_ONE); break;
   default: al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA); break;
   }
}

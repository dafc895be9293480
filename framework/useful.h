#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <climits>
#include <string>
#include <vector>

#include "vec3d.h"

// ---- Shared constants (framework and game) ----

// A full turn in radians. Placement rotations and the player's facing are
// kept in turns and multiplied by this when drawn.
constexpr float FULL_TURN = 6.2831855f;

// One tick of the 60 Hz primary timer, in seconds. Countdowns subtract it once
// a frame rather than reading the clock.
constexpr double FRAME_DURATION = 1.0 / 60.0;
// The same tick for countdowns kept in floats (the same bits as 1.0f / 60.0f).
constexpr float FRAME_DURATION_F = (float)FRAME_DURATION;

// ---- end of shared constants ----

// Splits text at every non-overlapping occurrence of delimiter, left to right;
// empty pieces are kept and the tail is always appended. An empty delimiter
// gives no pieces at all.
std::vector<std::string> split_string(std::string delimiter, std::string text);

// Whether an index read from a file names an entry of a pool of that size.
inline bool in_pool(int index, size_t pool_size) { return index >= 0 && (size_t)index < pool_size; }
bool all_in_pool(const std::vector<int> &indices, size_t pool_size);

// White space as the C library's number readers skip it in the "C" locale.
inline bool is_c_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The integer at the start of [begin, end) by atoi's rules (leading white
// space, an optional sign, digits; 0 without any), clamped to the int range.
// Where the digits end goes to stop. Inline: the model loader reads millions.
inline int parse_int(const char *begin, const char *end, const char **stop = nullptr)
{
   const char *p = begin;
   while (p < end && is_c_space(*p)) p++;
   bool negative = p < end && *p == '-';
   if (p < end && (*p == '-' || *p == '+')) p++;
   // Past INT_MAX + 1 the value only needs to stay out of range.
   long long value = 0;
   for (; p < end && is_digit(*p); p++)
      if (value <= INT_MAX) value = value * 10 + (*p - '0');
   if (stop) *stop = p;
   if (negative) value = -value;
   if (value > INT_MAX) return INT_MAX;
   if (value < INT_MIN) return INT_MIN;
   return (int)value;
}
// The float at the start of [begin, end) as strtof reads it; returns where
// the number ends, or begin (with value 0) when there is none.
const char *parse_float(const char *begin, const char *end, float &value);

// The value as a default-state text stream writes it.
std::string tostring(float value);
std::string tostring(int value);
std::string tostring(const char *value);
std::string tostring(const std::string &value);

// Draws from the standard generator (0..32767); both ends can occur.
int random_int(int min, int max);
float random_float(float min, float max);
bool random_bool();
int random_sign();
ALLEGRO_COLOR random_color();

ALLEGRO_VERTEX build_vertex(float x, float y, float z, ALLEGRO_COLOR color, float u, float v);
void draw_3d_line(vec3d from, vec3d to, ALLEGRO_COLOR color);
void draw_3d_cross(float x, float y, float z, ALLEGRO_COLOR color, float size);

// Blender presets: 2 additive, 3 multiply, 5 screen, anything else the
// premultiplied-alpha default.
void set_blender(int mode);

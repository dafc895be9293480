#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <string>
#include <vector>

#include "vec3d.h"

// Splits text at every non-overlapping occurrence of delimiter, left to right;
// empty pieces are kept and the tail is always appended. An empty delimiter
// gives no pieces at all.
std::vector<std::string> split_string(std::string delimiter, std::string text);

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

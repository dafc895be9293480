#pragma once

#include <allegro5/allegro.h>

#include <string>

// Colour helpers. Colours made from names, hex digits or HSL carry
// premultiplied alpha (r, g and b already multiplied by a).
namespace color
{
typedef float (*component_operation)(float component, float amount);
typedef void (*color_modifier)(ALLEGRO_COLOR &color, float amount, component_operation op);

float op_add(float component, float amount);
float op_subtract(float component, float amount);
float op_multiply(float component, float amount);
float op_divide(float component, float amount);

ALLEGRO_COLOR rgba_f(float r, float g, float b, float a);
ALLEGRO_COLOR name(std::string name, float alpha = 1.0f);
ALLEGRO_COLOR from_name(std::string name, float alpha = 1.0f);
ALLEGRO_COLOR html(std::string hex, float alpha = 1.0f);
ALLEGRO_COLOR hsl(float hue, float saturation, float lightness, float alpha = 1.0f);

ALLEGRO_COLOR multiply(ALLEGRO_COLOR color, float factor);
void scale_alpha(ALLEGRO_COLOR &color, float factor);
ALLEGRO_COLOR mix(ALLEGRO_COLOR &from, ALLEGRO_COLOR &to, float t);
std::string to_css_rgb(ALLEGRO_COLOR &color);
float get_lightness(ALLEGRO_COLOR &color);

void change_hue(ALLEGRO_COLOR &color, float amount, component_operation op);
void change_saturation(ALLEGRO_COLOR &color, float amount, component_operation op);
void change_lightness(ALLEGRO_COLOR &color, float amount, component_operation op);
void change_value(ALLEGRO_COLOR &color, float amount, component_operation op);

// Runs the modifier over every pixel; does nothing without a bitmap or when
// the bitmap cannot be locked.
void apply_to_bitmap(ALLEGRO_BITMAP *bitmap, float amount, color_modifier modifier, component_operation op);
void filter_hue(ALLEGRO_BITMAP *bitmap, float amount, component_operation op);
void filter_saturation(ALLEGRO_BITMAP *bitmap, float amount, component_operation op);
void filter_lightness(ALLEGRO_BITMAP *bitmap, float amount, component_operation op);
void filter_value(ALLEGRO_BITMAP *bitmap, float amount, component_operation op);

bool equal(ALLEGRO_COLOR &a, ALLEGRO_COLOR &b, float tolerance);
bool basically_equal(ALLEGRO_COLOR &a, ALLEGRO_COLOR &b);
} // namespace color

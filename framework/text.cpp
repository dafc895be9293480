/*
 * Keeps Text's object2d size in step with its string and font. The styling calls forward to
 * object2d and return the Text itself, so calls chain. The string is drawn at its local origin,
 * inside the pose's transform when there is a pose.
 */
#include "text.h"

#include "color.h"

Text::Text(std::string text)
   : object2d(0, 0, 200, 30)
   , text(text)
   , font(nullptr)
{
}

Text::Text()
   : Text("")
{
}

Text &Text::set_text(std::string text)
{
   // An unchanged string returns early and skips measuring the width again.
   if (text == this->text) return *this;
   this->text = text;
   if (font)
   {
      *w = al_get_text_width(font, this->text.c_str());
      *h = al_get_font_line_height(font);
   }
   return *this;
}

Text &Text::set_font(ALLEGRO_FONT *font)
{
   if (font == this->font) return *this;
   this->font = font;
   // Setting no font keeps the size it had.
   if (font)
   {
      *h = al_get_font_line_height(font);
      *w = al_get_text_width(font, text.c_str());
   }
   return *this;
}

Text &Text::opacity(float opacity)
{
   object2d::opacity(opacity);
   return *this;
}

Text &Text::color(ALLEGRO_COLOR color)
{
   object2d::color(color);
   return *this;
}

Text &Text::color(std::string name)
{
   object2d::color(name, 1.0f);
   return *this;
}

Text &Text::scale(float sx, float sy)
{
   object2d::scale(sx, sy);
   return *this;
}

Text &Text::scale(float s)
{
   object2d::scale(s);
   return *this;
}

Text &Text::anchor(float ax, float ay)
{
   object2d::anchor(ax, ay);
   return *this;
}

Text &Text::align(float ax, float ay)
{
   object2d::align(ax, ay);
   return *this;
}

Text &Text::position(float x, float y)
{
   object2d::position(x, y);
   return *this;
}

void Text::draw()
{
   if (pose) pose->start_transform();
   if (font)
   {
      // Without a colour attribute the text is opaque white; otherwise the colour and opacity go
      // through color::multiply.
      ALLEGRO_COLOR c = color_attr ? color::multiply(color_attr->color, color_attr->opacity) : al_map_rgba_f(1, 1, 1, 1);
      // Drawn left-aligned at 0,0, because any placement comes from the pose transform started
      // above.
      al_draw_text(font, c, 0, 0, ALLEGRO_ALIGN_LEFT, text.c_str());
   }
   if (pose) pose->restore_transform();
}

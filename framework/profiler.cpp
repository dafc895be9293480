/*
 * Keeps named timers in one lazily created registry and draws them as a bar graph. Each lookup by
 * name cuts the name to 63 characters and searches linearly, creating the timer on first use.
 * Creation re-sorts the list by name, so a timer's index can change whenever a new name is added.
 * start reads al_get_time, while stop takes its end time from the caller.
 */
#include "profiler.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_color.h>
#include <allegro5/allegro_primitives.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

profile_timers *profile_timers::instance = nullptr;

// The graph's panel, text and reference-line colours.
static ALLEGRO_COLOR panel_color, text_color, line_color;

static std::string cut_name(const std::string &name) { return name.substr(0, 63); }

profile_timers *profile_timers::get_instance()
{
   // The graph colours are looked up once, together with the registry.
   if (!instance)
   {
      instance = new profile_timers();
      panel_color = al_color_name("black");
      text_color = al_color_name("white");
      line_color = al_color_name("lightblue");
   }
   return instance;
}

profile_timers::profile_timers()
   : count(0)
   , sorted(false)
{
}

void profile_timers::start(std::string name)
{
   double now = al_get_time();
   profile_timer_class *timer = timers[index_of(name)];
   timer->start_time = now;
   // Zeroing stop_time makes a duration read before stop negative.
   timer->stop_time = 0;
}

void profile_timers::stop(std::string name, double time) { timers[index_of(name)]->stop_time = time; }

double profile_timers::get_duration(std::string name)
{
   profile_timer_class *timer = timers[index_of(name)];
   return timer->stop_time - timer->start_time;
}

int32_t profile_timers::index_of(std::string name)
{
   // Names that differ only after the 63rd character share one timer.
   name = cut_name(name);
   int32_t index = sorted ? find_sorted(name) : find(name);
   if (index == -1) index = create(name);
   return index;
}

int32_t profile_timers::find(std::string name)
{
   name = cut_name(name);
   for (int32_t i = 0; i < count; i++)
      if (name == timers[i]->name) return i;
   return -1;
}

// Searches linearly, as find does; the name order set by create is not used.
int32_t profile_timers::find_sorted(std::string name) { return find(name); }

int32_t profile_timers::create(std::string name)
{
   name = cut_name(name);
   profile_timer_class *timer = new profile_timer_class();
   std::memset(timer, 0, sizeof(*timer));
   timers.push_back(timer);
   std::memcpy(timer->name, name.c_str(), name.size());
   count++;
   // Sorting after each insertion keeps the graph rows in name order; the new timer's index is
   // then found again by pointer.
   std::sort(timers.begin(), timers.end(), compare_profile_timer_names);
   sorted = true;
   return (int32_t)(std::find(timers.begin(), timers.end(), timer) - timers.begin());
}

bool compare_profile_timer_names(const profile_timer_class *a, const profile_timer_class *b)
{
   return std::strcmp(a->name, b->name) < 0;
}

void start_profile_timer(std::string name) { profile_timers::get_instance()->start(name); }

void stop_profile_timer(std::string name, double time) { profile_timers::get_instance()->stop(name, time); }

double get_profile_timer_duration(std::string name) { return profile_timers::get_instance()->get_duration(name); }

void draw_profile_timers(float x, float y, ALLEGRO_FONT *font)
{
   profile_timers::get_instance();
   draw_profile_timer_graph(x, y, font);
}

void draw_profile_timer_graph(float x, float y, ALLEGRO_FONT *font)
{
   const float width = 300, row_height = 25, margin = 20, pixels_per_second = 10000;
   profile_timers *registry = profile_timers::get_instance();

   // Example: 3 timers give a 115-pixel panel, 25 per row plus 20 above and below.
   float h = registry->count * row_height + 2 * margin;
   al_draw_filled_rounded_rectangle(x, y, x + width, y + h, 8, 8, panel_color);
   if (!font) return;

   ALLEGRO_COLOR bar_color = al_color_name("orange");
   for (int32_t i = 0; i < registry->count; i++)
   {
      profile_timer_class *timer = registry->timers[i];
      float t = y + margin + i * row_height;
      double d = timer->stop_time - timer->start_time;
      // At 10000 pixels per second, a 2 ms duration draws a 20-pixel bar.
      al_draw_filled_rectangle(x, t + 15, x + d * pixels_per_second, t + 20, bar_color);
      al_draw_text(font, text_color, x + margin, t, ALLEGRO_ALIGN_LEFT, timer->name);
      char value[32];
      std::snprintf(value, sizeof(value), "%f", d * 100);
      al_draw_text(font, text_color, x + margin + 200, t, ALLEGRO_ALIGN_LEFT, value);
   }

   // The reference lines sit at 10000 / 60, about 166.7 pixels, and 10000 / 72, about 138.9
   // pixels, marking durations of 1/60 and 1/72 of a second.
   al_draw_line(x + pixels_per_second / 60, y, x + pixels_per_second / 60, y + h, line_color, 1);
   al_draw_line(x + pixels_per_second / 72, y, x + pixels_per_second / 72, y + h, line_color, 1);
}

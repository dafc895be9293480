#pragma once

#include <allegro5/allegro_font.h>

#include <cstdint>
#include <string>
#include <vector>

// One named stopwatch on Allegro's clock.
class profile_timer_class
{
public:
   char name[64]; // at most 63 characters and the terminator
   double start_time;
   double stop_time;
};

// The process-wide registry of timers, kept sorted by name. A timer comes
// into being the first time its name is used. Names of 64 characters or more
// are cut to their first 63, for creation and lookup alike.
class profile_timers
{
public:
   static profile_timers *instance;

   int32_t count;
   bool sorted;
   std::vector<profile_timer_class *> timers;

   static profile_timers *get_instance();

   profile_timers();

   void start(std::string name);
   void stop(std::string name, double time);
   double get_duration(std::string name);
   // The timer's index, creating it when the name is new.
   int32_t index_of(std::string name);
   int32_t find(std::string name);
   int32_t find_sorted(std::string name);
   // Adds the timer, sorts, and returns where it now stands.
   int32_t create(std::string name);
};

bool compare_profile_timer_names(const profile_timer_class *a, const profile_timer_class *b);

void start_profile_timer(std::string name);
void stop_profile_timer(std::string name, double time);
double get_profile_timer_duration(std::string name);
void draw_profile_timers(float x, float y, ALLEGRO_FONT *font);
// A 300 pixel wide panel with one bar row per timer, at 10000 pixels per
// second, and reference lines where 1/60 and 1/72 second end.
void draw_profile_timer_graph(float x, float y, ALLEGRO_FONT *font);

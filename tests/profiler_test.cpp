#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_color.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_ttf.h>

#include <string>

#include "display.h"
#include "ink_box.h"
#include "profiler.h"
#include "test_support.h"

// The registry is process-wide; every test runs in a process of its own.

namespace
{
std::string names_in_order()
{
   std::string names;
   for (profile_timer_class *timer : profile_timers::get_instance()->timers) names += std::string(timer->name) + ",";
   return names;
}
} // namespace

TEST(ProfileTimers, CreationSortsByteWise)
{
   ASSERT_TRUE(al_install_system(ALLEGRO_VERSION_INT, nullptr));
   profile_timers *registry = profile_timers::get_instance();
   EXPECT_EQ(registry, profile_timers::get_instance());
   EXPECT_EQ(registry->count, 0);
   EXPECT_FALSE(registry->sorted);

   start_profile_timer("b");
   double b_start = registry->timers[0]->start_time;
   EXPECT_GT(b_start, 0.0);
   // The creation of a comes first and returns its sorted index, and a's
   // start time lands in a, not in b.
   EXPECT_EQ(registry->create("a"), 0);
   EXPECT_TRUE(registry->sorted);
   start_profile_timer("a");
   EXPECT_EQ(registry->index_of("a"), 0);
   EXPECT_EQ(registry->index_of("b"), 1);
   EXPECT_EQ(registry->timers[1]->start_time, b_start);
   EXPECT_GE(registry->timers[0]->start_time, b_start);

   for (const char *name : {"render", "Update", "_x", "a0", "Z"}) registry->index_of(name);
   EXPECT_EQ(names_in_order(), "Update,Z,_x,a,a0,b,render,");
   EXPECT_EQ(registry->count, 7);
   EXPECT_EQ(registry->find("render"), 6);
   EXPECT_EQ(registry->find_sorted("render"), 6);
   EXPECT_EQ(registry->find("missing"), -1);
   EXPECT_EQ(registry->count, 7);
}

TEST(ProfileTimers, DurationsAsTheTimesCome)
{
   ASSERT_TRUE(al_install_system(ALLEGRO_VERSION_INT, nullptr));
   // Never used: made on the spot, duration 0.
   EXPECT_EQ(get_profile_timer_duration("fresh"), 0.0);
   EXPECT_EQ(profile_timers::get_instance()->count, 1);

   // Stopped without a start: the start time is 0.
   stop_profile_timer("never started", 2.5);
   EXPECT_EQ(get_profile_timer_duration("never started"), 2.5);

   // Started, not stopped: the stop time is 0, so the duration is negative.
   start_profile_timer("running");
   profile_timer_class *running = profile_timers::get_instance()->timers[profile_timers::get_instance()->find("running")];
   EXPECT_EQ(running->stop_time, 0.0);
   EXPECT_EQ(get_profile_timer_duration("running"), -running->start_time);

   stop_profile_timer("running", running->start_time + 0.25);
   EXPECT_DOUBLE_EQ(get_profile_timer_duration("running"), 0.25);
   // A new start clears the stop time again.
   start_profile_timer("running");
   EXPECT_EQ(running->stop_time, 0.0);
   EXPECT_EQ(profile_timers::get_instance()->count, 3);
}

TEST(ProfileTimers, LongNamesAreCutTo63Characters)
{
   ASSERT_TRUE(al_install_system(ALLEGRO_VERSION_INT, nullptr));
   std::string long_name(100, 'q');
   stop_profile_timer(long_name, 1.0);
   profile_timers *registry = profile_timers::get_instance();
   ASSERT_EQ(registry->count, 1);
   EXPECT_EQ(std::string(registry->timers[0]->name), long_name.substr(0, 63));
   // Any name with the same first 63 characters is the same timer.
   EXPECT_EQ(get_profile_timer_duration(long_name.substr(0, 63) + "tail"), 1.0);
   EXPECT_EQ(registry->index_of(std::string(64, 'q')), 0);
   EXPECT_EQ(registry->count, 1);
}

namespace
{
// The graph drawn on the test display over a grey background.
class ProfileGraph : public ::testing::Test
{
protected:
   Display *display = nullptr;
   ALLEGRO_FONT *font = nullptr;
   const ALLEGRO_COLOR grey = al_map_rgb_f(0.5f, 0.5f, 0.5f);

   void SetUp() override
   {
      display = test_display();
      ASSERT_NE(display, nullptr);
      font = al_load_ttf_font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 14, 0);
      ASSERT_NE(font, nullptr);
      al_set_target_backbuffer(display->al_display);
      ALLEGRO_TRANSFORM identity;
      al_identity_transform(&identity);
      al_use_transform(&identity);
      al_clear_to_color(grey);
   }
   void TearDown() override
   {
      if (font) al_destroy_font(font);
   }
   bool lightblue_at(int x, int y) { return count_pixels_near(x - 1, y, x + 2, y + 1, al_color_name("lightblue"), 0.1f) > 0; }
};
} // namespace

TEST_F(ProfileGraph, EmptyPanelWithReferenceLines)
{
   draw_profile_timers(100, 100, font);
   InkBox panel = ink_box(grey);
   ASSERT_TRUE(panel.found);
   EXPECT_EQ(panel.left, 100);
   EXPECT_EQ(panel.top, 100);
   EXPECT_NEAR(panel.width(), 300, 1);
   EXPECT_NEAR(panel.height(), 40, 1);
   // Lines at 1/60 and 1/72 second, each the panel's height.
   EXPECT_TRUE(lightblue_at(266, 101));
   EXPECT_TRUE(lightblue_at(266, 138));
   EXPECT_TRUE(lightblue_at(238, 120));
   EXPECT_FALSE(lightblue_at(266, 145));
   EXPECT_TRUE(colors_near(pixel_at(200, 120), al_map_rgb(0, 0, 0)));
}

TEST_F(ProfileGraph, NullFontDrawsThePanelOnly)
{
   stop_profile_timer("frame", 1.0 / 60.0);
   draw_profile_timer_graph(100, 100, nullptr);
   InkBox panel = ink_box(grey);
   EXPECT_NEAR(panel.height(), 65, 1);
   EXPECT_NEAR(panel.width(), 300, 1);
   EXPECT_FALSE(lightblue_at(266, 120));
   EXPECT_EQ(count_pixels_near(100, 100, 400, 165, al_color_name("orange"), 0.1f), 0);
   EXPECT_EQ(count_pixels_near(100, 100, 400, 165, al_color_name("white"), 0.2f), 0);
}

TEST_F(ProfileGraph, RowsWithBarsNamesAndValues)
{
   // "a" a sixtieth of a second, "b" twice that; rows in name order.
   stop_profile_timer("b", 2.0 / 60.0);
   stop_profile_timer("a", 1.0 / 60.0);
   draw_profile_timer_graph(100, 100, font);
   InkBox panel = ink_box(grey);
   EXPECT_NEAR(panel.height(), 2 * 25 + 40, 1);
   EXPECT_TRUE(colors_near(pixel_at(398, 110), al_map_rgb(0, 0, 0)));
   EXPECT_TRUE(colors_near(pixel_at(401, 110), grey));

   // Row 0 (a) spans 120..145: its bar y 135..140 ends on the 1/60 line.
   ALLEGRO_COLOR orange = al_color_name("orange");
   EXPECT_GT(count_pixels_near(100, 138, 265, 140, orange, 0.1f), 150 * 2);
   EXPECT_EQ(count_pixels_near(268, 135, 400, 140, orange, 0.1f), 0);
   // Row 1 (b): twice as long, past the panel's right edge.
   EXPECT_GT(count_pixels_near(100, 163, 430, 165, orange, 0.1f), 320 * 2);

   // The name and value texts, the same pixels as drawing them by hand.
   InkBox name_a = ink_box(120, 120, 230, 135, al_map_rgb(0, 0, 0));
   InkBox value_a = ink_box(320, 120, 400, 135, al_map_rgb(0, 0, 0));
   al_clear_to_color(al_map_rgb(0, 0, 0));
   al_draw_text(font, al_map_rgb_f(1, 1, 1), 120, 120, ALLEGRO_ALIGN_LEFT, "a");
   al_draw_text(font, al_map_rgb_f(1, 1, 1), 320, 120, ALLEGRO_ALIGN_LEFT, "1.666667");
   InkBox name_by_hand = ink_box(120, 120, 230, 135, al_map_rgb(0, 0, 0));
   InkBox value_by_hand = ink_box(320, 120, 400, 135, al_map_rgb(0, 0, 0));
   ASSERT_TRUE(name_a.found);
   EXPECT_EQ(name_a.left, name_by_hand.left);
   EXPECT_EQ(name_a.right, name_by_hand.right);
   ASSERT_TRUE(value_a.found);
   EXPECT_EQ(value_a.left, value_by_hand.left);
   EXPECT_EQ(value_a.right, value_by_hand.right);
   EXPECT_EQ(value_a.top, value_by_hand.top);
}

#pragma once

#include <string>

#include "bit_flags.h"
#include "font_bin.h"
#include "motion.h"
#include "screen.h"
#include "text.h"

class Display;
class ProgramMaster;

// The 2D layer over the 3D view: stats panel, a message of a title and up to
// five lines, a bottom-right notification, the room-title banner and a debug
// overlay. It reads the game from the main screen and learns the rest only
// through screen messages.
class HUD : public Screen
{
public:
   // Bits of flags.
   static const uint64_t DEBUG_OVERLAY = 1;
   static const uint64_t STATS_PANEL = 2;

   FontBin fonts;
   MotionManager motion;
   ProgramMaster *program_master; // not owned
   Text banner;
   BitFlags flags;
   Text message_title;
   Text message_lines[5];
   Text notification;
   float notification_time_left;

   HUD(Display *display, ProgramMaster *program_master);

   // "/"-separated: a title, then up to five lines.
   void set_message(std::string message);
   void show_title(std::string name);
   void draw_debug_overlay();

   void on_frame() override;
   void on_key_down() override;
   void on_joy_button_down() override;
   void on_message(int message, void *data) override;

private:
   ALLEGRO_FONT *font(int size);
   void draw_stats_panel();
};

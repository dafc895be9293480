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
   // The screen messages the HUD answers (every screen gets them, only the
   // HUD reacts). The sender owns the data; see send_screen_text.
   static constexpr int SHOW_MESSAGE = 0;      // std::string *: title and up to five lines
   static constexpr int CLEAR_MESSAGE = 1;     // no data
   static constexpr int SHOW_NOTIFICATION = 2; // std::string *: shown for 240 frames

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

// Broadcasts a text to every screen under one of the HUD's message ids; the
// copy handed out lives only for the broadcast.
void send_screen_text(int message, const std::string &text);

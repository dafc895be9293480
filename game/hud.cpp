/*
 * Draws the HUD layer each frame after switching to a pixel projection. The layer holds the
 * message title and lines, a timed notification, the stats panel read from the main screen's
 * player, the room-title banner animated by the motion manager, and the debug overlay toggled with
 * F1. Text arrives through on_message, which receives the broadcasts sent to every screen. Any key
 * or joystick button dismisses the current message.
 */
#include "hud.h"

#include <allegro5/allegro_primitives.h>

#include <iostream>

#include "camera3d.h"
#include "color.h"
#include "display.h"
#include "entity.h"
#include "framework.h"
#include "hero.h"
#include "interpolator.h"
#include "map.h"
#include "palette.h"
#include "program_master.h"
#include "useful.h"

HUD::HUD(Display *display, ProgramMaster *program_master)
   : Screen(display)
   , fonts("data/fonts")
   , motion(200)
   , program_master(program_master)
   , banner("")
   , flags()
   , message_title("")
   , notification("")
   , notification_time_left(0)
{
   // A null display gives 0 by 0, which puts every text at the origin.
   int W = display ? display->get_width() : 0;
   int H = display ? display->get_height() : 0;

   flags.set(STATS_PANEL);

   // The title is centred horizontally at one fifth of the height; at 1280x720 it sits at (640,
   // 144).
   message_title.align(0.5f, 0).set_font(font(70)).color(color::orange).position(W / 2, H / 5);
   // Lines are laid out from the title's y, spaced one twelfth of the height apart starting two
   // steps down; at 720 high they sit at 144 + 60*(i+2), from 264 to 504.
   float y0 = *message_title.get_attribute("y");
   for (int i = 0; i < 5; i++)
      message_lines[i].align(0.5f, 0).set_font(font(50)).color(color::white).position(W / 2, y0 + (H / 12) * (i + 2));

   // Uses alignment (1, 1) at (W - 40, H - 60), near the bottom-right corner.
   notification.set_text("notification")
      .align(1, 1)
      .set_font(font(70))
      .color(color::white)
      .position(W - 40, H - 60);
}

// Font keys combine the file name and the size, so each size is a separate cache entry.
ALLEGRO_FONT *HUD::font(int size) { return fonts["geekabyte2.ttf " + tostring(size)]; }

void HUD::set_message(std::string message)
{
   // For example, "Title/one/two" sets the title to "Title", the first two lines to "one" and
   // "two", and the last three to blank; pieces after the sixth are dropped.
   std::vector<std::string> pieces = split_string("/", message);
   message_title.set_text("");
   if (!pieces.empty()) message_title.set_text(pieces[0]);
   // Every line is rewritten, so a shorter message clears what a longer one left behind.
   for (size_t i = 1; i <= 5; i++) message_lines[i - 1].set_text(pieces.size() > i ? pieces[i] : "");
}

void HUD::show_title(std::string name)
{
   double now = time_now;
   int W = display ? display->get_width() : 0;
   banner.set_text("- " + name + " -")
      .position(W / 2, 160)
      .align(0.5f, 0.25f)
      .set_font(font(70))
      .color(color::lightcyan);

   // The banner shrinks from triple size to normal over five seconds and then fades over the next
   // 1.4 seconds; opacity is reset to 1 first, so a banner faded by an earlier title shows again.
   float t5 = (float)(now + 5.0);
   float t64 = (float)(t5 + 1.4);
   *banner.get_attribute("opacity") = 1;
   motion.replace(banner.get_attribute("scale_x"), 3, 1, (float)now, t5, motion_quint_out);
   motion.replace(banner.get_attribute("scale_y"), 3, 1, (float)now, t5, motion_quint_out);
   motion.replace(banner.get_attribute("opacity"), 1, 0, (float)(now + 5.0), t64, motion_quad_out);
}

// The main screen leaves its perspective projection, its view transform and
// depth testing in force; the 2D layer wants plain pixels on top of it all.
static void use_pixel_projection()
{
   ALLEGRO_BITMAP *target = al_get_target_bitmap();
   // Without a target bitmap, nothing is changed.
   if (!target) return;
   ALLEGRO_TRANSFORM t;
   al_identity_transform(&t);
   // Maps one unit to one pixel across the target's full size.
   al_orthographic_transform(&t, 0, 0, -1, al_get_bitmap_width(target), al_get_bitmap_height(target), 1);
   al_use_projection_transform(&t);
   al_identity_transform(&t);
   al_use_transform(&t);
   // Depth testing is turned off, so the 3D scene's depth values cannot hide HUD pixels.
   al_set_render_state(ALLEGRO_DEPTH_TEST, 0);
}

void HUD::on_frame()
{
   use_pixel_projection();

   // The banner's animated attributes are brought up to date before anything is drawn.
   motion.update((float)time_now);

   notification_time_left = (float)(notification_time_left - FRAME_DURATION);
   // Once the countdown passes zero, the notification stays invisible until the next
   // SHOW_NOTIFICATION.
   if (notification_time_left < 0)
   {
      notification_time_left = 0;
      notification.opacity(0);
   }

   message_title.draw();
   for (Text &line : message_lines) line.draw();
   notification.draw();

   // The stats panel gives way to the debug overlay while the overlay is on.
   if (flags.has(STATS_PANEL) && !flags.has(DEBUG_OVERLAY)) draw_stats_panel();

   // The banner is drawn after the panel, so it sits on top of it.
   banner.draw();

   if (flags.has(DEBUG_OVERLAY)) draw_debug_overlay();
}

static void draw_bar(float x, float y, float width, float fill, ALLEGRO_COLOR c)
{
   // Draws three layers: the fill dimmed to 40 percent and inset 5 pixels, then a 4-pixel outline,
   // then a 30 percent black wash over the whole bar.
   al_draw_filled_rounded_rectangle(x + 5, y + 5, x + fill - 5, y + 55, 12, 6, color::multiply(c, 0.4f));
   al_draw_rounded_rectangle(x, y, x + width, y + 60, 12, 6, c, 4);
   al_draw_filled_rounded_rectangle(x, y, x + width, y + 60, 12, 6, color::multiply(color::black, 0.3f));
}

void HUD::draw_stats_panel()
{
   // Without the main screen, no panel is drawn.
   if (!program_master) return;
   Hero &hero = program_master->player;

   Text hydration("Hydration");
   hydration.set_font(font(40)).color(color::white).position(20, 26);
   hydration.draw();

   Text health("Health");
   health.set_font(font(40)).color(color::white).position(20, 106);
   health.draw();

   Text level("Lvl: " + tostring(hero.level) + " / Till: " + tostring(hero.exp_to_next_level));
   level.set_font(font(30)).color(color::multiply(color::white, 0.5f)).position(20, 196);
   level.draw();

   // Each point is 30 pixels; hydration 4 of 5 gives a 150-pixel bar filled 120 pixels.
   draw_bar(60, 50, hero.max_hydration * 30, hero.hydration * 30, color::aqua);
   draw_bar(60, 130, hero.max_health * 30, hero.health * 30, color::html("f1678e", 1.0f));
}

void HUD::draw_debug_overlay()
{
   if (!program_master) return;
   int W = display ? display->get_width() : 0;

   Text line;
   line.set_font(font(21)).color("white");
   // One Text is reused for every line, and each call resets its position, colour, text and
   // alignment.
   auto draw_line = [&line](float x, float y, float align_x, ALLEGRO_COLOR c, std::string text) {
      line.position(x, y).color(c).set_text(text).align(align_x, 0).draw();
   };

   // Camera details need the camera's target entity; without one, a hint is shown instead.
   Entity *e = program_master->camera.target;
   if (!e)
   {
      draw_line(10, 10, 0, color::red, "The camera is not attached to an Entity*");
      draw_line(10, 30, 0, color::red, "Press the spacebar to create/toggle the camera's Entity");
   }
   else
   {
      draw_line(10, 10, 0, color::white, "pos" + e->position.get_string());
      draw_line(10, 30, 0, color::white, "view" + e->direction.get_string());
      draw_line(10, 50, 0, color::white, "vel" + e->velocity.get_string());
      draw_line(10, 70, 0, color::white, "pitch" + tostring(program_master->camera.pitch));
      draw_line(10, 90, 0, color::white, "vel_mag: " + tostring(e->velocity.get_magnitude()));
      // Right-aligned against the right edge of the display.
      draw_line(W - 10, 10, 1, color::white, "num collision_steps: " + tostring(program_master->physics_passes));
      Map *map = program_master->current_map;
      if (map) draw_line(10, 120, 0, color::white, "num enemies: " + tostring(map->count_enemies()));
   }

   Entity *body = program_master->player_body;
   if (body) draw_line(10, 120, 0, color::yellow, "player_pos" + body->position.get_string());
}

void HUD::on_key_down()
{
   // The message is cleared before the F1 check, so pressing F1 also dismisses it.
   set_message("");
   // If there is no current event, only the clear happens.
   if (current_event && current_event->keyboard.keycode == ALLEGRO_KEY_F1) flags.toggle(DEBUG_OVERLAY);
}

void HUD::on_joy_button_down() { set_message(""); }

void HUD::on_message(int message, void *data)
{
   // The pointer is read only for the two text messages; CLEAR_MESSAGE ignores it.
   std::string *text = static_cast<std::string *>(data);
   switch (message)
   {
   case SHOW_MESSAGE:
      set_message(text ? *text : "");
      std::cout << "[[setting message]]";
      break;
   case CLEAR_MESSAGE:
      set_message("");
      break;
   case SHOW_NOTIFICATION:
      std::cout << "notification text \"" << (text ? *text : "") << "\"";
      // Each notification restarts the 4-second countdown and replaces any text already showing.
      notification_time_left = 4.0f;
      notification.set_text(text ? *text : "");
      notification.opacity(1);
      break;
   default:
      break;
   }
}

void send_screen_text(int message, const std::string &text)
{
   // send_screen_message takes a void pointer, so the const text is copied into a local whose
   // address can be passed on.
   std::string copy = text;
   send_screen_message(message, &copy);
}

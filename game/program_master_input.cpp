/*
 * Turns mouse, keyboard and joystick events, read from current_event, into the player's facing,
 * movement intentions, jumps, attacks and camera pitch. Keys and shoulder buttons that move the
 * body set their intention on press and clear it on release. The vertical axis of stick 0 resets
 * both forward and backward on each event before it sets one. clamp_value, which limits the pitch,
 * is defined here too.
 */
#include "program_master.h"

#include <allegro5/allegro.h>

#include <iostream>

#include "entity.h"
#include "framework.h"
#include "useful.h"
#include "vec2d.h"

namespace
{
// Turn per unit of horizontal mouse motion. The stick turn rate scales the stick position the same
// way.
const float mouse_turn = 0.008f;
const float stick_turn_rate = 0.05f;
}

// The bounds may come in either order, and the references are only read. For example,
// clamp_value(5, 1, 7) gives 5.
float clamp_value(float &a, float &b, float &value)
{
   float low = a < b ? a : b;
   float high = a < b ? b : a;
   if (value < low) return low;
   if (value > high) return high;
   return value;
}

void ProgramMaster::on_mouse_axes()
{
   Entity *target = camera.target;
   if (!target) return;

   // Only the x and z of the facing are rotated, so its height is kept. Positive mouse dx rotates
   // by a negative angle.
   vec2d point(target->direction.x, target->direction.z);
   point = rotate_point(point, -current_event->mouse.dx * mouse_turn);
   target->direction.x = point.x;
   target->direction.z = point.y;

   // Keep the pointer in the window so turning never runs out of room. The
   // warp comes back as Allegro's own warp event, which turns nobody.
   ALLEGRO_DISPLAY *al_display = al_get_current_display();
   // With no current display there is nothing to warp, and the facing has still been turned.
   if (!al_display) return;
   al_hide_mouse_cursor(al_display);
   al_set_mouse_xy(al_display, al_get_display_width(al_display) / 2, al_get_display_height(al_display) / 2);
}

void ProgramMaster::on_mouse_down()
{
   // Buttons other than 1 and 2 do nothing.
   switch (current_event->mouse.button)
   {
   case 1: player.attack(); break;
   case 2: player.attack2(); break;
   default: break;
   }
}

// W, S, A and D hold their movement intention while down.
static bool set_movement_key(Entity *body, int keycode, bool on)
{
   switch (keycode)
   {
   case ALLEGRO_KEY_W: body->set_moving_forward(on); return true;
   case ALLEGRO_KEY_S: body->set_moving_backward(on); return true;
   case ALLEGRO_KEY_A: body->set_moving_left(on); return true;
   case ALLEGRO_KEY_D: body->set_moving_right(on); return true;
   default: return false;
   }
}

void ProgramMaster::on_key_down()
{
   if (!player_body) return;
   int keycode = current_event->keyboard.keycode;
   // A movement key does nothing else.
   if (set_movement_key(player_body, keycode, true)) return;
   // The 0 key prints the world's doors.
   if (keycode == ALLEGRO_KEY_0) world.print_doors();
   if (keycode == ALLEGRO_KEY_SPACE) player_body->on_command("jump", "");
}

void ProgramMaster::on_key_up()
{
   if (player_body) set_movement_key(player_body, current_event->keyboard.keycode, false);
}

void ProgramMaster::on_joy_axis()
{
   if (!player_body) return;
   int stick = current_event->joystick.stick;
   int axis = current_event->joystick.axis;
   float position = current_event->joystick.pos;

   // Stick 0's horizontal axis sets a turn rate in proportion to how far it is pushed, negated,
   // rather than turning once.
   if (stick == 0 && axis == 0)
      player_body->set_turn_rate(-position * stick_turn_rate);
   else if (stick == 0 && axis == 1)
   {
      // A centred stick stops forward and backward motion.
      player_body->set_moving_forward(false);
      player_body->set_moving_backward(false);
      // Positive positions move the body backward, negative ones forward, and zero leaves both
      // off.
      if (position > 0) player_body->set_moving_backward(true);
      else if (position < 0) player_body->set_moving_forward(true);
   }
   else if (stick == 1 && axis == 1 && camera.target)
   {
      // Tilt around the resting pitch, so a released stick levels the view.
      float low = -FULL_TURN / 4;
      float high = FULL_TURN / 4;
      // A position of 0 gives back base_pitch, -0.5, so the pitch is absolute rather than added up
      // over time.
      float pitch = base_pitch + position * 1.0f;
      camera.pitch = clamp_value(low, high, pitch);
   }
}

void ProgramMaster::on_joy_button_down()
{
   if (!player_body) return;
   int button = current_event->joystick.button;
   std::cout << "BUTTON" << button << std::endl;
   // Buttons 0 to 3 act once on press. Buttons 4 and 5 hold a sideways movement until they are
   // released.
   switch (button)
   {
   case 0: player_body->on_command("jump", ""); break;
   case 1: player.attack2(); break;
   case 2: player.attack(); break;
   case 3: respawn_player(); break;
   case 4: player_body->set_moving_left(true); break;
   case 5: player_body->set_moving_right(true); break;
   default: break;
   }
}

void ProgramMaster::on_joy_button_up()
{
   if (!player_body) return;
   switch (current_event->joystick.button)
   {
   // Only the held buttons 4 and 5 need a release; the others act once.
   case 4: player_body->set_moving_left(false); break;
   case 5: player_body->set_moving_right(false); break;
   default: break;
   }
}

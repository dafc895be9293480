/*
 * Runs a real ProgramMaster under tests without the event loop. start builds the master on a test
 * display and sets the clock. frame hands that clock to run_frame and then advances it by one
 * tick. The input helpers build synthetic Allegro events stamped with the current clock and pass
 * them to process_event, the same dispatch the loop uses, so key and mouse state is in place
 * before the next frame. walk_to builds on face_toward, a held W key and frame. make_test_room
 * writes a small OBJ file and wraps it in a Map that is listed in the world.
 */
#include "game_driver.h"

#include <cmath>
#include <fstream>

#include "collision_mesh.h"
#include "entity.h"
#include "entity2.h"
#include "framework.h"
#include "map.h"
#include "model.h"
#include "program_master.h"
#include "test_support.h"

namespace
{
// One frame at 60 frames per second; frame adds this to the clock after each run_frame.
const double tick = 1.0 / 60.0;

// Ignores y, so a jump or a fall does not count as progress or loss for walk_to. For example, (0,
// 5, 0) to (3, 0, 4) gives 5.
float horizontal_distance(vec3d a, vec3d b)
{
   return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
}
} // namespace

bool GameDriver::start(bool seen)
{
   // Cleared first, so a failed start leaves master null instead of pointing at an earlier game.
   master = nullptr;
   clock = 10.0;
   Display *display = seen ? test_display() : unseen_test_display();
   if (!display) return false;
   master = new ProgramMaster(display);
   return true;
}

Entity *GameDriver::body() { return master->player_body; }

Map *GameDriver::room() { return master->current_map; }

void GameDriver::frame()
{
   // The frame runs at the clock's value before the increment, so a test that reads clock just
   // before frame() knows the exact time of that frame.
   run_frame(clock);
   clock += tick;
}

void GameDriver::frames(int count)
{
   for (int i = 0; i < count; i++) frame();
}

void GameDriver::key_down(int keycode) { process_event(make_key_event(ALLEGRO_EVENT_KEY_DOWN, keycode, clock)); }

void GameDriver::key_up(int keycode) { process_event(make_key_event(ALLEGRO_EVENT_KEY_UP, keycode, clock)); }

void GameDriver::mouse_move(int dx) { process_event(make_mouse_axes_event(640 + dx, 360, dx, 0, clock)); }

void GameDriver::mouse_button(int button)
{
   // Down and up are both dispatched here, so a whole click is registered before the next frame
   // runs.
   process_event(make_mouse_button_event(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, button, 640, 360, clock));
   process_event(make_mouse_button_event(ALLEGRO_EVENT_MOUSE_BUTTON_UP, button, 640, 360, clock));
}

void GameDriver::joy_axis(int stick, int axis, float position)
{
   process_event(make_joy_axis_event(stick, axis, position, clock));
}

void GameDriver::joy_button_down(int button)
{
   process_event(make_joy_button_event(ALLEGRO_EVENT_JOYSTICK_BUTTON_DOWN, button, clock));
}

void GameDriver::joy_button_up(int button)
{
   process_event(make_joy_button_event(ALLEGRO_EVENT_JOYSTICK_BUTTON_UP, button, clock));
}

void GameDriver::handle_queued_events()
{
   ALLEGRO_EVENT event;
   while (event_queue && al_get_next_event(event_queue, &event)) process_event(event);
}

void GameDriver::face_toward(vec3d point)
{
   Entity *b = body();
   // Both angles are measured in the x–z plane with atan2(z, x). The wrap loops that follow keep
   // the turn within -π..π, so it never goes the long way round.
   float facing = std::atan2(b->direction.z, b->direction.x);
   float wanted = std::atan2(point.z - b->position.z, point.x - b->position.x);
   float turn = wanted - facing;
   while (turn > M_PI) turn -= 2 * M_PI;
   while (turn < -M_PI) turn += 2 * M_PI;
   // The mouse turns the facing by -dx * 0.008 radians.
   int dx = (int)std::lround(-turn / 0.008f);
   // Turns smaller than 0.004 rad round to no movement and send nothing. A quarter turn of π/2
   // gives dx = -196, because 1.5708 / 0.008 ≈ 196.35.
   if (dx == 0) return;
   mouse_move(dx);
   // mouse_move has already been dispatched directly; this then drains anything Allegro has queued
   // since.
   handle_queued_events();
}

bool GameDriver::walk_to(vec3d point, float reach, int max_frames)
{
   // A change of room, such as going through a door, also ends the walk as a success.
   Map *start_room = room();
   float best = horizontal_distance(body()->position, point);
   int frames_without_progress = 0;
   key_down(ALLEGRO_KEY_W);
   bool arrived = false;
   for (int i = 0; i < max_frames && !arrived; i++)
   {
      face_toward(point);
      frame();
      if (room() != start_room) arrived = true;
      float distance = horizontal_distance(body()->position, point);
      if (distance <= reach) arrived = true;
      // Progress counts only when the distance drops more than 0.05 below the best so far. After
      // 30 frames without it, a space press and release is sent as a jump and the count starts
      // again.
      if (distance < best - 0.05f)
      {
         best = distance;
         frames_without_progress = 0;
      }
      else if (++frames_without_progress > 30)
      {
         key_down(ALLEGRO_KEY_SPACE);
         key_up(ALLEGRO_KEY_SPACE);
         frames_without_progress = 0;
      }
   }
   // W is released whether or not the point was reached, so a later call does not find it still
   // held.
   key_up(ALLEGRO_KEY_W);
   return arrived;
}

Map *make_test_room(ProgramMaster *master, std::string name)
{
   // The floor object is two triangles at y = 0 sharing a normal of (0, 1, 0). The sky object has
   // only two corner vertices and no faces.
   std::string path = make_temp_folder() + "/test_room.obj";
   std::ofstream(path) << "o floor\n"
                          "v -50 0 -50\nv 50 0 -50\nv 50 0 50\nv -50 0 50\n"
                          "vn 0 1 0\n"
                          "f 1//1 3//1 2//1\nf 1//1 4//1 3//1\n"
                          "o sky\n"
                          "v -50 -1 -50\nv 50 30 50\n";
   // Rooms live for the whole run, and so does their model.
   Model *model = new Model();
   model->load(path, al_map_rgb(255, 255, 255));

   Map *room = new Map();
   room->name = name;
   room->collision_mesh = new CollisionMesh(model);
   // The model is also listed as a LEVEL_GEOMETRY entity with an empty name, besides feeding the
   // collision mesh.
   room->entity2s.push_back(new Entity2(room, Entity2::LEVEL_GEOMETRY, model, ""));
   // Listing the room in world.maps is what lets a door in another room find doors here by name.
   master->world.maps.push_back(room);
   return room;
}

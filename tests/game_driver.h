// The real main screen on the test display, driven the way the event loop
// drives it: synthetic events through process_event, stamped with a clock the
// driver advances by one tick per frame.
#pragma once

#include <string>

#include "vec3d.h"

class Entity;
class Map;
class ProgramMaster;

class GameDriver
{
public:
   ProgramMaster *master; // never destroyed, as in the game
   double clock;

   // False when the framework or the window could not be started. Tests
   // that read back what was drawn ask for the display as the game makes
   // it (`seen`); the others play on the cheaper unseen one.
   bool start(bool seen = false);

   Entity *body();
   Map *room();

   void frame();
   void frames(int count);
   void key_down(int keycode);
   void key_up(int keycode);
   void mouse_move(int dx);
   void mouse_button(int button);
   void joy_axis(int stick, int axis, float position);
   void joy_button_down(int button);
   void joy_button_up(int button);

   // Hands every event Allegro has queued to the loop's dispatch.
   void handle_queued_events();

   // Turns the player's facing toward the point with mouse movement.
   void face_toward(vec3d point);
   // Holds W while steering toward the point, jumping when stuck, until the
   // player is within reach of it (in x and z), the room changes or the
   // frames run out. True when the point was reached or the room changed.
   bool walk_to(vec3d point, float reach = 0.5f, int max_frames = 600);
};

// A test room of the given name: a floor at y = 0 from -50 to 50 in x and z
// under a level box reaching up to y = 30; added to the world's rooms so its
// doors can be found.
Map *make_test_room(ProgramMaster *master, std::string name);

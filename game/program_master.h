#pragma once

#include <string>

#include "bitmap_bin.h"
#include "camera3d.h"
#include "collision_mesh.h"
#include "entity.h"
#include "hero.h"
#include "model_bin.h"
#include "motion.h"
#include "screen.h"
#include "world.h"

class Display;
class Door;
class HUD;
class Map;

// The screen that plays the game: the current room, the player, the camera
// and the heads-up display on top.
class ProgramMaster : public Screen
{
public:
   MotionManager motions;
   BitmapBin bitmaps;
   ModelBin models;
   Camera3D camera;
   float base_pitch;
   World world;
   Map *current_map;
   HUD *hud;
   Hero player;
   Entity *player_body;
   int physics_passes;

   explicit ProgramMaster(Display *display);

   void enter_map(Map *map);
   bool enter_through_door(Door *door);
   void respawn_player();

   // The frame of play.
   void on_frame() override;

   // Player input.
   void on_mouse_axes() override;
   void on_mouse_down() override;
   void on_key_down() override;
   void on_key_up() override;
   void on_joy_button_down() override;
   void on_joy_button_up() override;
   void on_joy_axis() override;

   // The physics step and its responses to a hit; every response has this
   // one form so the step can pick one through a member pointer.
   void step_physics();
   void slide_response(Entity *body, float t, CollisionMesh::Face *face, float skin);
   void slide_response_slippy(Entity *body, float t, CollisionMesh::Face *face, float skin);
   void bounce_response_damped(Entity *body, float t, CollisionMesh::Face *face, float skin);
   void bounce_response_soft(Entity *body, float t, CollisionMesh::Face *face, float skin);
   void bounce_response_elastic(Entity *body, float t, CollisionMesh::Face *face, float skin);
   void bounce_response_damped2(Entity *body, float t, CollisionMesh::Face *face, float skin);

private:
   void bounce_response(Entity *body, float t, CollisionMesh::Face *face, float skin, float factor);
   void attack_enemies();
   void touch_objects();
   void lay_out_trinkets(Map *room);
};

// value limited to the range between the two bounds, whichever is smaller.
float clamp_value(float &a, float &b, float &value);

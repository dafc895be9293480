// Renders every room, as the game builds it, from a few viewpoints into PNG
// files, to look at the generated models. Run beside data/, under a display:
//   quarnish_room_shots OUTPUT_FOLDER
#include <allegro5/allegro.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "aabb3d.h"
#include "display.h"
#include "entity2.h"
#include "framework.h"
#include "hero.h"
#include "map.h"
#include "rooms.h"
#include "world.h"

// A named camera placement: eye is where the camera stands, look is the point it aims at, and +y
// is up.
struct View
{
   const char *name;
   vec3d eye, look;
};

// Makes the backbuffer the target, resets the model transform to identity and builds a
// camera-then-perspective projection. It then clears only the depth buffer, draws the map and
// saves the backbuffer to path before flipping.
static void render(Display *display, Map *map, const View &view, const std::string &path)
{
   ALLEGRO_DISPLAY *d = display->al_display;
   al_set_target_backbuffer(d);
   ALLEGRO_TRANSFORM projection, identity;
   al_identity_transform(&identity);
   al_use_transform(&identity);
   al_build_camera_transform(&projection, view.eye.x, view.eye.y, view.eye.z, view.look.x, view.look.y,
                             view.look.z, 0, 1, 0);
   float aspect = (float)al_get_display_width(d) / al_get_display_height(d);
   // Near plane 0.1 with half-height 0.06, and width scaled by the aspect ratio: at 1280x720 the
   // half-width is 0.06 × 1.78 ≈ 0.107. The far plane is at 3000.
   const float near = 0.1f, half_height = near * 0.6f;
   al_perspective_transform(&projection, -half_height * aspect, half_height, near, half_height * aspect,
                            -half_height, 3000);
   al_use_projection_transform(&projection);
   al_set_render_state(ALLEGRO_DEPTH_TEST, 1);
   al_set_render_state(ALLEGRO_WRITE_MASK, ALLEGRO_MASK_RGBA | ALLEGRO_MASK_DEPTH);
   // Depth goes back to its far value 1, so each shot's depth test starts fresh.
   al_clear_depth_buffer(1);
   map->draw();
   if (!al_save_bitmap(path.c_str(), al_get_backbuffer(d)))
      std::fprintf(stderr, "could not write %s\n", path.c_str());
   al_flip_display();
}

// Only spaces change, so "Bouncy Trouncy" becomes "Bouncy_Trouncy".
static std::string file_name(std::string room)
{
   for (char &c : room)
      if (c == ' ') c = '_';
   return room;
}

int main(int argc, char **argv)
{
   if (argc < 2)
   {
      std::fprintf(stderr, "usage: quarnish_room_shots OUTPUT_FOLDER\n");
      return 1;
   }
   const std::string out = argv[1];
   if (!initialize_allegro_framework("")) return 1;
   Display *display = create_display(1280, 720);
   if (!display || !display->al_display) return 1;

   World world;
   // A copy, so the two extra rooms pushed below never enter world.maps.
   std::vector<Map *> rooms = world.maps;
   rooms.push_back(create_small_room_map());
   rooms.push_back(create_climber_map());
   // The hero stands at each room's origin, for scale.
   Hero hero(rooms[0]);

   for (Map *map : rooms)
   {
      hero.place(map, vec3d(0, 0, 0));
      hero.update();
      // If several entities are level geometry, the last one's box wins. With none, the default
      // box at zero extent stays, giving centre 0, span 0 and height min(0, -1) = -1.
      AABB3D bounds;
      for (Entity2 *e : map->entity2s)
         if (e->type == Entity2::LEVEL_GEOMETRY) bounds = e->box;
      vec3d lo = bounds.min, hi = bounds.max;
      vec3d centre((lo.x + hi.x) / 2, 0, (lo.z + hi.z) / 2);
      float span = std::fmax(hi.x - lo.x, hi.z - lo.z);
      // From high up inside two opposite corners, then from where a player
      // would stand.
      float height = std::fmin(span * 0.45f, hi.y - 1);
      // Moves each corner 10% of the way toward the centre: with lo.x = -50 and centre.x = 0 the
      // eye sits at x = -45.
      auto corner = [&](float x, float z) { return vec3d(x + (centre.x - x) * 0.1f, height, z + (centre.z - z) * 0.1f); };
      std::vector<View> views = {
         {"overview", corner(lo.x, hi.z), centre},
         {"overview_back", corner(hi.x, lo.z), centre},
         {"player", vec3d(0, 3, 6), vec3d(0, 1, -10)},
         {"player_back", vec3d(0, 3, -8), vec3d(0, 1, 10)},
      };
      // Extra views, matched by exact room name.
      if (map->name == "Bouncy Trouncy")
      {
         views.push_back({"ledge", vec3d(-40, 30, 5), vec3d(-68, 16, 0)});
         views.push_back({"tower", vec3d(15, 25, 45), vec3d(-5, 15, 18)});
         views.push_back({"top", vec3d(-40, 115, -10), vec3d(-86, 99, -40)});
      }
      if (map->name == "Hiding Under a Leaf") views.push_back({"far_end", vec3d(-10, 6, -50), vec3d(-20, 1, -85)});
      for (const View &view : views)
         render(display, map, view, out + "/" + file_name(map->name) + "_" + view.name + ".png");
   }
   return 0;
}

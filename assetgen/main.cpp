// Writes every model and bitmap the game reads into the folder given on the
// command line. Deterministic: the same files on every run.
#include <allegro5/allegro.h>
#include <allegro5/allegro_image.h>

#include <cstdio>
#include <string>

#include "locators.h"
#include "outdoor_rooms.h"
#include "picture_textures.h"
#include "props.h"
#include "rooms.h"
#include "spare_rooms.h"
#include "surface_textures.h"

struct ModelFile
{
   const char *name;
   ObjMesh (*make)();
};

static const ModelFile model_files[] = {
   {"sandbox-04.obj", make_sand_box},
   {"water_room-03e.obj", make_water_room},
   {"customize_room-01c.obj", make_customize_room},
   {"bouncy_trouncy-06t.obj", make_bouncy_trouncy},
   {"level_select_worl-02.obj", make_level_select},
   {"magick_world-04.obj", make_hiding_under_a_leaf},
   {"yup.obj", make_small_room},
   {"level-03.obj", make_climber_room},
   {"force_field_thing-02.obj", make_force_field_thing},
   {"hero-06.obj", make_hero},
   {"simple_bitmap_on_back-01.obj", make_back_picture},
   {"door-05.obj", make_door},
   {"ant-03.obj", make_ant},
   {"info_pod-03.obj", make_info_pod},
   {"heart_item-01.obj", make_heart},
   {"just_a_textured_quad-01.obj", make_textured_quad},
   {"unit_sphere-01.obj", make_unit_sphere},
   // Locator models: model files, although the rooms name them like bitmaps.
   {"10x10_plane_tx-04.png", make_locators_for_sand_box_and_customize},
   {"10x10_plane_tx-04.jpg", make_locators_for_bouncy_trouncy},
};

int main(int argc, char **argv)
{
   if (argc < 2)
   {
      std::fprintf(stderr, "usage: quarnish_assetgen DATA_FOLDER\n");
      return 1;
   }
   // The image add-on must be started before al_save_bitmap can write the .png and .jpg pictures.
   if (!al_init() || !al_init_image_addon())
   {
      std::fprintf(stderr, "quarnish_assetgen: could not start Allegro\n");
      return 1;
   }
   const std::string data = argv[1];
   const std::string models = data + "/models", bitmaps = data + "/bitmaps";
   // The data folder comes first in the list, so it exists before the folders inside it are made.
   for (const std::string &folder : {data, models, bitmaps, data + "/fonts", data + "/samples"})
      if (!al_make_directory(folder.c_str()))
      {
         std::fprintf(stderr, "quarnish_assetgen: could not make %s\n", folder.c_str());
         return 1;
      }

   bool ok = true;
   // Models are built and written in table order. A failed write is reported and recorded in ok,
   // but the loop still goes on to the remaining files.
   for (const ModelFile &file : model_files)
   {
      ObjMesh mesh = file.make();
      if (!mesh.write(models + "/" + file.name))
      {
         std::fprintf(stderr, "quarnish_assetgen: could not write %s\n", file.name);
         ok = false;
         continue;
      }
      // Pads the name to 30 columns so the face counts line up in a column.
      std::printf("%-30s %4d faces\n", file.name, mesh.face_count());
   }
   // || short-circuits, so when the surface textures fail the picture textures are not attempted;
   // either failure makes the exit status 1.
   if (!write_surface_textures(bitmaps) || !write_picture_textures(bitmaps))
   {
      std::fprintf(stderr, "quarnish_assetgen: could not write every bitmap\n");
      ok = false;
   }
   return ok ? 0 : 1;
}

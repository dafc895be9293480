/*
 * Implements the test helpers declared in the matching header: a screen that records the messages
 * it receives, builders of OBJ text, a loader that goes through a temporary file, resource-folder
 * file writing, and a pixel-unit drawing setup on the test display. model_from_text writes its
 * text to disk because Model::load reads from a path. write_resource_file builds on resource_path,
 * which starts the framework itself, so neither needs earlier setup.
 */
#include "objects_support.h"

#include <allegro5/allegro.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "display.h"
#include "palette.h"
#include "test_support.h"

void MessageRecorder::on_message(int message, void *data)
{
   // A non-null data pointer is read as a std::string and its contents copied, so the record
   // outlives the sender's string.
   Received r{ message, data != nullptr, "" };
   if (data) r.text = *static_cast<std::string *>(data);
   received.push_back(r);
}

std::unique_ptr<Model> model_from_text(const std::string &obj_text)
{
   std::unique_ptr<Model> model(new Model());
   std::string folder = make_temp_folder();
   // Without a temp folder, the model comes back unloaded rather than null.
   if (folder.empty()) return model;
   std::string path = folder + "/fixture.obj";
   {
      std::ofstream out(path);
      out << obj_text;
   }
   // The writer's scope closed above, which flushes the file before load reads it.
   model->load(path, color::white);
   return model;
}

std::string box_obj(float x0, float y0, float z0, float x1, float y1, float z1)
{
   std::ostringstream s;
   s << "o box\n";
   // corners 1..8: bit 0 picks x, bit 1 picks y, bit 2 picks z
   for (int i = 0; i < 8; i++)
      s << "v " << ((i & 1) ? x1 : x0) << " " << ((i & 2) ? y1 : y0) << " " << ((i & 4) ? z1 : z0) << "\n";
   // Corner k is index k - 1, so face 1 2 4 3 walks the z0 corners (bits 00, 01, 11, 10), and the
   // later faces cover z1, y0, y1, x0 and x1.
   s << "f 1 2 4 3\nf 5 6 8 7\nf 1 2 6 5\nf 3 4 8 7\nf 1 3 7 5\nf 2 4 8 6\n";
   return s.str();
}

std::string square_obj()
{
   return "o square\nv -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nf 1 2 3 4\n";
}

std::string resource_path(const std::string &relative_path)
{
   if (!start_framework()) return "";
   ALLEGRO_PATH *resources = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
   if (!resources) return "";
   std::filesystem::path full = std::filesystem::path(al_path_cstr(resources, '/')) / relative_path;
   al_destroy_path(resources);

   std::error_code ignored;
   // Errors from making the folders are ignored; a failure shows up later when the file cannot be
   // opened.
   std::filesystem::create_directories(full.parent_path(), ignored);
   return full.string();
}

std::string write_resource_file(const std::string &relative_path, const std::string &content)
{
   std::string full = resource_path(relative_path);
   if (full.empty()) return "";
   std::ofstream out(full, std::ios::binary);
   if (!out) return "";
   out << content;
   // The stream is checked again after writing, so a failed write also returns an empty string.
   return out ? full : "";
}

bool draw_in_pixel_units()
{
   Display *display = test_display();
   if (!display) return false;
   al_set_target_backbuffer(display->al_display);
   ALLEGRO_TRANSFORM projection;
   al_identity_transform(&projection);
   // Left 0, top 0, right 1280, bottom 720, so y grows downward, with depth from -100 to 100.
   al_orthographic_transform(&projection, 0, 0, -100, 1280, 720, 100);
   al_use_projection_transform(&projection);
   ALLEGRO_TRANSFORM identity;
   al_identity_transform(&identity);
   // An identity view transform passes drawing coordinates to the projection unchanged.
   al_use_transform(&identity);
   al_clear_to_color(color::black);
   return true;
}

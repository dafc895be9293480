// Helpers for the tests of placed objects, rooms, the player and enemies.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model.h"
#include "screen.h"

// A display-less screen that keeps a copy of every screen message it gets.
class MessageRecorder : public Screen
{
public:
   struct Received
   {
      int id;
      bool had_data;
      std::string text; // the string the data pointed to, if any
   };

   std::vector<Received> received;

   MessageRecorder() : Screen(nullptr) {}
   void on_message(int message, void *data) override;
};

// A model read from OBJ text written into a temporary file. Never null; an
// unreadable text gives an empty model.
std::unique_ptr<Model> model_from_text(const std::string &obj_text);

// An axis-aligned box model spanning min..max, six quad faces, no uvs.
std::string box_obj(float min_x, float min_y, float min_z, float max_x, float max_y, float max_z);

// A flat square in the z = 0 plane from (-1, -1) to (1, 1).
std::string square_obj();

// The full path of a file below the resources folder (the test executable's
// folder), with its folders made; "" when there is no resources folder.
std::string resource_path(const std::string &relative_path);

// Writes a file below the resources folder (the test executable's folder),
// making its folders; returns the full path, or "" when it could not.
std::string write_resource_file(const std::string &relative_path, const std::string &content);

// Targets the test display's backbuffer with a projection of one unit per
// pixel (y down, as on screen) and an identity transform, cleared to black.
// False when there is no display.
bool draw_in_pixel_units();

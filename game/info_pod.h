#pragma once

#include <string>

#include "entity2.h"

// A message stand: stepping on shows its text, stepping off clears it.
class InfoPod : public Entity2
{
public:
   std::string message; // "/"-separated: title, then up to five lines

   InfoPod(Map *map, vec3d position, std::string message);

   void set_message(std::string message);

   void on_enter() override;
   void on_leave() override;
};

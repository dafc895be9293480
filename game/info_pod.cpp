/*
 * Places a message stand from the room's caches with rotation.y set to 0.5. It turns the base
 * contact events into HUD broadcasts: entering sends its text, and leaving sends a clear.
 */
#include "info_pod.h"

#include <iostream>

#include "hud.h"
#include "map.h"
#include "screen.h"

InfoPod::InfoPod(Map *map, vec3d position, std::string message)
   : Entity2(map, Entity2::INFO_POD, map ? map->models["info_pod-03.obj"] : nullptr, "")
   , message()
{
   pose.position = position;
   pose.rotation.y = 0.5;
   set_message(message);
   textures.set(0, map ? map->bitmaps["infoppod3.jpg"] : nullptr);
}

void InfoPod::set_message(std::string message)
{
   this->message = message;
}

void InfoPod::on_enter()
{
   std::cout << "pod_enter";
   send_screen_text(HUD::SHOW_MESSAGE, message);
}

void InfoPod::on_leave()
{
   std::cout << "pod_leave";
   send_screen_message(HUD::CLEAR_MESSAGE, nullptr);
}

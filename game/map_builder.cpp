#include "map_builder.h"

#include <iostream>

#include "collision_mesh.h"
#include "door.h"
#include "entity2.h"
#include "item.h"
#include "map.h"
#include "model.h"
#include "useful.h"

// A triangle whose three corners are finite vertices of the model: a face the
// collision mesh can use.
static bool has_usable_face(const Model *model)
{
   for (auto &object : model->objects)
      for (auto &face : object.face_index_lists)
      {
         if (face.size() != 3) continue;
         bool usable = true;
         for (int index : face)
            usable = usable && in_pool(index, model->vertexes.size()) && is_finite(vertex_to_vec3d(model->vertexes[index]));
         if (usable) return true;
      }
   return false;
}

Map *start_map(std::string name, std::string model_filename)
{
   Map *map = new Map();
   map->name = name;
   Model *model = map->models[model_filename];
   // A model that loads but has nothing to stand on (an empty or garbled
   // file, objects without faces) counts as missing: its level box would
   // shrink to the origin and throw the player back on every frame.
   if (model && !has_usable_face(model))
   {
      std::cout << "[start_map] the room model \"" << model_filename << "\" has no usable face" << std::endl;
      model = nullptr;
   }
   // Without its model the room still gets a mesh, an empty one: every sweep
   // misses, and nothing that reads the mesh has to expect none.
   map->collision_mesh = new CollisionMesh(model);
   if (!model)
      std::cout << "[start_map] could not load the room model \"" << model_filename << "\" for \"" << name
                << "\"; the room has no level geometry" << std::endl;
   return map;
}

Entity2 *add_level_geometry(Map *map)
{
   Model *model = map->collision_mesh ? map->collision_mesh->model : nullptr;
   // A geometry object without a model would have an empty box at the origin,
   // and the out-of-bounds rule would throw the player back on every frame.
   if (!model) return nullptr;
   Entity2 *geometry = new Entity2(map, Entity2::LEVEL_GEOMETRY, model, "");
   map->entity2s.push_back(geometry);
   return geometry;
}

static bool is_locator(const std::string &object_name)
{
   return object_name.size() >= 6 && object_name.compare(0, 6, "cherry") == 0;
}

static void place_locator_hearts(Map *map, Model *locator_model)
{
   int count = (int)locator_model->objects.size();
   std::cout << "size(start):" << count << std::endl;
   for (auto &object : locator_model->objects)
   {
      if (!is_locator(object.name)) continue;
      vec3d centroid = object.get_center();
      std::cout << "   cherry found at " << centroid.to_string() << std::endl;
      map->add_entity2(new Item(map, Item::HEART, centroid));
   }
   std::cout << "size(end):" << count << std::endl;
   std::cout << "...map post-processing complete." << std::endl;
}

Map *create_map(std::string name, ALLEGRO_COLOR background_color, std::string model_filename,
                std::string texture_filename, std::string locator_model_filename)
{
   std::string room_name = tostring(name);
   Map *map = start_map(room_name, model_filename);
   map->background_color = background_color;

   Model *model = map->collision_mesh->model;
   if (model) model->textures.set(0, map->bitmaps[texture_filename]);

   add_level_geometry(map);

   if (!locator_model_filename.empty())
   {
      Model *locator_model = map->models[locator_model_filename];
      if (locator_model) place_locator_hearts(map, locator_model);
   }

   map->entity2s.push_back(new Door(map, "door_to_" + room_name, vec3d(0, 0, 0), "door_from_" + room_name));
   return map;
}

void add_door_row(Map *hub, std::vector<Map *> maps)
{
   vec3d door_start_x(-27, 0, 16);
   vec3d door_distance(7, 0, 0);
   for (int i = 0; i < (int)maps.size(); i++)
   {
      // null is skipped like the hub: a room that is not there has no door
      if (maps[i] == hub || !maps[i]) continue;
      std::string room_name = maps[i]->name;
      hub->entity2s.push_back(new Door(hub, "door_from_" + room_name, door_start_x + door_distance * (float)i,
                                       "door_to_" + room_name));
   }
}

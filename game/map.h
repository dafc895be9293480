#pragma once

#include <allegro5/allegro.h>

#include <string>
#include <vector>

#include "bitmap_bin.h"
#include "model_bin.h"

class CollisionMesh;
class Entity;
class Entity2;

// One room. Owns its placed objects; lists its physics bodies without owning them.
class Map
{
public:
   std::string name;
   ModelBin models;
   BitmapBin bitmaps;
   CollisionMesh *collision_mesh; // owned
   std::vector<Entity2 *> entity2s; // owned
   std::vector<Entity *> entities; // not owned
   ALLEGRO_COLOR background_color;

   Map();
   ~Map();
   Map(const Map &) = delete;
   Map &operator=(const Map &) = delete;

   // Deletes every placed object and the collision mesh.
   void clear();

   void add_entity2(Entity2 *e);
   bool has_entity2(Entity2 *e);
   // Unlists every occurrence without deleting.
   bool remove_entity2(Entity2 *e);
   // Unlists and deletes; false (and nothing deleted) when e is not listed.
   bool destroy_entity2(Entity2 *e);

   void add_entity(Entity *b);
   bool has_entity(Entity *b);
   bool remove_entity(Entity *b);

   int count_enemies();

   void draw();
   void draw_entity2_normals();
   void draw_entity_spheres();
};

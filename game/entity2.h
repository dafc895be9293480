#pragma once

#include <string>

#include "aabb3d.h"
#include "pose3d.h"
#include "texture_map.h"
#include "vec3d.h"

class Map;
class Model;

// Something placed in a room: drawn, updated once per frame and told when the
// player's position comes into or leaves its box.
class Entity2
{
public:
   // type codes
   static constexpr int LEVEL_GEOMETRY = 0;
   static constexpr int DOOR = 1;
   static constexpr int ITEM = 2;
   static constexpr int HERO_MODEL = 4;
   static constexpr int HERO_BACK_ITEM = 5;
   static constexpr int ENEMY = 6;
   static constexpr int INFO_POD = 7;
   static constexpr int PICKUP_TRINKET = 8;

   Map *map; // not owned
   int type;
   AABB3D box; // in the model's own coordinates
   Model *model; // owned by the cache that loaded it; may be null
   TextureMap textures;
   ColorMap tints;
   pose3d pose;
   std::string name;
   bool touching;

   Entity2(Map *map, int type, Model *model, std::string name);
   virtual ~Entity2();

   virtual void draw();
   virtual void update();
   virtual void while_inside();
   virtual void on_enter();
   virtual void on_leave();

   void draw_normals();

   // Only the pose's position moves the box; rotation and scale are ignored.
   bool contains(vec3d point);

   // Raises on_enter/on_leave on the edges; returns whether point is inside now.
   bool update_contact(vec3d point);
};

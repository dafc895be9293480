/*
 * Keeps a room's two lists. Placed objects are deleted by clear and the destructor; physics bodies
 * are only listed. Adding ignores nulls and duplicates, and removing takes out every copy. draw
 * clears to the background colour, then draws the placed objects before the bodies.
 */
#include "map.h"

#include <algorithm>

#include "collision_mesh.h"
#include "color.h"
#include "entity.h"
#include "entity2.h"

namespace
{
template <class T>
bool is_listed(const std::vector<T *> &list, T *item)
{
   return std::find(list.begin(), list.end(), item) != list.end();
}

// Takes out every occurrence, keeping the others in order.
template <class T>
bool unlist_all(std::vector<T *> &list, T *item)
{
   // std::remove shifts the kept pointers forward and returns the start of the tail to erase; for
   // example, removing a from {a, b, a} leaves {b}.
   auto first_removed = std::remove(list.begin(), list.end(), item);
   bool found = first_removed != list.end();
   list.erase(first_removed, list.end());
   return found;
}
} // namespace

Map::Map()
   : name("Untitled Map")
   , models("data/models")
   , bitmaps("data/bitmaps")
   , collision_mesh(nullptr)
   , entity2s()
   , entities()
   , background_color(color::html("a1de65", 1.0))
{
   clear();
}

Map::~Map()
{
   clear();
}

void Map::clear()
{
   // Take the list first so a destructor that looks at the room sees it empty.
   std::vector<Entity2 *> doomed;
   // Objects added to the room during these deletes go into the fresh, empty list and are not
   // deleted here.
   doomed.swap(entity2s);
   for (Entity2 *e : doomed) delete e;
   // Deleting a null mesh does nothing, so clear can run more than once.
   delete collision_mesh;
   collision_mesh = nullptr;
}

void Map::add_entity2(Entity2 *e)
{
   // The duplicate check scans the whole list, so each add costs time in proportion to the list's
   // length.
   if (!e || has_entity2(e)) return;
   entity2s.push_back(e);
}

bool Map::has_entity2(Entity2 *e)
{
   return is_listed(entity2s, e);
}

bool Map::remove_entity2(Entity2 *e)
{
   return unlist_all(entity2s, e);
}

bool Map::destroy_entity2(Entity2 *e)
{
   // Deleting only a listed object keeps the room from freeing anything it does not hold.
   if (!remove_entity2(e)) return false;
   delete e;
   return true;
}

void Map::add_entity(Entity *b)
{
   if (!b || has_entity(b)) return;
   entities.push_back(b);
}

bool Map::has_entity(Entity *b)
{
   return is_listed(entities, b);
}

bool Map::remove_entity(Entity *b)
{
   return unlist_all(entities, b);
}

int Map::count_enemies()
{
   int count = 0;
   for (Entity2 *e : entity2s)
      if (e && e->type == Entity2::ENEMY) count++;
   return count;
}

void Map::draw()
{
   al_clear_to_color(background_color);
   for (Entity2 *e : entity2s)
      if (e) e->draw();
   for (Entity *b : entities)
      if (b) b->draw();
}

void Map::draw_entity2_normals()
{
   for (Entity2 *e : entity2s)
      if (e) e->draw_normals();
}

void Map::draw_entity_spheres()
{
   // Loads the sphere so it is at hand; nothing is drawn with it.
   models["unit_sphere-01.obj"];
}

/*
 * Implements the base placed object. Its box comes from the model when there is one, and drawing
 * wraps the model in the pose's transform. update_contact turns a point test into enter and leave
 * events by storing the last result in touching. The remaining hooks do nothing here.
 */
#include "entity2.h"

#include "model.h"

Entity2::Entity2(Map *map, int type, Model *model, std::string name)
   : map(map)
   , type(type)
   , box()
   , model(model)
   , textures()
   , tints()
   , pose()
   , name(name)
   , touching(false)
{
   if (model) box = model->get_bounding_box();
}

Entity2::~Entity2()
{
}

void Entity2::draw()
{
   if (!model) return;
   // start_transform and restore_transform must be paired, or later draws would inherit this pose.
   pose.start_transform();
   model->draw(&textures, &tints);
   pose.restore_transform();
}

void Entity2::update()
{
}

void Entity2::while_inside()
{
}

void Entity2::on_enter()
{
}

void Entity2::on_leave()
{
}

void Entity2::draw_normals()
{
   if (!model) return;
   pose.start_transform();
   model->draw_normals();
   pose.restore_transform();
}

bool Entity2::contains(vec3d point)
{
   vec3d p = point - pose.position;
   return box.contains(p.x, p.y, p.z);
}

bool Entity2::update_contact(vec3d point)
{
   bool inside = contains(point);
   if (!inside && touching) on_leave();
   else if (inside && !touching) on_enter();
   touching = inside;
   return inside;
}

/*
 * Implements pose3d. start_transform saves the current transform in previous, builds the placement
 * as align offset, scale, anchor, the three rotations and then position, and makes it current on
 * top of the saved one. Each start needs a matching restore_transform.
 */
#include "pose3d.h"

#include "useful.h"

pose3d::pose3d()
   : pose3d(0, 0, 0)
{}

pose3d::pose3d(float x, float y, float z)
   : position(x, y, z), size(0, 0, 0), rotation(0, 0, 0), align(0.5, 0.5, 0.5),
     scale(1, 1, 1), anchor(0, 0, 0)
{
   al_identity_transform(&previous);
}

void pose3d::start_transform()
{
   // Without a target bitmap there is no current transform; identity stands in.
   const ALLEGRO_TRANSFORM *current = al_get_current_transform();
   if (current) al_copy_transform(&previous, current);
   else al_identity_transform(&previous);

   ALLEGRO_TRANSFORM t;
   al_identity_transform(&t);
   al_translate_transform_3d(&t, -align.x * size.x, -align.y * size.y, -align.z * size.z);
   al_scale_transform_3d(&t, scale.x, scale.y, scale.z);
   al_translate_transform_3d(&t, anchor.x, anchor.y, anchor.z);
   // Turns times FULL_TURN give the angle; the turn about x applies first, then y, then z.
   al_rotate_transform_3d(&t, 1, 0, 0, rotation.x * FULL_TURN);
   al_rotate_transform_3d(&t, 0, 1, 0, rotation.y * FULL_TURN);
   al_rotate_transform_3d(&t, 0, 0, 1, rotation.z * FULL_TURN);
   al_translate_transform_3d(&t, position.x, position.y, position.z);
   al_compose_transform(&t, &previous);
   if (al_get_target_bitmap()) al_use_transform(&t);
}

void pose3d::restore_transform()
{
   if (al_get_target_bitmap()) al_use_transform(&previous);
}

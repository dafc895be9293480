/*
 * Builds one combined transform: it follows a target entity's position and facing, or the origin
 * looking along +z when there is none. Then come the camera's own yaw, pitch, offset and tilt, and
 * a perspective projection installed on the display's backbuffer. update does nothing.
 */
#include "camera3d.h"

#include "entity.h"
#include "useful.h"
#include "vec2d.h"

// With 500 near units of 0.0001 the near plane is 0.05; for 1280x720 the left is -0.064, right
// 0.064, top -0.036 and bottom 0.036.
Frustum::Frustum(int width, int height, int near_units, float unit)
   : znear(near_units * unit), zfar(30000), top(unit * (-height / 2)), left(unit * (-width / 2)),
     right(unit * (width / 2)), bottom(unit * (height / 2))
{}

Camera3D::Camera3D(int width, int height, Entity *target)
   : target(target), position(0, 0, 0), tilt(0), rotation(0, 0, 0), home_position(0, 0, 0),
     home_tilt(0), home_rotation(0, 0, 0), pitch(0), width(width), height(height)
{}

void Camera3D::update() {}

void Camera3D::set_projection(ALLEGRO_DISPLAY *display)
{
   vec3d follow(0, 0, 0);
   vec3d view(0, 0, 1);
   if (target)
   {
      follow = target->position;
      view = target->direction;
   }

   Frustum frustum(width, height, 500, 0.0001f);

   ALLEGRO_TRANSFORM t;
   al_identity_transform(&t);
   al_translate_transform_3d(&t, 0.5f, 0.5f, 0);
   al_translate_transform_3d(&t, -follow.x, -follow.y, -follow.z);
   // Yaw from the target's heading in the x-z plane plus a quarter turn; the following half turn
   // about z negates x and y.
   al_rotate_transform_3d(&t, 0, 1, 0, vec2d(view.x, view.z).get_angle() + FULL_TURN / 4);
   al_rotate_transform_3d(&t, 0, 0, 1, FULL_TURN / 2);
   al_rotate_transform_3d(&t, 0, 1, 0, rotation.y);
   al_rotate_transform_3d(&t, 1, 0, 0, pitch);
   al_translate_transform_3d(&t, position.x, position.y, position.z);
   al_rotate_transform_3d(&t, 1, 0, 0, tilt);
   al_perspective_transform(&t, frustum.left, frustum.top, frustum.znear, frustum.right,
                            frustum.bottom, frustum.zfar);

   // The projection belongs to the bitmap in Allegro 5.2: install it on the
   // display's backbuffer, which stays the target.
   if (!display) return;
   // Without a display the transform is built but never installed.
   al_set_target_backbuffer(display);
   al_use_projection_transform(&t);
}

#pragma once

#include <string>
#include <vector>

// Small vector types of the generator; it builds without the game's framework.
struct v2
{
   float x, y;
};

struct v3
{
   float x, y, z;
};

v3 operator+(v3 a, v3 b);
v3 operator-(v3 a, v3 b);
v3 operator*(v3 a, float f);
v3 cross(v3 a, v3 b);
float dot(v3 a, v3 b);
v3 normalized(v3 a);

// One model file under construction: named objects, each with its own
// vertices, texture coordinates and normals, written out as the text model
// format the game reads ("o", "v", "vt", "vn", "f" lines, 1-based indices
// into file-wide pools).
//
// Every face is a triangle with one normal, taken from its winding: corners
// counter-clockwise as seen from the side the normal points to. The rooms
// collide with these normals as they are, so floors must face up and walls
// face the player.
class ObjMesh
{
public:
   struct Corner
   {
      int vertex, uv, normal; // indices into the object's own lists
   };

   struct Object
   {
      std::string name;
      std::vector<v3> vertices;
      std::vector<v2> uvs;
      std::vector<v3> normals;
      std::vector<std::vector<Corner>> faces;
   };

   std::vector<Object> objects;

   // Starts a new object and makes it the one the shapes below go into.
   void begin_object(const std::string &name);
   // Makes an earlier object the one the shapes go into.
   void select(int object);

   void triangle(v3 a, v3 b, v3 c, v2 ta, v2 tb, v2 tc);
   // A planar, convex quad a b c d in order, as two triangles.
   void quad(v3 a, v3 b, v3 c, v3 d, v2 ta, v2 tb, v2 tc, v2 td);

   // Texture coordinates from the world position, one texture repeat per
   // `tile` units, projected along the face's main axis; so neighbouring
   // faces and separate shapes line up.
   void triangle_world(v3 a, v3 b, v3 c, float tile);
   void quad_world(v3 a, v3 b, v3 c, v3 d, float tile);

   // As quad_world, with the winding turned where needed so that the normal
   // points into the half-space of `toward`.
   void quad_facing(v3 a, v3 b, v3 c, v3 d, float tile, v3 toward);
   void triangle_facing(v3 a, v3 b, v3 c, float tile, v3 toward);

   // The faces of an axis-aligned box, normals outward. `skip_bottom` leaves
   // out the face that would lie on the floor anyway.
   void box(v3 min, v3 max, float tile, bool skip_bottom);
   // The same faces split between two objects of this mesh: the top face
   // into object `top_object`, the sides (and the bottom, if asked for)
   // into `side_object`.
   void box_split(v3 min, v3 max, float tile, int top_object, int side_object, bool bottom);

   // A floor of the rectangle (x0, z0)-(x1, z1) at height y, facing up, with
   // rectangular holes left open (each hole as x0, z0, x1, z1).
   void floor_with_holes(float x0, float z0, float x1, float z1, float y,
                         const std::vector<std::vector<float>> &holes, float tile);

   // Walls standing on the closed outline (x, z points), from y0 to y1,
   // facing the inside of the outline whatever its direction. Texture u runs
   // along the wall (one repeat per `tile` units); v covers the height in
   // `v_repeats` repeats.
   void walls_around(const std::vector<v2> &outline, float y0, float y1, float tile,
                     float v_repeats);

   int face_count() const;
   int object_face_count(int object) const;

   // Writes the file; false when it cannot be written.
   bool write(const std::string &path) const;

private:
   int target = -1;
   Object &current();
   void add_face(Object &object, v3 a, v3 b, v3 c, v2 ta, v2 tb, v2 tc);
};

// Collision meshes built from model files, and the ray/triangle test.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <fstream>
#include <string>

#include "collision_mesh.h"
#include "display.h"
#include "model.h"
#include "test_support.h"
#include "useful.h"

namespace {

// Weights: a point of the triangle is p0 + u (p1 - p0) + v (p2 - p0), so in
// this one u is its x and v its y.
CollisionMesh::Face unit_triangle()
{
   ALLEGRO_COLOR white = al_map_rgba_f(1, 1, 1, 1);
   return CollisionMesh::Face(build_vertex(0, 0, 0, white, 0, 0), build_vertex(1, 0, 0, white, 0, 0),
                              build_vertex(0, 1, 0, white, 0, 0), 0, 0, vec3d(0, 0, 1));
}

struct RayCase
{
   const char *what;
   vec3d origin, direction;
   bool hits;
   float t, u, v;  // checked on a hit
};

void PrintTo(const RayCase &c, std::ostream *os) { *os << c.what; }

class FaceIntersect : public ::testing::TestWithParam<RayCase> {};

TEST_P(FaceIntersect, ray_against_the_unit_triangle)
{
   RayCase c = GetParam();
   ray_hit hit;
   bool result = unit_triangle().intersect(ray3d(c.origin, c.direction), hit);
   ASSERT_EQ(result, c.hits);
   if (!c.hits) return;
   EXPECT_FLOAT_EQ(hit.t, c.t);
   EXPECT_FLOAT_EQ(hit.u, c.u);
   EXPECT_FLOAT_EQ(hit.v, c.v);
}

INSTANTIATE_TEST_SUITE_P(Cases, FaceIntersect, ::testing::Values(
   RayCase{"inside", {0.25f, 0.25f, 1}, {0, 0, -2}, true, 0.5f, 0.25f, 0.25f},
   RayCase{"inside_slanted", {-0.75f, 0.25f, 1}, {1, 0, -1}, true, 1, 0.25f, 0.25f},
   RayCase{"edge_u_zero", {0, 0.5f, 1}, {0, 0, -1}, true, 1, 0, 0.5f},
   RayCase{"edge_v_zero", {0.5f, 0, 1}, {0, 0, -1}, true, 1, 0.5f, 0},
   RayCase{"edge_u_plus_v_one", {0.5f, 0.5f, 1}, {0, 0, -1}, true, 1, 0.5f, 0.5f},
   RayCase{"corner_p0", {0, 0, 1}, {0, 0, -1}, true, 1, 0, 0},
   RayCase{"corner_p1", {1, 0, 1}, {0, 0, -1}, true, 1, 1, 0},
   RayCase{"corner_p2", {0, 1, 1}, {0, 0, -1}, true, 1, 0, 1},
   RayCase{"outside_u_negative", {-0.01f, 0.5f, 1}, {0, 0, -1}, false, 0, 0, 0},
   RayCase{"outside_u_above_one", {1.01f, 0, 1}, {0, 0, -1}, false, 0, 0, 0},
   RayCase{"outside_v_negative", {0.5f, -0.01f, 1}, {0, 0, -1}, false, 0, 0, 0},
   RayCase{"outside_u_plus_v", {0.5f, 0.51f, 1}, {0, 0, -1}, false, 0, 0, 0},
   // Lying in the plane: det is exactly 0, a miss even across the triangle.
   RayCase{"in_plane_across", {-1, 0.25f, 0}, {3, 0, 0}, false, 0, 0, 0},
   RayCase{"from_behind", {0.25f, 0.25f, -1}, {0, 0, 2}, true, 0.5f, 0.25f, 0.25f},
   RayCase{"starting_on_surface", {0.25f, 0.25f, 0}, {0, 0, 1}, true, 0, 0.25f, 0.25f},
   // t is not limited: behind the origin and past the direction's end count.
   RayCase{"behind_origin", {0.25f, 0.25f, 1}, {0, 0, 1}, true, -1, 0.25f, 0.25f},
   RayCase{"beyond_the_end", {0.25f, 0.25f, 5}, {0, 0, -1}, true, 5, 0.25f, 0.25f},
   // No tolerance: a tiny but non-zero det is still tested.
   RayCase{"tiny_direction", {0.25f, 0.25f, 1}, {0, 0, -1e-20f}, true, 1e20f, 0.25f, 0.25f},
   RayCase{"zero_direction", {0.25f, 0.25f, 1}, {0, 0, 0}, false, 0, 0, 0}),
   [](const ::testing::TestParamInfo<RayCase> &info) { return std::string(info.param.what); });

// What a miss leaves behind: the weights computed so far are written, t is not.
TEST(CollisionMeshFace, miss_leaves_the_weights_it_computed)
{
   CollisionMesh::Face face = unit_triangle();

   ray_hit hit;
   hit.t = 42; hit.u = 42; hit.v = 42;
   EXPECT_FALSE(face.intersect(ray3d(vec3d(-1, 0.25f, 0), vec3d(3, 0, 0)), hit));
   EXPECT_EQ(hit.t, 42);  // det == 0: nothing written
   EXPECT_EQ(hit.u, 42);
   EXPECT_EQ(hit.v, 42);

   EXPECT_FALSE(face.intersect(ray3d(vec3d(1.5f, 0.25f, 1), vec3d(0, 0, -1)), hit));
   EXPECT_FLOAT_EQ(hit.u, 1.5f);
   EXPECT_EQ(hit.v, 42);
   EXPECT_EQ(hit.t, 42);

   EXPECT_FALSE(face.intersect(ray3d(vec3d(0.75f, 0.5f, 1), vec3d(0, 0, -1)), hit));
   EXPECT_FLOAT_EQ(hit.u, 0.75f);
   EXPECT_FLOAT_EQ(hit.v, 0.5f);
   EXPECT_EQ(hit.t, 42);
}

TEST(CollisionMeshFace, construction_copies_and_computes_the_centroid)
{
   ALLEGRO_COLOR c = al_map_rgba_f(0.5f, 0.25f, 1, 1);
   CollisionMesh::Face face(build_vertex(3, 0, 0, c, 7, 8), build_vertex(0, 6, 0, c, 0, 0),
                            build_vertex(0, 0, 9, c, 0, 0), 4, 11, vec3d(0, 5, 0));
   EXPECT_EQ(face.vertex0.u, 7);
   EXPECT_EQ(face.vertex0.v, 8);
   EXPECT_EQ(face.vertex0.color.b, 1);
   EXPECT_EQ(face.p1.y, 6);
   EXPECT_EQ(face.p2.z, 9);
   EXPECT_FLOAT_EQ(face.centroid.x, 1);
   EXPECT_FLOAT_EQ(face.centroid.y, 2);
   EXPECT_FLOAT_EQ(face.centroid.z, 3);
   EXPECT_EQ(face.normal.y, 5);  // as given, not normalised
   EXPECT_EQ(face.parent_models_object_num, 4);
   EXPECT_EQ(face.parent_models_face_num, 11);
   EXPECT_EQ(ray_hit().t, 0);
}

// Builds the mesh with its log captured.
CollisionMesh *build_logged(Model *model, std::string *log)
{
   testing::internal::CaptureStdout();
   CollisionMesh *mesh = new CollisionMesh(model);
   *log = testing::internal::GetCapturedStdout();
   return mesh;
}

// Loads the model text through a file, as the game does, then builds the mesh.
CollisionMesh *build_from_file(const std::string &text, Model *model, std::string *log)
{
   std::string path = make_temp_folder() + "/mesh.obj";
   std::ofstream(path) << text;
   if (!model->load(path, al_map_rgba_f(1, 1, 1, 1))) return nullptr;
   return build_logged(model, log);
}

TEST(CollisionMesh, null_model_gives_an_empty_usable_mesh)
{
   std::string log;
   CollisionMesh *mesh = build_logged(nullptr, &log);
   EXPECT_EQ(log, "+CollisionMesh()\n  !*model is NULL\n");
   EXPECT_EQ(mesh->model, nullptr);
   EXPECT_TRUE(mesh->faces.empty());
   delete mesh;
}

TEST(CollisionMesh, built_from_a_model_file_with_a_quad_and_broken_faces)
{
   Model model;
   std::string log;
   CollisionMesh *mesh = build_from_file(
      "v 0 0 0\n"
      "v 2 0 0\n"
      "v 0 2 0\n"
      "v 2 2 0\n"
      "v 0 0 3\n"
      "vn 0 0 1\n"
      "vn 0 4 0\n"
      "o floor\n"
      "f 1//1 2//1 3//1\n"
      "f 1 2 4 3\n"
      "o wall\n"
      "f 2//2 4//2 5//2\n"
      "f 1 2 9\n"      // a corner past the pool
      "f 1 2\n"
      "f 1 x 3\n"      // a corner that is not a number
      "f 3 4 5\n",   // no normal
      &model, &log);
   ASSERT_NE(mesh, nullptr);
   EXPECT_EQ(log,
             "+CollisionMesh()\n"
             "  !object 0 face 1 has 4 vertexes.\n"
             "  !object 1 face 1 names a vertex that is not in the model.\n"
             "  !object 1 face 2 has 2 vertexes.\n"
             "  !object 1 face 3 names a vertex that is not in the model.\n");
   EXPECT_EQ(mesh->model, &model);

   struct { int object, face; vec3d p1, normal; } expected[] = {
      {0, 0, vec3d(2, 0, 0), vec3d(0, 0, 1)},
      {1, 0, vec3d(2, 2, 0), vec3d(0, 4, 0)},
      {1, 4, vec3d(2, 2, 0), vec3d(0, 0, 0)},
   };
   ASSERT_EQ(mesh->faces.size(), 3u);
   for (int i = 0; i < 3; i++)
   {
      const CollisionMesh::Face &face = mesh->faces[i];
      EXPECT_EQ(face.parent_models_object_num, expected[i].object) << i;
      EXPECT_EQ(face.parent_models_face_num, expected[i].face) << i;
      EXPECT_EQ(face.p1.x, expected[i].p1.x) << i;
      EXPECT_EQ(face.p1.y, expected[i].p1.y) << i;
      EXPECT_EQ(face.normal.y, expected[i].normal.y) << i;
      EXPECT_EQ(face.normal.z, expected[i].normal.z) << i;
   }
   EXPECT_FLOAT_EQ(mesh->faces[1].centroid.x, 4.0f / 3);
   EXPECT_FLOAT_EQ(mesh->faces[1].centroid.z, 1);

   // The faces are copies: moving the model afterwards leaves them alone.
   model.translate(10, 10, 10);
   EXPECT_EQ(mesh->faces[0].p1.x, 2);
   EXPECT_EQ(mesh->faces[0].vertex1.x, 2);

   // And the mesh answers rays.
   ray_hit hit;
   EXPECT_TRUE(mesh->faces[0].intersect(ray3d(vec3d(0.5f, 0.5f, 1), vec3d(0, 0, -1)), hit));
   EXPECT_FLOAT_EQ(hit.t, 1);
   delete mesh;
}

TEST(CollisionMesh, all_quads_give_no_faces)
{
   Model model;
   std::string log;
   CollisionMesh *mesh = build_from_file(
      "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
      "o a\nf 1 2 3 4\nf 4 3 2 1\n"
      "o b\nf 1 2 3 4\n",
      &model, &log);
   ASSERT_NE(mesh, nullptr);
   EXPECT_EQ(log,
             "+CollisionMesh()\n"
             "  !object 0 face 0 has 4 vertexes.\n"
             "  !object 0 face 1 has 4 vertexes.\n"
             "  !object 1 face 0 has 4 vertexes.\n");
   EXPECT_TRUE(mesh->faces.empty());
   delete mesh;
}

// A face is drawn filled in its one colour wherever the transform puts it.
TEST(CollisionMeshFace, draw_fills_the_triangle)
{
   Display *display = test_display();
   ASSERT_NE(display, nullptr);
   al_set_target_backbuffer(display->al_display);
   al_clear_to_color(al_map_rgb(0, 0, 0));
   ALLEGRO_COLOR black = al_map_rgb(0, 0, 0);
   CollisionMesh::Face face(build_vertex(100, 100, 0, black, 0, 0),
                            build_vertex(400, 100, 0, black, 0, 0),
                            build_vertex(100, 400, 0, black, 0, 0), 0, 0, vec3d());
   ALLEGRO_COLOR red = al_map_rgb(255, 0, 0);
   face.draw(red);
   EXPECT_TRUE(colors_near(pixel_at(150, 150), red));
   EXPECT_TRUE(colors_near(pixel_at(120, 370), red));
   EXPECT_TRUE(colors_near(pixel_at(300, 300), black));
   EXPECT_TRUE(colors_near(pixel_at(90, 150), black));
}

}  // namespace

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "display.h"
#include "door.h"
#include "entity2.h"
#include "map.h"
#include "objects_support.h"
#include "palette.h"
#include "test_support.h"

namespace
{
// Counts the hooks the contact update raises.
class CountingEntity2 : public Entity2
{
public:
   int enters = 0, leaves = 0, insides = 0;
   bool touching_seen_in_hook = false;

   CountingEntity2(Model *model) : Entity2(nullptr, 0, model, "") {}
   void on_enter() override
   {
      enters++;
      touching_seen_in_hook = touching;
   }
   void on_leave() override
   {
      leaves++;
      touching_seen_in_hook = touching;
   }
   void while_inside() override { insides++; }
};

void expect_vec(vec3d a, vec3d b)
{
   EXPECT_FLOAT_EQ(a.x, b.x);
   EXPECT_FLOAT_EQ(a.y, b.y);
   EXPECT_FLOAT_EQ(a.z, b.z);
}
} // namespace

TEST(Entity2, BoxIsTheModelsBoundsOrTheOriginWithoutModel)
{
   std::unique_ptr<Model> model = model_from_text(box_obj(-1, 0, -2, 3, 4, 5));
   Entity2 with(nullptr, 4, model.get(), "prop");
   expect_vec(with.box.min, vec3d(-1, 0, -2));
   expect_vec(with.box.max, vec3d(3, 4, 5));
   EXPECT_EQ(with.name, "prop");
   EXPECT_EQ(with.type, 4);
   EXPECT_FALSE(with.touching);
   EXPECT_TRUE(with.textures.entries.empty());
   EXPECT_TRUE(with.tints.entries.empty());
   expect_vec(with.pose.scale, vec3d(1, 1, 1));

   Entity2 without(nullptr, 0, nullptr, "");
   expect_vec(without.box.min, vec3d(0, 0, 0));
   expect_vec(without.box.max, vec3d(0, 0, 0));
   EXPECT_TRUE(without.contains(vec3d(0, 0, 0)));
   EXPECT_FALSE(without.contains(vec3d(0.001, 0, 0)));
   without.draw(); // nothing to draw, and no crash
   without.draw_normals();
}

TEST(Entity2, ContainsCountsTheBoundsAndOnlyFollowsThePosition)
{
   std::unique_ptr<Model> model = model_from_text(box_obj(-1, -1, -1, 1, 1, 1));
   Entity2 e(nullptr, 0, model.get(), "");
   e.pose.position = vec3d(10, 20, 30);
   // Rotation and scale are not applied to the test.
   e.pose.rotation = vec3d(0.1, 0.125, 0.3);
   e.pose.scale = vec3d(0.5, 0.5, 0.5);

   struct Case
   {
      vec3d point;
      bool inside;
   } cases[] = {
      { { 10, 20, 30 }, true },         // centre
      { { 11, 20, 30 }, true },         // on a face
      { { 9, 21, 30 }, true },          // on an edge
      { { 11, 21, 31 }, true },         // on a corner
      { { 9, 19, 29 }, true },          // the other corner
      { { 10.9, 20.9, 30.9 }, true },   // outside the scaled box, inside the full one
      { { 11.01, 20, 30 }, false },
      { { 10, 18.99, 30 }, false },
      { { 10, 20, 31.01 }, false },
      { { 0, 0, 0 }, false },           // the unmoved box
      { { 11.3, 20, 30 }, false },      // where a rotated box would reach
   };
   for (const Case &c : cases)
      EXPECT_EQ(e.contains(c.point), c.inside) << c.point.x << " " << c.point.y << " " << c.point.z;
}

TEST(Entity2, ContactRaisesHooksOnEdgesAndReturnsTheLevel)
{
   std::unique_ptr<Model> model = model_from_text(box_obj(-1, -1, -1, 1, 1, 1));
   CountingEntity2 e(model.get());
   vec3d in(0, 0, 0), out(5, 0, 0);

   // Outside for a while: nothing.
   for (int i = 0; i < 10; i++) EXPECT_FALSE(e.update_contact(out));
   EXPECT_EQ(e.enters, 0);
   EXPECT_EQ(e.leaves, 0);

   // Staying inside for many frames: one enter, and the result stays true.
   for (int i = 0; i < 100; i++) EXPECT_TRUE(e.update_contact(in));
   EXPECT_EQ(e.enters, 1);
   EXPECT_FALSE(e.touching_seen_in_hook); // the hook runs before touching changes
   EXPECT_TRUE(e.touching);

   for (int i = 0; i < 50; i++) EXPECT_FALSE(e.update_contact(out));
   EXPECT_EQ(e.leaves, 1);
   EXPECT_TRUE(e.touching_seen_in_hook);
   EXPECT_FALSE(e.touching);

   // Coming back raises enter again.
   EXPECT_TRUE(e.update_contact(in));
   EXPECT_EQ(e.enters, 2);
   EXPECT_EQ(e.leaves, 1);
   EXPECT_EQ(e.insides, 0); // never called by the contact update
}

TEST(Entity2, FirstContactInsideEntersAtOnce)
{
   std::unique_ptr<Model> model = model_from_text(box_obj(-1, -1, -1, 1, 1, 1));
   CountingEntity2 e(model.get());
   EXPECT_TRUE(e.update_contact(vec3d(0.5, 0.5, 0.5)));
   EXPECT_EQ(e.enters, 1);
}

TEST(Entity2, DeletingThroughTheBaseRunsTheSubclassDestructor)
{
   static int destroyed = 0;
   struct Tracked : Entity2
   {
      std::vector<int> payload = std::vector<int>(100, 1);
      Tracked() : Entity2(nullptr, 0, nullptr, "") {}
      ~Tracked() override { destroyed++; }
   };
   Entity2 *e = new Tracked();
   delete e;
   EXPECT_EQ(destroyed, 1);
}

// Draws into the real backbuffer with a pixel-for-unit projection, so the
// pose decides where the model lands on screen.
class Entity2Drawing : public ::testing::Test
{
protected:
   void SetUp() override
   {
      if (!draw_in_pixel_units()) GTEST_SKIP() << "no display";
   }
};

TEST_F(Entity2Drawing, DrawsInsideThePoseAndRestoresTheTransform)
{
   std::unique_ptr<Model> square = model_from_text(square_obj());
   Entity2 e(nullptr, 0, square.get(), "");
   e.pose.position = vec3d(300, 200, 0);
   e.pose.scale = vec3d(50, 50, 1);

   ALLEGRO_TRANSFORM before = *al_get_current_transform();
   e.draw();
   const ALLEGRO_TRANSFORM *after = al_get_current_transform();
   for (int i = 0; i < 4; i++)
      for (int j = 0; j < 4; j++) EXPECT_FLOAT_EQ(after->m[i][j], before.m[i][j]);

   EXPECT_TRUE(colors_near(pixel_at(300, 200), color::white));
   EXPECT_TRUE(colors_near(pixel_at(340, 240), color::white));
   EXPECT_TRUE(colors_near(pixel_at(360, 200), color::black)); // beyond the scaled square
   EXPECT_TRUE(colors_near(pixel_at(640, 360), color::black));
}

TEST(Door, TakesItsModelAndTextureFromTheRoom)
{
   ASSERT_TRUE(start_framework());
   Map room;
   Door door(&room, "door_to_Water Room", vec3d(1, 2, 3), "door_from_Water Room");

   EXPECT_EQ(door.type, 1);
   EXPECT_EQ(door.map, &room);
   EXPECT_EQ(door.name, "door_to_Water Room");
   EXPECT_EQ(static_cast<Entity2 &>(door).name, "");
   EXPECT_EQ(door.destination, "door_from_Water Room");
   EXPECT_FALSE(door.arrival_lock);
   expect_vec(door.pose.position, vec3d(1, 2, 3));
   expect_vec(door.pose.rotation, vec3d(0, 0, 0));
   expect_vec(door.pose.scale, vec3d(1, 1, 1));

   // The same pointers the room's caches hand out (null where the asset is missing).
   EXPECT_EQ(door.model, room.models["door-05.obj"]);
   EXPECT_TRUE(door.textures.has(0));
   EXPECT_EQ(door.textures.get(0), room.bitmaps["door_texture_256.jpg"]);
   if (door.model)
   {
      AABB3D bounds = door.model->get_bounding_box();
      expect_vec(door.box.min, bounds.min);
      expect_vec(door.box.max, bounds.max);
   }
}

/*
 * Tests for Map, the room that lists Entity2 objects and Entity bodies and owns a collision mesh
 * and a model cache. Entity2 objects added to a map are deleted by destroy_entity2, clear and the
 * destructor, while remove_entity2 only takes them off the list. Entity bodies are only listed and
 * are never deleted. Tracked counts its own deletions in a file-level counter that SetUp resets,
 * so each test can check exactly which deletes happened. The drawing tests compare backbuffer
 * pixels after a draw and are skipped when no display can be opened.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "collision_mesh.h"
#include "display.h"
#include "entity.h"
#include "entity2.h"
#include "map.h"
#include "objects_support.h"
#include "palette.h"
#include "color.h"
#include "test_support.h"

namespace
{
// Counts Tracked destructions in this process; every test starts from zero because SetUp resets
// it.
int destroyed = 0;

// Entity2 whose deletion is counted, so a test can tell whether the map deleted an object or only
// unlisted it.
class Tracked : public Entity2
{
public:
   std::string payload = std::string(200, 'x'); // something for a leak check to see
   // Built with no room, no model and an empty string. The default type 4 is not one that
   // count_enemies counts, as CountsOnlyEnemies shows.
   Tracked(int type = 4) : Entity2(nullptr, type, nullptr, "") {}
   ~Tracked() override { destroyed++; }
};

class MapTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      ASSERT_TRUE(start_framework());
      // Reset after the framework starts, because the counter keeps its value from earlier tests
      // in the same run.
      destroyed = 0;
   }
};
} // namespace

TEST_F(MapTest, StartsUntitledAndEmpty)
{
   Map map;
   EXPECT_EQ(map.name, "Untitled Map");
   EXPECT_EQ(map.collision_mesh, nullptr);
   EXPECT_TRUE(map.entity2s.empty());
   EXPECT_TRUE(map.entities.empty());
   ALLEGRO_COLOR expected = color::html("a1de65", 1.0);
   EXPECT_TRUE(colors_near(map.background_color, expected, 0.0001));
   EXPECT_NEAR(map.background_color.a, 1.0, 1e-6);
   // The first hex pair of "a1de65" is the red channel: 0xa1 is 161, so red is 161/255, about
   // 0.631.
   EXPECT_NEAR(map.background_color.r, 0xa1 / 255.0, 1e-5);
}

TEST_F(MapTest, AddSkipsNullAndDuplicates)
{
   Map map;
   Tracked *a = new Tracked(), *b = new Tracked();
   // A null pointer is ignored rather than listed.
   map.add_entity2(nullptr);
   EXPECT_TRUE(map.entity2s.empty());
   map.add_entity2(a);
   map.add_entity2(b);
   // Adding a listed object again changes nothing, so the list stays a then b in the order of
   // first addition.
   map.add_entity2(a);
   ASSERT_EQ(map.entity2s.size(), 2u);
   EXPECT_EQ(map.entity2s[0], a);
   EXPECT_EQ(map.entity2s[1], b);
   EXPECT_TRUE(map.has_entity2(b));

   Entity body_a(nullptr), body_b(nullptr);
   map.add_entity(nullptr);
   map.add_entity(&body_a);
   map.add_entity(&body_a);
   map.add_entity(&body_b);
   ASSERT_EQ(map.entities.size(), 2u);
   EXPECT_TRUE(map.has_entity(&body_b));
   // The first remove finds the body and returns true; the second finds nothing and returns false.
   EXPECT_TRUE(map.remove_entity(&body_a));
   EXPECT_FALSE(map.remove_entity(&body_a));
   EXPECT_FALSE(map.has_entity(&body_a));
   // map's destructor must not touch the stack bodies: they are only listed.
}

TEST_F(MapTest, DestroyDeletesRemoveOnlyUnlists)
{
   Map map;
   Tracked *kept = new Tracked(), *doomed = new Tracked(), *stranger = new Tracked();
   map.add_entity2(kept);
   map.add_entity2(doomed);

   // destroy_entity2 both unlists and deletes, so the counter goes from 0 to 1.
   EXPECT_TRUE(map.destroy_entity2(doomed));
   EXPECT_EQ(destroyed, 1);
   EXPECT_FALSE(map.has_entity2(doomed));

   EXPECT_FALSE(map.destroy_entity2(stranger)); // not listed: not deleted
   EXPECT_EQ(destroyed, 1);
   delete stranger;

   // remove_entity2 only unlists: the count stays at 2 and the test must delete kept itself.
   EXPECT_TRUE(map.remove_entity2(kept));
   EXPECT_EQ(destroyed, 2); // stranger only
   EXPECT_TRUE(map.entity2s.empty());
   EXPECT_FALSE(map.remove_entity2(kept));
   delete kept;
}

TEST_F(MapTest, RemoveTakesEveryOccurrenceAndKeepsTheOrder)
{
   Map map;
   Tracked *a = new Tracked(), *b = new Tracked(), *c = new Tracked();
   // Builders append directly, so an object can be listed twice.
   map.entity2s = { a, b, a, c, a };
   // Every one of the three occurrences of a goes, and b and c keep their relative order.
   EXPECT_TRUE(map.remove_entity2(a));
   ASSERT_EQ(map.entity2s.size(), 2u);
   EXPECT_EQ(map.entity2s[0], b);
   EXPECT_EQ(map.entity2s[1], c);
   // a was only unlisted, so this single delete is its only destruction.
   delete a;
   EXPECT_EQ(destroyed, 1);
}

TEST_F(MapTest, ClearDeletesObjectsAndTheMeshButKeepsTheRest)
{
   std::unique_ptr<Model> level = model_from_text(box_obj(-5, -1, -5, 5, 0, 5));
   Map map;
   map.name = "Sand Box";
   Entity body(nullptr);
   map.add_entity(&body);
   // The null entry in the middle is skipped by clear: only the two Tracked objects are destroyed,
   // whatever their type.
   map.entity2s = { new Tracked(), nullptr, new Tracked(6) };
   map.collision_mesh = new CollisionMesh(level.get());

   // clear frees what the map owns (the objects and the mesh) and keeps the name and the listed
   // bodies, which it does not own.
   map.clear();
   EXPECT_EQ(destroyed, 2);
   EXPECT_TRUE(map.entity2s.empty());
   EXPECT_EQ(map.collision_mesh, nullptr);
   EXPECT_EQ(map.name, "Sand Box");
   EXPECT_EQ(map.entities.size(), 1u);
}

TEST_F(MapTest, DestructorFreesWhatTheRoomOwns)
{
   std::unique_ptr<Model> level = model_from_text(box_obj(-5, -1, -5, 5, 0, 5));
   {
      Map map;
      map.add_entity2(new Tracked());
      map.add_entity2(new Tracked());
      // level is declared outside the block, so it is still alive when the map's destructor
      // deletes the mesh and both objects.
      map.collision_mesh = new CollisionMesh(level.get());
   }
   EXPECT_EQ(destroyed, 2);
}

TEST_F(MapTest, CountsOnlyEnemies)
{
   Map map;
   // Of these ten types, only the two 6s are counted.
   for (int type : { 0, 1, 2, 4, 5, 6, 7, 8, 6, 3 }) map.add_entity2(new Tracked(type));
   EXPECT_EQ(map.count_enemies(), 2);
   // Loops over a copy, because destroy_entity2 erases from map.entity2s and would invalidate
   // iterators into the live list.
   for (Entity2 *e : std::vector<Entity2 *>(map.entity2s))
      if (e->type == 6) map.destroy_entity2(e);
   EXPECT_EQ(map.count_enemies(), 0);
   EXPECT_EQ(map.entity2s.size(), 8u);
}

TEST_F(MapTest, ObjectsComeFromTheRoomsOwnCaches)
{
   ASSERT_FALSE(write_resource_file("data/models/test_fixture_objects_box.obj", box_obj(0, 0, 0, 1, 2, 3)).empty());
   Map a, b;
   // The first lookup loads the file into this map's cache; the second returns the same pointer
   // without reloading.
   Model *from_a = a.models["test_fixture_objects_box.obj"];
   ASSERT_NE(from_a, nullptr);
   EXPECT_EQ(a.models["test_fixture_objects_box.obj"], from_a);
   // Each room loads its own copy.
   Model *from_b = b.models["test_fixture_objects_box.obj"];
   ASSERT_NE(from_b, nullptr);
   // b has its own cache, so the same file gives a different Model.
   EXPECT_NE(from_a, from_b);

   // The sphere is fetched (loaded or remembered as missing) and nothing is drawn.
   EXPECT_EQ(a.models.get_record("unit_sphere-01.obj"), nullptr);
   a.draw_entity_spheres();
   EXPECT_NE(a.models.get_record("unit_sphere-01.obj"), nullptr);
}

// A room drawn into the real backbuffer with a pixel-for-unit projection.
class MapDrawing : public MapTest
{
protected:
   void SetUp() override
   {
      MapTest::SetUp();
      // Without a display there is no backbuffer to read, so the drawing tests are skipped instead
      // of failing.
      if (!draw_in_pixel_units()) GTEST_SKIP() << "no display";
   }
};

TEST_F(MapDrawing, ClearsToTheBackgroundThenDrawsObjectsInListOrder)
{
   std::unique_ptr<Model> white = model_from_text(square_obj());
   std::unique_ptr<Model> red = model_from_text(square_obj());
   red->set_color(color::red);

   Map map;
   // These objects are added below, so the map's destructor deletes them.
   Entity2 *under = new Entity2(&map, 4, white.get(), "");
   Entity2 *over = new Entity2(&map, 4, red.get(), "");
   under->pose.position = vec3d(400, 300, 0);
   under->pose.scale = vec3d(100, 100, 1);
   over->pose.position = vec3d(450, 300, 0);
   over->pose.scale = vec3d(100, 100, 1);
   map.add_entity2(under);
   map.add_entity2(over);
   Entity body(&map);
   map.add_entity(&body);

   // draw clears to background_color first, then draws the objects in list order, so a later one
   // covers an earlier one where they overlap.
   map.draw();
   EXPECT_TRUE(colors_near(pixel_at(1000, 600), map.background_color));
   EXPECT_TRUE(colors_near(pixel_at(320, 300), color::white)); // only the first
   EXPECT_TRUE(colors_near(pixel_at(450, 300), color::red));   // the later one on top
   EXPECT_TRUE(colors_near(pixel_at(540, 300), color::red));

   // Reversing the list puts under on top, so the overlap at x 450 turns white.
   map.entity2s = { over, under };
   map.background_color = color::html("012600", 1.0);
   map.draw();
   EXPECT_TRUE(colors_near(pixel_at(450, 300), color::white));
   EXPECT_TRUE(colors_near(pixel_at(1000, 600), color::html("012600", 1.0)));

   map.draw_entity2_normals(); // debug drawing runs on the same objects
}

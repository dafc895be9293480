// Room construction from small model files written by the tests themselves.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "collision_mesh.h"
#include "color.h"
#include "door.h"
#include "entity2.h"
#include "item.h"
#include "map.h"
#include "map_builder.h"
#include "model.h"
#include "palette.h"
#include "test_support.h"

namespace
{

// Builds the resources path plus data/<kind>/ and creates it if absent, so fixture files can be
// written before any loader reads them.
std::string data_folder(const std::string &kind)
{
   ALLEGRO_PATH *resources = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
   std::string folder = std::string(al_path_cstr(resources, '/')) + "data/" + kind + "/";
   al_destroy_path(resources);
   std::filesystem::create_directories(folder);
   return folder;
}

// Writes fixture files below data/ and removes them again. Names carry the
// test's own name, so tests running side by side never share a file.
class MapBuilderTest : public ::testing::Test
{
protected:
   // Full paths of every fixture file written, removed in TearDown even when the test fails.
   std::vector<std::string> written;

   void SetUp() override { ASSERT_TRUE(start_framework()); }
   void TearDown() override
   {
      for (auto &path : written) std::filesystem::remove(path);
   }

   // For a test named T, fixture_name("room") gives "fixture_T_room".
   std::string fixture_name(const std::string &what)
   {
      return std::string("fixture_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
             what;
   }

   // Returns the bare file name rather than the path, since the map's model cache is indexed by
   // that name.
   std::string write_model(const std::string &what, const std::string &text)
   {
      std::string name = fixture_name(what) + ".obj";
      std::string path = data_folder("models") + name;
      std::ofstream(path) << text;
      written.push_back(path);
      return name;
   }

   // Uses EXPECT rather than ASSERT because gtest's ASSERT macros may only appear in functions
   // returning void.
   std::string write_bitmap(const std::string &what)
   {
      std::string name = fixture_name(what) + ".png";
      std::string path = data_folder("bitmaps") + name;
      ALLEGRO_BITMAP *bitmap = al_create_bitmap(4, 4);
      EXPECT_TRUE(al_save_bitmap(path.c_str(), bitmap));
      al_destroy_bitmap(bitmap);
      written.push_back(path);
      return name;
   }

   // A floor quad split in two triangles, as one object, and a second object.
   std::string write_room_model()
   {
      // Four corners with two triangles give the floor, and the wall triangle reuses vertices 1
      // and 2 with a new fifth vertex. That makes three faces in all, and bounds running from -10
      // to 10 in x and z and from 0 to 5 in y.
      return write_model("room", "o floor\n"
                                 "v -10 0 -10\nv 10 0 -10\nv 10 0 10\nv -10 0 10\n"
                                 "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                                 "f 1/1 2/2 3/3\nf 1/1 3/3 4/4\n"
                                 "o wall\n"
                                 "v -10 5 -10\n"
                                 "f 1 2 5\n");
   }
};

// The lines create_map writes of its own, without the caches' and loader's.
std::vector<std::string> own_lines(const std::string &log)
{
   // Keeps only lines starting with "size(", "   cherry" or "...map"; rfind at position 0 is a
   // prefix test.
   std::vector<std::string> lines;
   std::istringstream in(log);
   std::string line;
   while (std::getline(in, line))
      if (line.rfind("size(", 0) == 0 || line.rfind("   cherry", 0) == 0 || line.rfind("...map", 0) == 0)
         lines.push_back(line);
   return lines;
}

// A one-triangle object whose box runs from corner a to corner b;
// vertex numbers start at first.
std::string triangle_object(const std::string &name, int first, vec3d a, vec3d b)
{
   // The corners are a, (b.x, a.y, a.z) and b, whose bounding box spans a to b. Each object uses
   // three vertices, so the next one's first index is first + 3 (1, 4, 7, ...).
   std::ostringstream out;
   out << "o " << name << "\n";
   out << "v " << a.x << " " << a.y << " " << a.z << "\n";
   out << "v " << b.x << " " << a.y << " " << a.z << "\n";
   out << "v " << b.x << " " << b.y << " " << b.z << "\n";
   out << "f " << first << " " << first + 1 << " " << first + 2 << "\n";
   return out.str();
}

void expect_at(Entity2 *entity2, vec3d position)
{
   EXPECT_FLOAT_EQ(entity2->pose.position.x, position.x);
   EXPECT_FLOAT_EQ(entity2->pose.position.y, position.y);
   EXPECT_FLOAT_EQ(entity2->pose.position.z, position.z);
}

// A failed ASSERT here returns from this helper only, not from the calling test.
void expect_heart_at(Entity2 *entity2, vec3d position)
{
   // Checked before the cast so a wrong type fails here rather than as a null item.
   ASSERT_EQ(entity2->type, Entity2::ITEM);
   Item *item = dynamic_cast<Item *>(entity2);
   ASSERT_NE(item, nullptr);
   EXPECT_EQ(item->kind, Item::HEART);
   expect_at(entity2, position);
}

} // namespace

TEST_F(MapBuilderTest, without_locators_a_room_holds_its_geometry_then_its_door_at_the_origin)
{
   std::string model_name = write_room_model();
   std::string texture_name = write_bitmap("texture");

   testing::internal::CaptureStdout();
   // An empty locator name means no heart placement pass runs.
   Map *map = create_map("Customize Your Character", color::blue, model_name, texture_name, "");
   std::string log = testing::internal::GetCapturedStdout();

   EXPECT_EQ(map->name, "Customize Your Character");
   EXPECT_TRUE(colors_near(map->background_color, color::blue));
   // Without a locator model, create_map writes none of its own log lines.
   EXPECT_TRUE(own_lines(log).empty()) << log;

   Model *model = map->models[model_name];
   ASSERT_NE(model, nullptr);
   ASSERT_NE(map->collision_mesh, nullptr);
   EXPECT_EQ(map->collision_mesh->model, model);
   // Two floor triangles plus the wall triangle.
   EXPECT_EQ(map->collision_mesh->faces.size(), 3u);

   ASSERT_EQ(map->entity2s.size(), 2u);
   Entity2 *geometry = map->entity2s[0];
   EXPECT_EQ(geometry->type, Entity2::LEVEL_GEOMETRY);
   EXPECT_EQ(geometry->model, model);
   // The geometry entity carries no name.
   EXPECT_EQ(geometry->name, "");
   // the level's texture lives on the model, not on the geometry object
   EXPECT_TRUE(geometry->textures.entries.empty());
   ASSERT_TRUE(model->textures.has(0));
   EXPECT_NE(model->textures.get(0), nullptr);
   EXPECT_EQ(model->textures.get(0), map->bitmaps[texture_name]);
   // Only object 0 (the floor) gets the room texture, not the wall.
   EXPECT_FALSE(model->textures.has(1));
   // the geometry's box is the room's bounds
   EXPECT_FLOAT_EQ(geometry->box.min.x, -10);
   // -10 comes from the floor corners, 5 from the wall's fifth vertex.
   EXPECT_FLOAT_EQ(geometry->box.max.y, 5);

   Door *door = dynamic_cast<Door *>(map->entity2s[1]);
   ASSERT_NE(door, nullptr);
   EXPECT_EQ(door->type, Entity2::DOOR);
   // The room's door is "door_to_" plus its name and leads to "door_from_" plus the name, the door
   // a door row puts in the hub.
   EXPECT_EQ(door->name, "door_to_Customize Your Character");
   EXPECT_EQ(door->destination, "door_from_Customize Your Character");
   EXPECT_EQ(door->map, map);
   expect_at(door, vec3d(0, 0, 0));
   delete map;
}

TEST_F(MapBuilderTest, only_objects_whose_names_begin_with_cherry_become_hearts_at_their_centres)
{
   std::string model_name = write_room_model();
   // Centres are (1, 2, 3) for cherry and (-2, 1, 3) for cherry_pit. "Cherry", "cherr" and
   // "my_cherry" show the match is a case-sensitive prefix.
   std::string locator_name =
         write_model("locators", triangle_object("cherry", 1, vec3d(0, 0, 0), vec3d(2, 4, 6)) +
                                       triangle_object("cherry_pit", 4, vec3d(-3, 1, 1), vec3d(-1, 1, 5)) +
                                       triangle_object("Cherry", 7, vec3d(9, 9, 9), vec3d(10, 10, 10)) +
                                       triangle_object("cherr", 10, vec3d(9, 9, 9), vec3d(10, 10, 10)) +
                                       triangle_object("my_cherry", 13, vec3d(9, 9, 9), vec3d(10, 10, 10)));

   testing::internal::CaptureStdout();
   Map *map = create_map("Sand Box", color::firebrick, model_name, write_bitmap("texture"), locator_name);
   std::string log = testing::internal::GetCapturedStdout();

   // Both size lines print the object count of the locator model, 5 here and 2 in the pebble test.
   // The found lines give each match's centre.
   std::vector<std::string> expected = {
      "size(start):5",
      "   cherry found at ( 1, 2, 3 )",
      "   cherry found at ( -2, 1, 3 )",
      "size(end):5",
      "...map post-processing complete.",
   };
   EXPECT_EQ(own_lines(log), expected) << log;

   // geometry, the hearts in locator order, then the door
   ASSERT_EQ(map->entity2s.size(), 4u);
   EXPECT_EQ(map->entity2s[0]->type, Entity2::LEVEL_GEOMETRY);
   expect_heart_at(map->entity2s[1], vec3d(1, 2, 3));
   expect_heart_at(map->entity2s[2], vec3d(-2, 1, 3));
   EXPECT_EQ(map->entity2s[3]->type, Entity2::DOOR);
   // Hearts are given the map they were placed in.
   EXPECT_EQ(map->entity2s[1]->map, map);
   delete map;
}

TEST_F(MapBuilderTest, a_cherry_without_faces_gives_a_heart_at_the_origin)
{
   // The object has a vertex at (5, 5, 5) but no face, and its heart still lands at the origin.
   std::string locator_name = write_model("locators", "o cherry_stone\nv 5 5 5\n");

   Map *map = create_map("Sand Box", color::firebrick, write_room_model(), write_bitmap("texture"), locator_name);

   // Geometry, the heart, then the door.
   ASSERT_EQ(map->entity2s.size(), 3u);
   expect_heart_at(map->entity2s[1], vec3d(0, 0, 0));
   delete map;
}

TEST_F(MapBuilderTest, a_locator_model_without_cherries_writes_its_lines_and_places_nothing)
{
   std::string locator_name = write_model("locators", triangle_object("pebble", 1, vec3d(0, 0, 0), vec3d(1, 1, 1)) +
                                                            triangle_object("stone", 4, vec3d(0, 0, 0), vec3d(1, 1, 1)));

   testing::internal::CaptureStdout();
   Map *map = create_map("Sand Box", color::firebrick, write_room_model(), write_bitmap("texture"), locator_name);
   std::string log = testing::internal::GetCapturedStdout();

   // The size and completion lines are written even when no object matches.
   std::vector<std::string> expected = {"size(start):2", "size(end):2", "...map post-processing complete."};
   EXPECT_EQ(own_lines(log), expected) << log;
   // Only the geometry and door entities remain.
   EXPECT_EQ(map->entity2s.size(), 2u);
   delete map;
}

TEST_F(MapBuilderTest, a_locator_model_that_cannot_be_loaded_skips_the_pass_silently)
{
   // a bitmap file name, as some rooms pass, that no model file has
   testing::internal::CaptureStdout();
   Map *map = create_map("Sand Box", color::firebrick, write_room_model(), write_bitmap("texture"),
                         fixture_name("absent") + ".png");
   // A locator name that no model file has produces no size lines either.
   std::string log = testing::internal::GetCapturedStdout();

   EXPECT_TRUE(own_lines(log).empty()) << log;
   ASSERT_EQ(map->entity2s.size(), 2u);
   EXPECT_EQ(map->entity2s[0]->type, Entity2::LEVEL_GEOMETRY);
   EXPECT_EQ(map->entity2s[1]->type, Entity2::DOOR);
   delete map;
}

TEST_F(MapBuilderTest, a_texture_that_cannot_be_loaded_leaves_object_zero_untextured)
{
   std::string model_name = write_room_model();

   // The texture name points at no file, but the room is still built.
   Map *map = create_map("Water Room", color::blue, model_name, fixture_name("absent") + ".png", "");

   Model *model = map->models[model_name];
   ASSERT_NE(model, nullptr);
   // Slot 0 exists but holds null, so object 0 is drawn untextured.
   EXPECT_TRUE(model->textures.has(0));
   EXPECT_EQ(model->textures.get(0), nullptr);
   EXPECT_EQ(map->entity2s.size(), 2u);
   delete map;
}

TEST_F(MapBuilderTest, a_room_whose_model_is_missing_keeps_its_door_and_an_empty_mesh)
{
   // The cherry's box runs from (0, 0, 0) to (2, 2, 2), so its heart should sit at (1, 1, 1).
   std::string locator_name = write_model("locators", triangle_object("cherry", 1, vec3d(0, 0, 0), vec3d(2, 2, 2)));
   std::string missing = fixture_name("missing") + ".obj";

   testing::internal::CaptureStdout();
   Map *map = create_map("Water Room", color::blue, missing, write_bitmap("texture"), locator_name);
   std::string log = testing::internal::GetCapturedStdout();

   // The failure is only logged, naming both the model file and the room.
   EXPECT_NE(log.find("[start_map] could not load the room model \"" + missing + "\" for \"Water Room\""),
             std::string::npos)
         << log;
   // The mesh object still exists, with no model and no faces.
   ASSERT_NE(map->collision_mesh, nullptr);
   EXPECT_EQ(map->collision_mesh->model, nullptr);
   EXPECT_TRUE(map->collision_mesh->faces.empty());

   // no geometry object: its empty box would throw the player out on every frame
   ASSERT_EQ(map->entity2s.size(), 2u);
   // With no geometry entity, the heart moves to index 0.
   expect_heart_at(map->entity2s[0], vec3d(1, 1, 1));
   Door *door = dynamic_cast<Door *>(map->entity2s[1]);
   ASSERT_NE(door, nullptr);
   EXPECT_EQ(door->name, "door_to_Water Room");
   // Asking again for geometry returns null and adds nothing.
   EXPECT_EQ(add_level_geometry(map), nullptr);
   EXPECT_EQ(map->entity2s.size(), 2u);
   delete map;
}

// Where the line between a usable room model and a missing one runs: one
// triangle of real corners is enough, anything less is no room.
TEST_F(MapBuilderTest, a_room_model_without_a_usable_triangle_counts_as_missing)
{
   struct Case
   {
      const char *what;
      const char *text;
      bool usable;
   } cases[] = {
      {"vertices without faces", "o floor\nv 0 0 0\nv 1 0 0\nv 0 0 1\n", false},
      {"only a quad", "o floor\nv 0 0 0\nv 1 0 0\nv 1 0 1\nv 0 0 1\nf 1 2 3 4\n", false},
      {"a triangle past the vertices", "o floor\nv 0 0 0\nv 1 0 0\nf 1 2 3\n", false},
      {"a triangle with a corner missing", "o floor\nv 0 0 0\nv 1 0 0\nv 0 0 1\nf 1 2 x\n", false},
      {"a quad, then one triangle", "o floor\nv 0 0 0\nv 1 0 0\nv 1 0 1\nv 0 0 1\nf 1 2 3 4\nf 1 2 3\n",
       true},
   };
   for (const Case &c : cases)
   {
      // Names each fixture by its index in the table, 0 to 4.
      std::string name = write_model(std::to_string(&c - cases), c.text);

      testing::internal::CaptureStdout();
      // start_map takes only a name and a model, with no texture or locators.
      Map *map = start_map("Select a Level", name);
      std::string log = testing::internal::GetCapturedStdout();

      ASSERT_NE(map->collision_mesh, nullptr) << c.what;
      EXPECT_EQ(map->collision_mesh->model != nullptr, c.usable) << c.what;
      // The last case has exactly one face, so its quad is not counted and only the triangle is.
      EXPECT_EQ(map->collision_mesh->faces.size(), c.usable ? 1u : 0u) << c.what;
      EXPECT_EQ(add_level_geometry(map) != nullptr, c.usable) << c.what;
      // The could-not-load line appears exactly for the unusable cases.
      EXPECT_EQ(log.find("[start_map] could not load the room model \"" + name + "\" for \"Select a Level\"")
                      != std::string::npos,
                !c.usable)
            << c.what << "\n"
            << log;
      delete map;
   }
}

TEST_F(MapBuilderTest, a_hand_built_room_starts_named_with_its_mesh_and_the_default_background)
{
   std::string model_name = write_room_model();
   // Unlike create_map, start_map adds no entities yet.
   Map *map = start_map("Select a Level", model_name);

   EXPECT_EQ(map->name, "Select a Level");
   // A background the caller never passed, so start_map sets a default.
   EXPECT_TRUE(colors_near(map->background_color, color::html("a1de65", 1.0)));
   ASSERT_NE(map->collision_mesh, nullptr);
   EXPECT_EQ(map->collision_mesh->model, map->models[model_name]);
   EXPECT_TRUE(map->entity2s.empty());

   Entity2 *geometry = add_level_geometry(map);
   ASSERT_NE(geometry, nullptr);
   ASSERT_EQ(map->entity2s.size(), 1u);
   EXPECT_EQ(map->entity2s[0], geometry);
   EXPECT_EQ(geometry->type, Entity2::LEVEL_GEOMETRY);
   EXPECT_EQ(geometry->model, map->models[model_name]);
   delete map;
}

struct DoorRowCase
{
   // Also the test's instance name, through the generator in INSTANTIATE_TEST_SUITE_P.
   const char *title;
   std::vector<std::string> rooms; // "*" stands for the hub itself
   std::vector<std::pair<std::string, float>> doors; // room name and door x
};

// Makes gtest print the title instead of raw bytes when a case fails.
void PrintTo(const DoorRowCase &c, std::ostream *os) { *os << c.title; }

class DoorRowTest : public ::testing::TestWithParam<DoorRowCase>
{
protected:
   void SetUp() override { ASSERT_TRUE(start_framework()); }
};

TEST_P(DoorRowTest, places_one_door_per_other_room_by_list_index)
{
   const DoorRowCase &c = GetParam();
   // The hub lives on the stack and is never deleted; only the rooms in owned are.
   Map hub;
   hub.name = "Select a Level";
   std::vector<Map *> owned;
   std::vector<Map *> rooms;
   for (auto &name : c.rooms)
   {
      if (name == "*")
      {
         rooms.push_back(&hub);
         continue;
      }
      Map *room = new Map();
      room->name = name;
      owned.push_back(room);
      rooms.push_back(room);
   }

   add_door_row(&hub, rooms);

   // One door per room other than the hub, in list order.
   ASSERT_EQ(hub.entity2s.size(), c.doors.size());
   for (size_t i = 0; i < c.doors.size(); i++)
   {
      Door *door = dynamic_cast<Door *>(hub.entity2s[i]);
      ASSERT_NE(door, nullptr);
      // Named the reverse of a room's own door, so the hub's door_from_X leads to X's door_to_X
      // and X's door leads back.
      EXPECT_EQ(door->name, "door_from_" + c.doors[i].first);
      EXPECT_EQ(door->destination, "door_to_" + c.doors[i].first);
      EXPECT_EQ(door->map, &hub);
      // x is -27 + 7 × the room's list index, at z 16. In the hub_skipped case B, at index 2, gets
      // -13 although it is only the second door.
      expect_at(door, vec3d(c.doors[i].second, 0, 16));
   }
   for (Map *room : owned) delete room;
}

INSTANTIATE_TEST_SUITE_P(
      Rows, DoorRowTest,
      ::testing::Values(
            DoorRowCase{"empty", {}, {}},
            DoorRowCase{"hub_skipped_keeps_places", {"A", "*", "B"}, {{"A", -27}, {"B", -13}}},
            DoorRowCase{"only_the_hub", {"*"}, {}},
            DoorRowCase{"the_four_rooms",
                        {"Sand Box", "Water Room", "Customize Your Character", "Bouncy Trouncy"},
                        {{"Sand Box", -27}, {"Water Room", -20}, {"Customize Your Character", -13},
                         {"Bouncy Trouncy", -6}}}),
      [](const ::testing::TestParamInfo<DoorRowCase> &info) { return std::string(info.param.title); });

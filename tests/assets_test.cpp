// The generated data/ folder, read through the game's own caches and loader.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bitmap_bin.h"
#include "font_bin.h"
#include "model.h"
#include "model_bin.h"
#include "test_support.h"

namespace
{

// The first nine entries are the room models, which the prefix test below reaches by index 0 to 8.
// The last two, whose names end in picture extensions, are also read through the model cache by
// the cherry test.
const char *const model_files[] = {
   "sandbox-04.obj", "water_room-03e.obj", "customize_room-01c.obj", "bouncy_trouncy-06t.obj",
   "level_select_worl-02.obj", "magick_world-04.obj", "yup.obj", "level-03.obj", "force_field_thing-02.obj",
   "hero-06.obj", "simple_bitmap_on_back-01.obj", "door-05.obj", "ant-03.obj", "info_pod-03.obj",
   "heart_item-01.obj", "just_a_textured_quad-01.obj", "unit_sphere-01.obj", "10x10_plane_tx-04.png",
   "10x10_plane_tx-04.jpg"};

// Every entry must load and be at least 16 pixels wide; four of them are checked again for clear
// corners.
const char *const bitmap_files[] = {
   "scaly.jpg", "nothing.png", "door_texture_256.jpg", "an_grey.png", "ant-03.png", "infoppod3.jpg",
   "heart_item-01tx.png", "paper_clip.png", "bottle_cap.png", "doll_head32.png", "quarter.png", "sand-01.jpg",
   "bark.jpg", "water2.png", "water_room-05.jpg", "Grass_texture_sketchup_warehouse_type069_0.jpg",
   "grass128.jpg", "trees.png", "now_with_stone_thing-01.png", "cool_yea_fan_sure.png", "new_tex.jpg"};

class AssetsTest : public ::testing::Test
{
protected:
   // A fatal failure inside SetUp stops the test before its body runs, so no cache is built when
   // the framework fails to start.
   void SetUp() override { ASSERT_TRUE(start_framework()); }
};

// compare returns zero only when the first prefix.size() characters of text equal prefix. A text
// shorter than the prefix therefore fails, and an empty prefix always passes; for example
// starts_with("super_bounce_Plane.004", "bounce") is false.
bool starts_with(const std::string &text, const std::string &prefix)
{
   return text.compare(0, prefix.size(), prefix) == 0;
}

TEST_F(AssetsTest, every_model_loads_with_whole_textured_triangles)
{
   ModelBin models("data/models");
   for (const char *file : model_files)
   {
      SCOPED_TRACE(file);
      // auto_get loads the file on the first request and keeps it, so each model is read once per
      // test.
      Model *model = models.auto_get(file);
      ASSERT_NE(model, nullptr);
      ASSERT_FALSE(model->objects.empty());
      for (Model::Object &object : model->objects)
      {
         SCOPED_TRACE(object.name);
         // The tint only colours textured faces, so every object has uvs.
         EXPECT_TRUE(object.has_uvs);
         ASSERT_GT(object.get_num_faces(), 0);
         // face_index_lists, uv_index_lists and normal_index_lists run in parallel with one entry
         // per face, so f and k index all three.
         for (size_t f = 0; f < object.face_index_lists.size(); f++)
         {
            // The collision mesh ignores anything but triangles.
            ASSERT_EQ(object.face_index_lists[f].size(), 3u);
            for (int k = 0; k < 3; k++)
            {
               int v = object.face_index_lists[f][k], t = object.uv_index_lists[f][k],
                   n = object.normal_index_lists[f][k];
               // Indexes are zero-based into the model-wide vertex, uv and normal arrays that all
               // its objects share.
               ASSERT_TRUE(v >= 0 && v < (int)model->vertexes.size());
               ASSERT_TRUE(t >= 0 && t < (int)model->uvs.size());
               ASSERT_TRUE(n >= 0 && n < (int)model->normals.size());
            }
         }
      }
   }
}

struct RoomObjects
{
   const char *file;
   // What the builders ask for by name, and what they reach by index.
   std::vector<std::string> names;
   // Pairs of object index and required name prefix; an empty prefix only demands that the index
   // exists.
   std::vector<std::pair<int, std::string>> index_prefixes;
};

TEST_F(AssetsTest, room_models_hold_every_object_the_builders_ask_for)
{
   const RoomObjects rooms[] = {
      {"sandbox-04.obj", {"floor_Plane.002", "platform_Plane.001", "walls_Plane"}, {}},
      // Objects 0 and 1 get the water texture: they are the pools.
      {"water_room-03e.obj", {}, {{0, "water"}, {1, "water"}, {2, ""}, {3, ""}}},
      // Tints on 0 and 1 land on the walls and the ground.
      {"customize_room-01c.obj", {"walls_Plane.004", "ground_Plane"}, {{0, "walls_Plane.004"}, {1, "ground_Plane"}}},
      // 2, 3 and 4 get the water texture: the blue bouncy parts.
      {"bouncy_trouncy-06t.obj",
       {},
       {{0, ""}, {1, ""}, {2, "bounce"}, {3, "bounce"}, {4, "super_bounce"}, {5, ""}}},
      {"level_select_worl-02.obj", {"Plane.000", "Plane.001_Plane.002"}, {}},
      // Tints on 2 and 3: the raised ground and the pond.
      {"magick_world-04.obj",
       {"walls_Plane.001", "Plane_Plane.003", "elevated_Plane.002", "water_Plane.004"},
       {{2, "elevated_Plane.002"}, {3, "water_Plane.004"}}},
      {"yup.obj", {"Plane"}, {}},
      {"level-03.obj", {"Plane"}, {}},
      {"force_field_thing-02.obj", {}, {{0, ""}, {1, ""}}},
   };
   ModelBin models("data/models");
   for (const RoomObjects &room : rooms)
   {
      SCOPED_TRACE(room.file);
      Model *model = models.auto_get(room.file);
      ASSERT_NE(model, nullptr);
      for (const std::string &name : room.names) EXPECT_NE(model->get_object_by_name(name), nullptr) << name;
      for (const auto &wanted : room.index_prefixes)
      {
         // ASSERT rather than EXPECT, because the next line indexes objects with this number.
         ASSERT_LT(wanted.first, (int)model->objects.size());
         EXPECT_TRUE(starts_with(model->objects[wanted.first].name, wanted.second))
            << wanted.first << " is " << model->objects[wanted.first].name;
      }
   }
}

TEST_F(AssetsTest, only_the_surfaces_meant_to_be_special_carry_a_surface_prefix)
{
   // A stray prefix would make a floor bounce, slip or water the player.
   const char *const prefixes[] = {"water", "bounce", "super_bounce", "slippy"};
   // Exact names, matched whole: a listed object must carry one of the prefixes, and any object
   // with a prefix must be listed.
   const std::vector<std::string> special = {"water_pool_Plane", "water_pool_Plane.001", "water_Plane.004",
                                             "bounce_Plane.002", "bounce_Plane.003", "super_bounce_Plane.004"};
   ModelBin models("data/models");
   // 9 covers only the room models at the head of model_files, not the later entries.
   for (int i = 0; i < 9; i++)
   {
      Model *model = models.auto_get(model_files[i]);
      ASSERT_NE(model, nullptr);
      for (Model::Object &object : model->objects)
      {
         bool prefixed = false;
         // Matches any of the four prefixes; "super_bounce" needs its own entry because it does
         // not start with "bounce".
         for (const char *prefix : prefixes) prefixed |= starts_with(object.name, prefix);
         bool meant = std::find(special.begin(), special.end(), object.name) != special.end();
         EXPECT_EQ(prefixed, meant) << model_files[i] << ": " << object.name;
      }
   }
}

TEST_F(AssetsTest, locator_models_mark_a_few_hearts_with_cherry_objects)
{
   ModelBin models("data/models");
   for (const char *file : {"10x10_plane_tx-04.png", "10x10_plane_tx-04.jpg"})
   {
      SCOPED_TRACE(file);
      Model *model = models.auto_get(file);
      ASSERT_NE(model, nullptr);
      int cherries = 0;
      // Each bool adds 0 or 1.
      for (Model::Object &object : model->objects) cherries += starts_with(object.name, "cherry");
      EXPECT_GE(cherries, 3);
      EXPECT_LT(cherries, (int)model->objects.size()); // the plane itself is no cherry
   }
}

TEST_F(AssetsTest, every_bitmap_loads_and_the_pictures_are_clear_around_them)
{
   BitmapBin bitmaps("data/bitmaps");
   for (const char *file : bitmap_files)
   {
      SCOPED_TRACE(file);
      ALLEGRO_BITMAP *bitmap = bitmaps.auto_get(file);
      ASSERT_NE(bitmap, nullptr);
      EXPECT_GE(al_get_bitmap_width(bitmap), 16);
   }

   ALLEGRO_BITMAP *nothing = bitmaps.auto_get("nothing.png");
   ASSERT_NE(nothing, nullptr);
   // Every pixel of nothing.png must be fully transparent, not just its corners.
   for (int y = 0; y < al_get_bitmap_height(nothing); y++)
      for (int x = 0; x < al_get_bitmap_width(nothing); x++)
         ASSERT_EQ(al_get_pixel(nothing, x, y).a, 0.0f) << x << "," << y;

   for (const char *file : {"paper_clip.png", "bottle_cap.png", "doll_head32.png", "heart_item-01tx.png"})
   {
      SCOPED_TRACE(file);
      ALLEGRO_BITMAP *picture = bitmaps.auto_get(file);
      ASSERT_NE(picture, nullptr);
      int w = al_get_bitmap_width(picture), h = al_get_bitmap_height(picture);
      // corner % 2 picks the column and corner / 2 the row: 0 is top left, 1 top right, 2 bottom
      // left, 3 bottom right at (w - 1, h - 1).
      for (int corner = 0; corner < 4; corner++)
         EXPECT_EQ(al_get_pixel(picture, corner % 2 ? w - 1 : 0, corner / 2 ? h - 1 : 0).a, 0.0f);
      // Something is drawn: a good part of the picture is solid.
      int solid = 0;
      for (int y = 0; y < h; y++)
         for (int x = 0; x < w; x++) solid += al_get_pixel(picture, x, y).a > 0.99f;
      // Integer division: a 32 by 32 picture gives 1024 / 50 = 20, so more than 20 solid pixels
      // are needed, about 2 percent.
      EXPECT_GT(solid, w * h / 50);
   }
}

TEST_F(AssetsTest, the_font_loads_in_every_size_the_display_uses)
{
   FontBin fonts("data/fonts");
   // Each size is requested as its own identifier and so gets its own record and font.
   for (int size : {70, 50, 40, 30, 21})
   {
      // The font cache takes the point size from the text after the last blank, for example
      // "geekabyte2.ttf 21".
      ALLEGRO_FONT *font = fonts.auto_get("geekabyte2.ttf " + std::to_string(size));
      ASSERT_NE(font, nullptr) << size;
      // The title must render wider in pixels than the point size, a rough sign that the font has
      // real glyphs.
      EXPECT_GT(al_get_text_width(font, "Hiding Under a Leaf"), size);
   }
}

} // namespace

// JPEG textures cut short or damaged inside, as a broken copy leaves them:
// each loads or fails cleanly, and every intact one decodes as before.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bitmap_bin.h"
#include "data_copy.h"
#include "map.h"
#include "model.h"
#include "test_support.h"

namespace
{
typedef std::string Bytes;

std::string bitmaps_folder()
{
   ALLEGRO_PATH *resources = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
   std::string folder = std::string(al_path_cstr(resources, '/')) + "data/bitmaps/";
   al_destroy_path(resources);
   return folder;
}

// Every JPEG the asset generator wrote.
std::vector<std::string> generated_jpegs()
{
   std::vector<std::string> names;
   for (auto &entry : std::filesystem::directory_iterator(bitmaps_folder()))
      if (entry.path().extension() == ".jpg") names.push_back(entry.path().filename().string());
   std::sort(names.begin(), names.end());
   return names;
}

const int random_fill = -1;

// From the middle on, up to length bytes set to fill (or to random bytes).
Bytes overwrite_middle(const Bytes &bytes, size_t length, int fill)
{
   Bytes damaged = bytes;
   std::mt19937 generator(7);
   size_t start = damaged.size() / 2;
   for (size_t i = start; i < std::min(start + length, damaged.size()); i++)
      damaged[i] = (char)(fill == random_fill ? generator() & 0xff : fill);
   return damaged;
}

// A copy whose frame header claims width x height pixels, cut `kept` bytes
// into its scan data; "" if the file has no frame header before its scan.
Bytes claiming_size(const Bytes &intact, int width, int height, size_t kept)
{
   Bytes damaged = intact;
   size_t at = 2;
   bool claimed = false;
   while (at + 4 <= damaged.size() && (unsigned char)damaged[at] == 0xff)
   {
      unsigned char marker = (unsigned char)damaged[at + 1];
      size_t length = (size_t)(unsigned char)damaged[at + 2] << 8 | (unsigned char)damaged[at + 3];
      // Baseline, extended and progressive frame headers: precision, then
      // height and width, big-endian.
      if (marker >= 0xc0 && marker <= 0xc2 && at + 9 <= damaged.size())
      {
         damaged[at + 5] = (char)(height >> 8);
         damaged[at + 6] = (char)(height & 0xff);
         damaged[at + 7] = (char)(width >> 8);
         damaged[at + 8] = (char)(width & 0xff);
         claimed = true;
      }
      if (marker == 0xda) return claimed ? damaged.substr(0, at + 2 + length + kept) : "";
      at += 2 + length;
   }
   return "";
}

long peak_resident_mib()
{
   rusage usage;
   getrusage(RUSAGE_SELF, &usage);
   return usage.ru_maxrss / 1024;
}

// Run in a process of its own, started with the framework and the display
// (a few hundred MiB under the sanitizers): leaves with 0 when the picture
// was refused and loading it raised the process's peak resident size by far
// less than the smallest claimed picture needs (686 MiB).
[[noreturn]] void load_in_little_memory(const std::string &path)
{
   long before = peak_resident_mib();
   ALLEGRO_BITMAP *bitmap = al_load_bitmap(path.c_str());
   long rise = peak_resident_mib() - before;
   std::fprintf(stderr, "%s, the peak raised by %ld MiB\n", bitmap ? "loaded" : "refused", rise);
   std::fflush(stderr);
   std::_Exit(!bitmap && rise < 64 ? 0 : 1);
}

struct Damage
{
   const char *what;
   Bytes (*make)(const Bytes &intact);
   bool refused; // must fail to load; otherwise loading is allowed
};

const Damage damages[] = {
   {"header only", [](const Bytes &b) { return b.substr(0, 2); }, true},
   {"first 7030 bytes", [](const Bytes &b) { return b.substr(0, std::min<size_t>(7030, b.size() - 2)); }, true},
   {"a quarter", [](const Bytes &b) { return b.substr(0, b.size() / 4); }, true},
   {"half", [](const Bytes &b) { return b.substr(0, b.size() / 2); }, true},
   {"all but the end marker", [](const Bytes &b) { return b.substr(0, b.size() - 2); }, true},
   {"all but the last byte", [](const Bytes &b) { return b.substr(0, b.size() - 1); }, true},
   {"zeros in the middle", [](const Bytes &b) { return overwrite_middle(b, 64, 0x00); }, false},
   {"0xff in the middle", [](const Bytes &b) { return overwrite_middle(b, 64, 0xff); }, false},
   {"random bytes in the middle", [](const Bytes &b) { return overwrite_middle(b, 256, random_fill); }, false},
   {"one byte flipped in the middle",
    [](const Bytes &b) {
       Bytes d = b;
       d[d.size() / 2] = (char)~d[d.size() / 2];
       return d;
    },
    false},
   {"half of it random",
    [](const Bytes &b) { return overwrite_middle(b, b.size(), random_fill); }, false},
};

class JpegLoaderTest : public ::testing::Test
{
protected:
   std::string folder;

   void SetUp() override
   {
      ASSERT_TRUE(start_framework());
      ASSERT_NE(test_display(), nullptr);
      folder = make_temp_folder();
      ASSERT_FALSE(folder.empty());
   }
};

int differing_pixels(ALLEGRO_BITMAP *a, ALLEGRO_BITMAP *b)
{
   int w = al_get_bitmap_width(a), h = al_get_bitmap_height(a);
   ALLEGRO_LOCKED_REGION *la = al_lock_bitmap(a, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_READONLY);
   ALLEGRO_LOCKED_REGION *lb = al_lock_bitmap(b, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_READONLY);
   int differing = 0;
   for (int y = 0; y < h; y++)
   {
      const unsigned char *ra = (const unsigned char *)la->data + y * la->pitch;
      const unsigned char *rb = (const unsigned char *)lb->data + y * lb->pitch;
      for (int x = 0; x < w; x++) differing += std::memcmp(ra + 4 * x, rb + 4 * x, 4) != 0;
   }
   al_unlock_bitmap(a);
   al_unlock_bitmap(b);
   return differing;
}
} // namespace

TEST_F(JpegLoaderTest, every_generated_jpeg_decodes_as_the_image_add_on_decodes_it)
{
   std::vector<std::string> names = generated_jpegs();
   ASSERT_GE(names.size(), 9u);
   for (const std::string &name : names)
   {
      std::string path = bitmaps_folder() + name;
      ALLEGRO_BITMAP *loaded = al_load_bitmap(path.c_str());
      // The add-on's stream reader, which is not the one the game loads with.
      ALLEGRO_FILE *file = al_fopen(path.c_str(), "rb");
      ASSERT_NE(file, nullptr) << name;
      ALLEGRO_BITMAP *reference = al_load_bitmap_f(file, ".jpg");
      al_fclose(file);
      ASSERT_NE(loaded, nullptr) << name;
      ASSERT_NE(reference, nullptr) << name;

      EXPECT_EQ(al_get_bitmap_width(loaded), al_get_bitmap_width(reference)) << name;
      EXPECT_EQ(al_get_bitmap_height(loaded), al_get_bitmap_height(reference)) << name;
      EXPECT_EQ(al_get_bitmap_format(loaded), al_get_bitmap_format(reference)) << name;
      EXPECT_EQ(al_get_bitmap_flags(loaded), al_get_bitmap_flags(reference)) << name;
      if (al_get_bitmap_width(loaded) == al_get_bitmap_width(reference)
          && al_get_bitmap_height(loaded) == al_get_bitmap_height(reference))
      {
         EXPECT_EQ(differing_pixels(loaded, reference), 0) << name;
      }
      al_destroy_bitmap(loaded);
      al_destroy_bitmap(reference);
   }
}

// A hang here runs into the test's time limit; a crash ends the process.
TEST_F(JpegLoaderTest, a_cut_or_damaged_jpeg_loads_or_fails_cleanly)
{
   for (const std::string &name : generated_jpegs())
   {
      Bytes intact = read_bytes(bitmaps_folder() + name);
      ASSERT_GT(intact.size(), 1000u) << name;
      for (const Damage &damage : damages)
      {
         std::string path = folder + "/" + name;
         write_bytes(path, damage.make(intact));
         ALLEGRO_BITMAP *bitmap = al_load_bitmap(path.c_str());
         if (damage.refused)
         {
            EXPECT_EQ(bitmap, nullptr) << name << ": " << damage.what;
         }
         if (bitmap)
         {
            // Whatever is decoded keeps the picture's size.
            ALLEGRO_BITMAP *whole = al_load_bitmap((bitmaps_folder() + name).c_str());
            ASSERT_NE(whole, nullptr);
            EXPECT_EQ(al_get_bitmap_width(bitmap), al_get_bitmap_width(whole)) << name << ": " << damage.what;
            EXPECT_EQ(al_get_bitmap_height(bitmap), al_get_bitmap_height(whole)) << name << ": " << damage.what;
            al_destroy_bitmap(whole);
            al_destroy_bitmap(bitmap);
         }
      }
   }
}

// A header that claims a huge picture in front of a few hundred bytes of
// scan data: refused without making, or waiting for, the claimed picture.
TEST_F(JpegLoaderTest, a_header_claiming_a_huge_picture_is_refused_in_little_memory)
{
   // The child starts afresh instead of forking a process with a display.
   GTEST_FLAG_SET(death_test_style, "threadsafe");
   struct Claim
   {
      int width, height;
   } claims[] = {{32768, 14336}, {16384, 16384}, {20000, 9000}, {65500, 65500}};
   Bytes intact = read_bytes(bitmaps_folder() + "bark.jpg");
   for (const Claim &claim : claims)
   {
      std::string size = std::to_string(claim.width) + "x" + std::to_string(claim.height);
      Bytes damaged = claiming_size(intact, claim.width, claim.height, 300);
      ASSERT_FALSE(damaged.empty()) << size;
      std::string path = folder + "/bark-" + size + ".jpg";
      write_bytes(path, damaged);
      EXPECT_EXIT(load_in_little_memory(path), testing::ExitedWithCode(0), "refused, the peak raised by") << size;
   }
}

TEST_F(JpegLoaderTest, what_is_no_jpeg_at_all_fails_to_load)
{
   std::string random_path = folder + "/random.jpg";
   Bytes random(8192, '\0');
   std::mt19937 generator(99);
   for (char &c : random) c = (char)(generator() & 0xff);
   write_bytes(random_path, random);
   std::string empty_path = folder + "/empty.jpg";
   write_bytes(empty_path, "");
   std::string directory_path = folder + "/directory.jpg";
   std::filesystem::create_directory(directory_path);

   for (const std::string &path : {random_path, empty_path, directory_path, folder + "/absent.jpg"})
      EXPECT_EQ(al_load_bitmap(path.c_str()), nullptr) << path;
}

// Through the game's own caches a refused texture is a failed load, as a
// missing file is: remembered as null, and the room goes on untextured there.
TEST(DamagedStartRoomTexture, is_a_failed_load_like_a_missing_file)
{
   struct Case
   {
      const char *what;
      bool remove;
   } cases[] = {{"missing", true}, {"cut in half", false}};
   ASSERT_TRUE(start_framework());
   std::string data = use_data_copy();
   ASSERT_FALSE(data.empty());
   for (const Case &c : cases)
   {
      // The start room paints two of its objects with it.
      std::string path = data + "bitmaps/grass128.jpg";
      Bytes intact = read_bytes(path);
      if (c.remove) std::filesystem::remove(path);
      else write_bytes(path, intact.substr(0, intact.size() / 2));

      Map room;
      testing::internal::CaptureStdout();
      Model *model = room.models["magick_world-04.obj"];
      ASSERT_NE(model, nullptr);
      model->set_texture_by_name("Plane_Plane.003", room.bitmaps["grass128.jpg"]);
      std::string log = testing::internal::GetCapturedStdout();

      EXPECT_NE(log.find("[Bin<struct ALLEGRO_BITMAP *>::auto_get] could not load \"grass128.jpg\""),
                std::string::npos)
            << c.what;
      EXPECT_EQ(room.bitmaps.get("grass128.jpg"), nullptr) << c.what;
      int object = -1;
      for (int i = 0; i < (int)model->objects.size(); i++)
         if (model->objects[i].name == "Plane_Plane.003") object = i;
      ASSERT_GE(object, 0);
      EXPECT_TRUE(model->textures.has(object)) << c.what;
      EXPECT_EQ(model->textures.get(object), nullptr) << c.what;
      write_bytes(path, intact);
   }
}

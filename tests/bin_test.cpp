/*
 * Tests the bitmap, font, model and sample caches against files written into a fresh folder below
 * the resources folder, checking what they load, what they print and how they file records. Each
 * cache keeps one record per identifier, sorted byte-wise, whether or not the load succeeded. A
 * failed record keeps a null item and is not tried again until clear. CountingBitmapBin logs every
 * load and destroy so tests can count disk reads. The BinFiles fixture creates and removes the
 * folder, and tests capture stdout and stderr to compare messages exactly.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_ttf.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bitmap_bin.h"
#include "font_bin.h"
#include "model_bin.h"
#include "palette.h"
#include "sample_bin.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace
{
// A bitmap cache that remembers what it was asked to load and destroy.
class CountingBitmapBin : public BitmapBin
{
public:
   // Full path handed to each real load attempt, in order; its size is the number of times the
   // cache went to disk.
   std::vector<std::string> loaded;
   // Every pointer passed on for destruction, including the null items of failed records.
   std::vector<ALLEGRO_BITMAP *> destroyed;

   using BitmapBin::BitmapBin;
   // Runs only when the cache decides to load, never for a request answered from an existing
   // record.
   ALLEGRO_BITMAP *load_data(std::string full_path) override
   {
      loaded.push_back(full_path);
      return BitmapBin::load_data(full_path);
   }
   void destroy_data(ALLEGRO_BITMAP *bitmap) override
   {
      destroyed.push_back(bitmap);
      BitmapBin::destroy_data(bitmap);
   }
};

// Identifiers in the order the records are stored, which the sort test compares against.
std::vector<std::string> identifiers_of(CountingBitmapBin &bin)
{
   std::vector<std::string> identifiers;
   for (auto *record : bin.records) identifiers.push_back(record->identifier);
   return identifiers;
}
} // namespace

// A folder of its own below the resources folder, with the caches' usual
// sub-folders; removed again afterwards.
class BinFiles : public testing::Test
{
protected:
   std::string name; // relative to the resources folder
   fs::path root;

   void SetUp() override
   {
      ASSERT_TRUE(start_framework());
      ALLEGRO_PATH *resources = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
      ASSERT_NE(nullptr, resources);
      // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so it needs a
      // writable, NUL-terminated buffer rather than the string itself.
      std::string pattern = std::string(al_path_cstr(resources, '/')) + "bin_test_XXXXXX";
      al_destroy_path(resources);
      std::vector<char> buffer(pattern.begin(), pattern.end());
      buffer.push_back('\0');
      ASSERT_NE(nullptr, mkdtemp(buffer.data()));
      root = buffer.data();
      // The caches take folders relative to the resources folder, so only the last component is
      // kept for folder().
      name = root.filename().string();
      for (const char *sub : {"bitmaps", "models", "fonts", "samples"}) fs::create_directory(root / sub);
   }
   void TearDown() override
   {
      std::error_code ignored;
      // root stays empty if SetUp failed before mkdtemp; the error code keeps remove_all from
      // throwing during teardown.
      if (!root.empty()) fs::remove_all(root, ignored);
   }

   std::string folder(const std::string &sub) { return name + "/" + sub; }

   // A w x h bitmap file of one colour.
   void write_bitmap(const std::string &file, int w, int h)
   {
      ALLEGRO_BITMAP *bitmap = al_create_bitmap(w, h);
      ASSERT_NE(nullptr, bitmap);
      ALLEGRO_STATE state;
      al_store_state(&state, ALLEGRO_STATE_TARGET_BITMAP);
      al_set_target_bitmap(bitmap);
      al_clear_to_color(color::orange);
      al_restore_state(&state);
      ASSERT_TRUE(al_save_bitmap((root / "bitmaps" / file).c_str(), bitmap));
      al_destroy_bitmap(bitmap);
   }

   void write_text(const std::string &sub, const std::string &file, const std::string &text)
   {
      // Binary mode writes the text byte for byte, which the WAV data with its zero bytes relies
      // on.
      std::ofstream out(root / sub / file, std::ios::binary);
      out << text;
   }
};

TEST_F(BinFiles, SecondRequestGivesTheSamePointerWithoutLoadingAgain)
{
   write_bitmap("a.png", 3, 5);
   CountingBitmapBin bin(folder("bitmaps"));

   testing::internal::CaptureStdout();
   ALLEGRO_BITMAP *first = bin["a.png"];
   ALLEGRO_BITMAP *second = bin.auto_get("a.png");
   ALLEGRO_BITMAP *third = bin.get("a.png");
   // Exactly one record line: the first request files the record, and the other two find it
   // without loading or printing.
   EXPECT_EQ("Bin::Record created -> a.png\n", testing::internal::GetCapturedStdout());

   ASSERT_NE(nullptr, first);
   EXPECT_EQ(3, al_get_bitmap_width(first));
   EXPECT_EQ(first, second);
   EXPECT_EQ(first, third);
   ASSERT_EQ(1u, bin.loaded.size());
   // The full path is the cache's folder below the resources folder, with '/'.
   EXPECT_EQ((root / "bitmaps" / "a.png").string(), bin.loaded[0]);
}

TEST_F(BinFiles, MissingFileIsReportedOnceAndRememberedUntilClear)
{
   CountingBitmapBin bin(folder("bitmaps"));

   testing::internal::CaptureStdout();
   // A failed load still files a record, whose item stays null, and prints the failure once.
   EXPECT_EQ(nullptr, bin["gone.png"]);
   EXPECT_EQ("Bin::Record created -> gone.png\n"
             "[Bin<struct ALLEGRO_BITMAP *>::auto_get] could not load \"gone.png\"\n",
             testing::internal::GetCapturedStdout());

   // The file appearing later does not matter until the cache is cleared.
   write_bitmap("gone.png", 2, 2);
   testing::internal::CaptureStdout();
   EXPECT_EQ(nullptr, bin["gone.png"]);
   EXPECT_EQ(nullptr, bin.get("gone.png"));
   // load refuses any identifier that already has a record, whether that record failed or not.
   EXPECT_FALSE(bin.load("gone.png", "gone.png"));
   EXPECT_EQ("", testing::internal::GetCapturedStdout());
   // Still one load: the null record answers every later request.
   EXPECT_EQ(1u, bin.loaded.size());
   ASSERT_EQ(1u, bin.records.size());
   EXPECT_EQ(nullptr, bin.records[0]->data);

   // clear hands every record's item to destroy_data, null ones included, then empties the
   // records.
   bin.clear();
   EXPECT_TRUE(bin.records.empty());
   ASSERT_EQ(1u, bin.destroyed.size());
   EXPECT_EQ(nullptr, bin.destroyed[0]);

   testing::internal::CaptureStdout();
   // With the records gone, the identifier is filed again, and this time the file is there.
   EXPECT_NE(nullptr, bin["gone.png"]);
   testing::internal::GetCapturedStdout();
   EXPECT_EQ(2u, bin.loaded.size());
}

TEST_F(BinFiles, RecordsStaySortedByteWiseAndClearGoesInThatOrder)
{
   write_bitmap("b.png", 1, 1);
   write_bitmap("a.png", 2, 1);
   write_bitmap("c.png", 3, 1);
   CountingBitmapBin bin(folder("bitmaps"));

   testing::internal::CaptureStdout();
   ALLEGRO_BITMAP *b = bin["b.png"];
   ALLEGRO_BITMAP *a = bin["a.png"];
   ALLEGRO_BITMAP *c = bin["c.png"];
   // Failures are filed too: capitals before small letters, a prefix before
   // its longer forms, bytes above 127 after every ASCII letter.
   for (const char *id : {"\xc3\xa9t\xc3\xa9", "a.png.x", "B", "a b", "", "zz", "a.pn"}) EXPECT_EQ(nullptr, bin[id]);
   testing::internal::GetCapturedStdout();
   ASSERT_NE(nullptr, a);
   ASSERT_NE(nullptr, b);
   ASSERT_NE(nullptr, c);

   // Failed identifiers are interleaved with the three loaded ones in one sorted list.
   std::vector<std::string> expected = {"",      "B",     "a b",   "a.pn", "a.png",
                                        "a.png.x", "b.png", "c.png", "zz",   "\xc3\xa9t\xc3\xa9"};
   EXPECT_EQ(expected, identifiers_of(bin));
   for (const std::string &id : expected)
   {
      ASSERT_NE(nullptr, bin.get_record(id)) << id;
      EXPECT_EQ(id, bin.get_record(id)->identifier);
   }
   // get_record matches whole identifiers only: "a" is a prefix of several records and "zzz" sorts
   // after "zz", yet neither is found.
   EXPECT_EQ(nullptr, bin.get_record("a"));
   EXPECT_EQ(nullptr, bin.get_record("zzz"));

   bin.clear();
   // Destruction follows record order: a, b and c sit at positions 4, 6 and 7, and the failures
   // give null.
   std::vector<ALLEGRO_BITMAP *> order = {nullptr, nullptr, nullptr, nullptr, a, nullptr, b, c, nullptr, nullptr};
   EXPECT_EQ(order, bin.destroyed);
}

TEST_F(BinFiles, IdentifiersDifferingInCaseAreSeparateItems)
{
   write_bitmap("Leaf.png", 4, 4);
   write_bitmap("leaf.png", 8, 8);
   CountingBitmapBin bin(folder("bitmaps"));
   testing::internal::CaptureStdout();
   ALLEGRO_BITMAP *upper = bin["Leaf.png"];
   ALLEGRO_BITMAP *lower = bin["leaf.png"];
   EXPECT_EQ(nullptr, bin["LEAF.png"]);
   testing::internal::GetCapturedStdout();
   ASSERT_NE(nullptr, upper);
   ASSERT_NE(nullptr, lower);
   EXPECT_EQ(4, al_get_bitmap_width(upper));
   EXPECT_EQ(8, al_get_bitmap_width(lower));
}

TEST_F(BinFiles, LoadFilesUnderItsOwnIdentifierAndNeverReplaces)
{
   write_bitmap("real.png", 6, 6);
   write_bitmap("other.png", 9, 9);
   CountingBitmapBin bin(folder("bitmaps"));

   testing::internal::CaptureStdout();
   // The first argument is the identifier to file under, the second the file to read.
   EXPECT_TRUE(bin.load("alias", "real.png"));
   EXPECT_FALSE(bin.load("alias", "other.png"));
   // The failed load still files "broken", so the good file on the next line is refused.
   EXPECT_FALSE(bin.load("broken", "nowhere.png"));
   EXPECT_FALSE(bin.load("broken", "real.png"));
   // load prints the record line but, unlike auto_get, no failure message.
   EXPECT_EQ("Bin::Record created -> alias\nBin::Record created -> broken\n",
             testing::internal::GetCapturedStdout());

   testing::internal::CaptureStdout();
   // Both requests are answered from records filed by load, with no output and no new load.
   ALLEGRO_BITMAP *alias = bin.auto_get("alias");
   EXPECT_EQ(nullptr, bin.auto_get("broken"));
   EXPECT_EQ("", testing::internal::GetCapturedStdout());
   ASSERT_NE(nullptr, alias);
   EXPECT_EQ(6, al_get_bitmap_width(alias));
   // Two loads, real.png and nowhere.png; the refused calls never reached the disk.
   EXPECT_EQ(2u, bin.loaded.size());
}

TEST_F(BinFiles, GetNeverLoads)
{
   write_bitmap("here.png", 1, 1);
   CountingBitmapBin bin(folder("bitmaps"));
   EXPECT_EQ(nullptr, bin.get_record("here.png"));
   testing::internal::CaptureStdout();
   // get only looks records up: the file exists, yet no record is made, nothing is loaded, and a
   // failure is reported.
   EXPECT_EQ(nullptr, bin.get("here.png"));
   EXPECT_EQ("[Bin<struct ALLEGRO_BITMAP *>::get] could not load \"here.png\"\n",
             testing::internal::GetCapturedStdout());
   EXPECT_TRUE(bin.loaded.empty());
   EXPECT_TRUE(bin.records.empty());
}

TEST_F(BinFiles, EveryKindNamesItsOwnTypeInItsMessages)
{
   struct Case
   {
      const char *type;
      // Each callable returns true when its cache gave null, so one Case runs the same checks on
      // any item type.
      std::function<bool(const std::string &)> auto_get, get;
   };
   BitmapBin bitmaps(folder("bitmaps"));
   FontBin fonts(folder("fonts"));
   ModelBin models(folder("models"));
   SampleBin samples(folder("samples"));
   Case cases[] = {
      {"Bin<struct ALLEGRO_BITMAP *>", [&](const std::string &id) { return bitmaps[id] == nullptr; },
       [&](const std::string &id) { return bitmaps.get(id) == nullptr; }},
      {"Bin<struct ALLEGRO_FONT *>", [&](const std::string &id) { return fonts[id] == nullptr; },
       [&](const std::string &id) { return fonts.get(id) == nullptr; }},
      {"Bin<class Model *>", [&](const std::string &id) { return models[id] == nullptr; },
       [&](const std::string &id) { return models.get(id) == nullptr; }},
      {"Bin<struct ALLEGRO_SAMPLE *>", [&](const std::string &id) { return samples[id] == nullptr; },
       [&](const std::string &id) { return samples.get(id) == nullptr; }},
   };
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.type);
      testing::internal::CaptureStdout();
      // get prints its message without filing a record. The first auto_get files one and reports
      // the failure, and the second is answered silently by that record.
      EXPECT_TRUE(c.get("unknown x"));
      EXPECT_TRUE(c.auto_get("missing 12"));
      EXPECT_TRUE(c.auto_get("missing 12"));
      EXPECT_EQ(std::string("[") + c.type + "::get] could not load \"unknown x\"\n" +
                   "Bin::Record created -> missing 12\n[" + c.type + "::auto_get] could not load \"missing 12\"\n",
                testing::internal::GetCapturedStdout());
   }
}

TEST_F(BinFiles, ModelCacheLoadsModelsAndReportsMissingOnesOnStandardError)
{
   // A minimal OBJ file: one object named tri, three vertices and one face.
   write_text("models", "tri.obj", "o tri\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
   ModelBin models(folder("models"));

   testing::internal::CaptureStdout();
   Model *model = models["tri.obj"];
   std::string out = testing::internal::GetCapturedStdout();
   ASSERT_NE(nullptr, model);
   EXPECT_EQ(model, models["tri.obj"]);
   ASSERT_EQ(1u, model->objects.size());
   EXPECT_EQ("tri", model->objects[0].name);
   // The loader's report comes before the record line.
   EXPECT_EQ(0u, out.find("Model Loaded\n"));
   EXPECT_NE(std::string::npos, out.find("\nBin::Record created -> tri.obj\n"));

   testing::internal::CaptureStdout();
   testing::internal::CaptureStderr();
   // The loader reports on stderr with the full path, while the cache reports on stdout.
   EXPECT_EQ(nullptr, models["none.obj"]);
   std::string err = testing::internal::GetCapturedStderr();
   out = testing::internal::GetCapturedStdout();
   EXPECT_EQ("Cannot open " + (root / "models" / "none.obj").string() + "\n", err);
   EXPECT_EQ("Bin::Record created -> none.obj\n[Bin<class Model *>::auto_get] could not load \"none.obj\"\n", out);
}

TEST_F(BinFiles, ModelThatCannotBeReadIsRememberedAsAFailureUntilClear)
{
   // A folder with a model's name cannot be opened as a file.
   fs::create_directory(root / "models" / "folder.obj");
   write_text("models", "nan.obj", "o tri\nv 0 0 0\nv nan 0 0\nv 0 1 0\nf 1 2 3\n");
   struct Case
   {
      const char *identifier;
      std::string err;
   } cases[] = {
      {"none.obj", "Cannot open " + (root / "models" / "none.obj").string() + "\n"},
      {"folder.obj", "Cannot open " + (root / "models" / "folder.obj").string() + "\n"},
      {"nan.obj", "Cannot load " + (root / "models" / "nan.obj").string() + ": line 3 holds a number that is not finite\n"},
   };
   for (const Case &c : cases)
   {
      const char *identifier = c.identifier;
      SCOPED_TRACE(identifier);
      // A fresh cache per case, so a records.size() of 1 refers to this identifier alone.
      ModelBin models(folder("models"));
      testing::internal::CaptureStdout();
      testing::internal::CaptureStderr();
      EXPECT_EQ(nullptr, models[identifier]);
      EXPECT_EQ(c.err, testing::internal::GetCapturedStderr());
      EXPECT_EQ(std::string("Bin::Record created -> ") + identifier + "\n[Bin<class Model *>::auto_get] could not load \"" +
                   identifier + "\"\n",
                testing::internal::GetCapturedStdout());
      ASSERT_EQ(1u, models.records.size());
      EXPECT_EQ(nullptr, models.records[0]->data);

      // A good file in its place is not tried until the cache is cleared.
      fs::remove(root / "models" / identifier);
      write_text("models", identifier, "o tri\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
      testing::internal::CaptureStdout();
      testing::internal::CaptureStderr();
      EXPECT_EQ(nullptr, models[identifier]);
      EXPECT_EQ(nullptr, models.get(identifier));
      EXPECT_EQ("", testing::internal::GetCapturedStderr());
      EXPECT_EQ("", testing::internal::GetCapturedStdout());

      models.clear();
      testing::internal::CaptureStdout();
      EXPECT_NE(nullptr, models[identifier]);
      testing::internal::GetCapturedStdout();
   }
}

TEST(FontBinSizes, StringToIntFollowsAtoi)
{
   struct Case
   {
      const char *text;
      int value;
   } cases[] = {
      {" 70", 70}, {"30", 30},   {" -5", -5},    {"  +12abc", 12},         {" x", 0},
      {" ", 0},    {"", 0},      {"\t\n 7", 7},  {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
      {"1 2", 1},  {"0x1f", 0},
   };
   // The cases show atoi-like reading: leading white space and one sign are skipped, and digits
   // stop at the first other character. No digits gives 0, hex is not read, and values out of
   // range clamp to INT_MAX or INT_MIN.
   for (const Case &c : cases) EXPECT_EQ(c.value, FontBin::string_to_int(c.text)) << '"' << c.text << '"';
}

TEST(FontBinSizes, SizeComesFromTheLastBlankOfTheFullPath)
{
   ASSERT_TRUE(start_framework());
   FontBin fonts("data/fonts");
   testing::internal::CaptureStdout();
   // The size is the number after the last blank, so 21 and 70 give separate fonts.
   ALLEGRO_FONT *small = fonts["geekabyte2.ttf 21"];
   ALLEGRO_FONT *large = fonts["geekabyte2.ttf 70"];
   ALLEGRO_FONT *plain = fonts["geekabyte2.ttf"];
   std::string out = testing::internal::GetCapturedStdout();
   ASSERT_NE(nullptr, small);
   ASSERT_NE(nullptr, large);
   EXPECT_NE(small, large);
   EXPECT_GT(al_get_font_line_height(large), al_get_font_line_height(small));

   // Without a size: the message, then the whole path at size 16.
   ALLEGRO_PATH *path = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
   al_append_path_component(path, "data");
   al_append_path_component(path, "fonts");
   al_set_path_filename(path, "geekabyte2.ttf");
   // The full path as the cache's message must show it: the resources folder, data, fonts, then
   // the file, joined with '/'.
   std::string full = al_path_cstr(path, '/');
   al_destroy_path(path);
   // The message quotes the full path without a size and comes before the record line.
   EXPECT_NE(std::string::npos,
             out.find("[FontBin::load_data] font size should be included in the identifier string \"" + full +
                      "\".\nBin::Record created -> geekabyte2.ttf\n"));
   ASSERT_NE(nullptr, plain);
   // Loaded directly at 16; equal line heights show that the cache fell back to size 16.
   ALLEGRO_FONT *sixteen = al_load_font(full.c_str(), 16, ALLEGRO_TTF_NO_KERNING);
   ASSERT_NE(nullptr, sixteen);
   EXPECT_EQ(al_get_font_line_height(sixteen), al_get_font_line_height(plain));
   al_destroy_font(sixteen);

   // A blank in the folder part splits there: no message, and no file.
   testing::internal::CaptureStdout();
   // The last blank here sits in the folder name, so the size text is "blank/geekabyte2.ttf" and
   // the path ending in "/with" does not exist. load_data is called directly, so no record is
   // involved.
   EXPECT_EQ(nullptr, fonts.load_data(make_temp_folder() + "/with blank/geekabyte2.ttf"));
   EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

TEST_F(BinFiles, SampleCacheLoadsWaveFiles)
{
   // 100 frames of 16-bit mono silence at 8000 Hz.
   auto le = [](uint32_t value, int bytes) {
      std::string s;
      for (int i = 0; i < bytes; i++) s += char((value >> (8 * i)) & 0xff);
      return s;
   };
   std::string data(200, '\0');
   // A 44-byte PCM header follows. The RIFF size is 36 + 200 = 236, and the fmt chunk of 16 bytes
   // gives format 1, one channel and 8000 Hz. The byte rate is 8000 * 2 = 16000, block align is 2
   // and samples are 16 bits. The 200 data bytes then make 200 / 2 = 100 frames.
   std::string wav = "RIFF" + le(36 + data.size(), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
                     le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(data.size(), 4) + data;
   write_text("samples", "blip.wav", wav);

   SampleBin samples(folder("samples"));
   testing::internal::CaptureStdout();
   ALLEGRO_SAMPLE *sample = samples["blip.wav"];
   EXPECT_EQ(sample, samples["blip.wav"]);
   EXPECT_EQ("Bin::Record created -> blip.wav\n", testing::internal::GetCapturedStdout());
   ASSERT_NE(nullptr, sample);
   EXPECT_EQ(100u, al_get_sample_length(sample));
}

TEST(BinPath, FolderPartsAreAppendedBelowTheResourcesFolder)
{
   ASSERT_TRUE(start_framework());
   ALLEGRO_PATH *resources = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
   int base = al_get_path_num_components(resources);
   std::string base_text = al_path_cstr(resources, '/');
   al_destroy_path(resources);

   struct Case
   {
      const char *folder;
      std::vector<std::string> parts;
   } cases[] = {
      {"data/bitmaps", {"data", "bitmaps"}},
      {"data//models/", {"data", "", "models", ""}},
      {"", {""}},
   };
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.folder);
      BitmapBin bin(c.folder);
      ASSERT_NE(nullptr, bin.path);
      ASSERT_EQ(base + (int)c.parts.size(), al_get_path_num_components(bin.path));
      for (size_t i = 0; i < c.parts.size(); i++)
         EXPECT_EQ(c.parts[i], al_get_path_component(bin.path, base + (int)i));
      EXPECT_EQ(0u, std::string(al_path_cstr(bin.path, '/')).find(base_text));
   }

   // A new folder replaces the old one; records made before keep theirs.
   BitmapBin bin("data/bitmaps");
   testing::internal::CaptureStdout();
   // Files a record under the old folder before the folder changes.
   bin["none.png"];
   bin.set_path("elsewhere");
   testing::internal::GetCapturedStdout();
   EXPECT_EQ(base + 1, al_get_path_num_components(bin.path));
   // -1 names the last component; the record's path still ends in bitmaps.
   EXPECT_EQ(std::string("bitmaps"), al_get_path_component(bin.records[0]->path, -1));
}

TEST(BinPath, WithoutAResourcesPathLoadsFailCleanly)
{
   // Allegro gives no resources path before it is started.
   if (al_is_system_installed()) GTEST_SKIP() << "needs a process in which Allegro was never started";
   BitmapBin bitmaps("data/bitmaps");
   ModelBin models("data/models");
   // Without a resources path the cache has no folder, and every load attempt below fails.
   EXPECT_EQ(nullptr, bitmaps.path);
   testing::internal::CaptureStdout();
   EXPECT_EQ(nullptr, bitmaps["scaly.jpg"]);
   EXPECT_EQ(nullptr, models["hero-06.obj"]);
   // load still files "other" and prints its record line, but no failure message.
   EXPECT_FALSE(models.load("other", "hero-06.obj"));
   EXPECT_EQ("Bin::Record created -> scaly.jpg\n"
             "[Bin<struct ALLEGRO_BITMAP *>::auto_get] could not load \"scaly.jpg\"\n"
             "Bin::Record created -> hero-06.obj\n"
             "[Bin<class Model *>::auto_get] could not load \"hero-06.obj\"\n"
             "Bin::Record created -> other\n",
             testing::internal::GetCapturedStdout());
   // Records sort byte-wise, so records[0] is "hero-06.obj", which was filed with a null path.
   EXPECT_EQ(nullptr, models.records[0]->path);
}

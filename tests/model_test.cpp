/*
 * Tests for Model, the loader and holder of a text model file made of shared vertex, uv and normal
 * pools plus named objects whose faces index those pools. Most tests write a file into a fresh
 * temporary folder, load it with stdout captured, and check the parsed pools, face index lists and
 * objects against exact values, including how malformed numbers, blanks, line endings and huge
 * inputs are read. Failing loads (missing, unreadable or non-finite files) must print one line on
 * stderr and leave every pool and object empty, while the texture map survives any load. Later
 * groups check the queries, the edits to the vertex pool, TextureMap and ColorMap, and drawing
 * into a memory bitmap or the backbuffer.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include "model.h"
#include "palette.h"
#include "test_support.h"
#include "texture_map.h"

namespace
{
// Writes a model file into a fresh temporary folder and returns its path.
std::string write_model(const std::string &text, const std::string &name = "model.obj")
{
   // Each call makes a new temporary folder, so files written by different tests or cases never
   // collide.
   std::string path = make_temp_folder() + "/" + name;
   // Binary mode writes carriage returns and embedded NUL bytes exactly as given, which the
   // line-ending tests depend on.
   std::ofstream out(path, std::ios::binary);
   out << text;
   return path;
}

// Loads text as a model file; the load report is swallowed.
bool load_text(Model &model, const std::string &text)
{
   std::string path = write_model(text);
   // Every capture must be collected before the next one starts; the report printed by load is
   // read here and thrown away.
   testing::internal::CaptureStdout();
   bool loaded = model.load(path, color::white);
   testing::internal::GetCapturedStdout();
   return loaded;
}

struct Corner
{
   // One face corner as stored: zero-based indices, with -1 where the part was empty or
   // unreadable.
   int vertex, uv, normal;
};

void expect_face(const Model::Object &object, size_t face, const std::vector<Corner> &corners)
{
   // The sizes are asserted before any indexing, so a short list ends the check instead of reading
   // out of range.
   ASSERT_LT(face, object.face_index_lists.size());
   // The face, uv and normal index lists run in parallel: each face has one entry per corner in
   // all three.
   ASSERT_EQ(corners.size(), object.face_index_lists[face].size());
   ASSERT_EQ(corners.size(), object.uv_index_lists[face].size());
   ASSERT_EQ(corners.size(), object.normal_index_lists[face].size());
   for (size_t c = 0; c < corners.size(); c++)
   {
      EXPECT_EQ(corners[c].vertex, object.face_index_lists[face][c]) << "corner " << c;
      EXPECT_EQ(corners[c].uv, object.uv_index_lists[face][c]) << "corner " << c;
      EXPECT_EQ(corners[c].normal, object.normal_index_lists[face][c]) << "corner " << c;
   }
}

void expect_vec(vec3d expected, vec3d actual)
{
   EXPECT_FLOAT_EQ(expected.x, actual.x);
   EXPECT_FLOAT_EQ(expected.y, actual.y);
   EXPECT_FLOAT_EQ(expected.z, actual.z);
}
} // namespace

TEST(ModelLoad, FaceCornerFormsAreStoredZeroBasedWithMinusOneWhereMissing)
{
   struct Case
   {
      const char *line;
      std::vector<Corner> corners;
   } cases[] = {
      {"f 1 2 3", {{0, -1, -1}, {1, -1, -1}, {2, -1, -1}}},
      {"f 7 7/3 7//2 7/3/2", {{6, -1, -1}, {6, 2, -1}, {6, -1, 1}, {6, 2, 1}}},
      {"f 1/4 2/5 3/6", {{0, 3, -1}, {1, 4, -1}, {2, 5, -1}}},
      {"f 1//9 2//9 3//9", {{0, -1, 8}, {1, -1, 8}, {2, -1, 8}}},
      // Nothing is triangulated.
      {"f 1 2 3 4 5", {{0, -1, -1}, {1, -1, -1}, {2, -1, -1}, {3, -1, -1}, {4, -1, -1}}},
      // atoi rules: a relative -1 becomes -2, a letter reads as nothing.
      {"f -1 x 3/x/-2 2abc", {{-2, -1, -1}, {-1, -1, -1}, {2, -1, -3}, {1, -1, -1}}},
      // Every single blank splits: doubled and trailing blanks add empty corners.
      {"f 1  2 ", {{0, -1, -1}, {-1, -1, -1}, {1, -1, -1}, {-1, -1, -1}}},
      {"f 1/2/3/4", {{0, 1, 2}}},
      {"f 0", {{-1, -1, -1}}},
      // Numbers past the int range are clamped rather than overflowing.
      {"f 99999999999999 -99999999999999", {{INT_MAX - 1, -1, -1}, {INT_MIN, -1, -1}}},
   };
   // Worked case: "7//2" keeps vertex 7-1=6, has an empty uv part giving -1, and normal 2-1=1.
   // "-1" reads as -1 and becomes -2 after subtracting one. The huge positive number clamps to
   // INT_MAX and then loses one, while the huge negative one stays at INT_MIN.
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.line);
      Model model;
      // A face is only kept inside an object, so each case opens one first.
      ASSERT_TRUE(load_text(model, std::string("o thing\n") + c.line + "\n"));
      ASSERT_EQ(1u, model.objects.size());
      expect_face(model.objects[0], 0, c.corners);
   }
}

TEST(ModelLoad, LinesAreToldApartByTheirPrefix)
{
   Model model;
   // Only lines that start with a known prefix and a single space are read. "v\t9 9 9", "vn\t1 1
   // 1" and "f\t1 2 3" are skipped, and the bare "o" line makes no object.
   ASSERT_TRUE(load_text(model,
                         "# comment\r\n"
                         "mtllib scene.mtl\r\n"
                         "o  first  object \r\n"
                         "v 1 2 3\r\n"
                         "v\t9 9 9\r\n"
                         "v 4.5 -5 6 1.0\r\n"
                         "vt 0.25 0.75 0.5\r\n"
                         "vn 0 1 0\r\n"
                         "vn\t1 1 1\r\n"
                         "vp 1 2\r\n"
                         "usemtl stone\r\n"
                         "s off\r\n"
                         "g group\r\n"
                         "l 1 2\r\n"
                         "f\t1 2 3\r\n"
                         "o\r\n"
                         "o second\r\n"
                         "f 1/1/1 2/1/1 1/1/1\r\n"
                         "\r\n"
                         "v 7 8 9"));

   ASSERT_EQ(2u, model.objects.size());
   // The name is everything after "o " once the line's final carriage return is gone, so inner and
   // trailing blanks are kept.
   EXPECT_EQ(" first  object ", model.objects[0].name);
   EXPECT_EQ("second", model.objects[1].name);
   EXPECT_EQ(&model, model.objects[0].parent);
   EXPECT_EQ(ALLEGRO_PRIM_TRIANGLE_FAN, model.objects[0].prim_type);
   // The first object gets has_uvs because the vt line came while it was the last object, even
   // though none of its faces is kept.
   EXPECT_TRUE(model.objects[0].has_uvs);
   EXPECT_FALSE(model.objects[1].has_uvs);
   EXPECT_EQ(0, model.objects[0].get_num_faces());
   // The last line has no line feed and is still read, giving the third vertex (7, 8, 9).
   EXPECT_EQ(1, model.objects[1].get_num_faces());

   ASSERT_EQ(3u, model.vertexes.size());
   float expected[3][3] = {{1, 2, 3}, {4.5f, -5, 6}, {7, 8, 9}};
   for (int i = 0; i < 3; i++)
   {
      EXPECT_FLOAT_EQ(expected[i][0], model.vertexes[i].x);
      EXPECT_FLOAT_EQ(expected[i][1], model.vertexes[i].y);
      EXPECT_FLOAT_EQ(expected[i][2], model.vertexes[i].z);
      // Loaded vertices start with zero texture coordinates and the white vertex colour, whatever
      // the file holds.
      EXPECT_EQ(0, model.vertexes[i].u);
      EXPECT_EQ(0, model.vertexes[i].v);
      EXPECT_TRUE(colors_near(color::white, model.vertexes[i].color, 0));
   }
   ASSERT_EQ(1u, model.uvs.size());
   // The vt line's third number is dropped; only two coordinates are kept.
   EXPECT_FLOAT_EQ(0.25f, model.uvs[0].x);
   EXPECT_FLOAT_EQ(0.75f, model.uvs[0].y);
   ASSERT_EQ(1u, model.normals.size());
   expect_vec(vec3d(0, 1, 0), model.normals[0]);
}

TEST(ModelLoad, UnreadableCoordinatesBecomeZero)
{
   Model model;
   // "v " with nothing after it still makes a vertex at zero, while "v" alone has no prefix blank
   // and makes none, which gives two vertices. Missing coordinates such as the second of "vt 5" or
   // the third of "vn 1 2" read as zero.
   ASSERT_TRUE(load_text(model, "v 1 abc 3\nv \nvt 5\nvn 1 2\nv\n"));
   ASSERT_EQ(2u, model.vertexes.size());
   EXPECT_FLOAT_EQ(1, model.vertexes[0].x);
   EXPECT_FLOAT_EQ(0, model.vertexes[0].y);
   EXPECT_FLOAT_EQ(0, model.vertexes[0].z);
   EXPECT_FLOAT_EQ(0, model.vertexes[1].x);
   ASSERT_EQ(1u, model.uvs.size());
   EXPECT_FLOAT_EQ(5, model.uvs[0].x);
   EXPECT_FLOAT_EQ(0, model.uvs[0].y);
   ASSERT_EQ(1u, model.normals.size());
   expect_vec(vec3d(1, 2, 0), model.normals[0]);
}

// Numbers are read as strtof reads them, to the last bit, and each one
// starts where the one before it stopped.
TEST(ModelLoad, CoordinatesAreReadAsFormattedFloatInput)
{
   struct Case
   {
      const char *line;
      float x, y, z;
   } cases[] = {
      {"v +3 0x1p3 .5", 3, 8, 0.5f},
      {"v -.5e-2 +.25 -0x1.8p1", -0.005f, 0.25f, -3},
      {"v 00012 1E3 5.", 12, 1000, 5},
      {"v 1e-40 1e-999 0.1", 1e-40f, 0, 0.1f},
      {"v 123456789012345678901234567890 3.4028235e38 1.17549435e-38", 1.23456789e29f, 3.4028235e38f,
       1.17549435e-38f},
      {"v 0.30000001192092896 16777217 2.5e-45", 0.3f, 16777216, 2.8e-45f},
      // Each reading goes on where the last one stopped: an exponent without
      // digits or a stray letter stops it, and what follows reads as nothing.
      {"v 1e 2 3", 1, 0, 0},
      {"v 1.5f 2 3", 1.5f, 0, 0},
      {"v 1,5 2 3", 1, 0, 0},
      {"v 0x 1 2", 0, 0, 0},
      {"v \t\v\f1\t2\r3", 1, 2, 3},
   };
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.line);
      Model model;
      ASSERT_TRUE(load_text(model, std::string(c.line) + "\n"));
      ASSERT_EQ(1u, model.vertexes.size());
      // Bit for bit, so that a rounding in the last place shows.
      EXPECT_EQ(0, std::memcmp(&c.x, &model.vertexes[0].x, sizeof(float))) << model.vertexes[0].x;
      EXPECT_EQ(0, std::memcmp(&c.y, &model.vertexes[0].y, sizeof(float))) << model.vertexes[0].y;
      EXPECT_EQ(0, std::memcmp(&c.z, &model.vertexes[0].z, sizeof(float))) << model.vertexes[0].z;
   }
}

// Each corner part is read by atoi's rules within its own part only.
TEST(ModelLoad, CornerPartsAreReadWithinTheirOwnBounds)
{
   struct Case
   {
      std::string line;
      std::vector<Corner> corners;
   } cases[] = {
      // White space before a number is skipped, but never across a blank
      // that ends the corner: the tab alone is a corner of its own.
      {"f \t3 1/\t2/ \t 5", {{2, -1, -1}, {0, 1, -1}, {-1, -1, -1}, {4, -1, -1}}},
      {"f +5/-0/+ 3x/4y/5z", {{4, -1, -1}, {2, 3, 4}}},
      {"f 1/2abc/3 2//", {{0, 1, 2}, {1, -1, -1}}},
      {"f 1\r 2", {{0, -1, -1}, {1, -1, -1}}},
      {std::string("f 1\0x 2", 7), {{0, -1, -1}, {1, -1, -1}}},
      {"f 2147483648 -2147483647 -2147483648", {{INT_MAX - 1, -1, -1}, {INT_MIN, -1, -1}, {INT_MIN, -1, -1}}},
      {"f ///", {{-1, -1, -1}}},
   };
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.line);
      Model model;
      ASSERT_TRUE(load_text(model, "o thing\n" + c.line + "\n"));
      ASSERT_EQ(1u, model.objects.size());
      expect_face(model.objects[0], 0, c.corners);
   }
}

TEST(ModelLoad, LinesEndOnlyAtLineFeedsAndLoseOneCarriageReturn)
{
   struct Case
   {
      std::string text;
      std::vector<std::string> names;
   } cases[] = {
      {"o a\r\r\n", {"a\r"}},
      {"o x\ro y\n", {"x\ro y"}},
      {std::string("o a\0b\no c", 9), {std::string("a\0b", 3), "c"}},
      {"\n\n\no z\r", {"z"}},
      {"o  \n", {" "}},
      {"", {}},
   };
   for (const Case &c : cases)
   {
      SCOPED_TRACE(testing::PrintToString(c.text));
      Model model;
      ASSERT_TRUE(load_text(model, c.text));
      ASSERT_EQ(c.names.size(), model.objects.size());
      for (size_t i = 0; i < c.names.size(); i++) EXPECT_EQ(c.names[i], model.objects[i].name);
   }
}

// A large file is read in pieces: lines that straddle two of them, and one
// longer than a piece, are read whole.
TEST(ModelLoad, LongFileAndLongLinesAreReadWhole)
{
   std::string text;
   // Each vertex line is "v i 0.5 -(i % 7)", so the checks below expect x == i and z == -(i % 7).
   for (int i = 0; i < 30000; i++) text += "v " + std::to_string(i) + " 0.5 -" + std::to_string(i % 7) + "\n";
   std::string long_name(700000, 'n');
   // The blank inside the 700000-character name shows that blanks within a name are kept across
   // piece boundaries too.
   long_name[123456] = ' ';
   text += "o " + long_name + "\n";
   for (int i = 0; i < 30000; i++)
      text += "f " + std::to_string(i + 1) + "/" + std::to_string(i % 5 + 1) + " 2 " + std::to_string(30000 - i) + "\n";
   text += "o last";

   Model model;
   ASSERT_TRUE(load_text(model, text));
   ASSERT_EQ(30000u, model.vertexes.size());
   // The steps of 997 and 1009 sample indices spread across the whole range without checking all
   // 30000.
   for (int i = 0; i < 30000; i += 997)
   {
      EXPECT_EQ((float)i, model.vertexes[i].x);
      EXPECT_EQ(-(float)(i % 7), model.vertexes[i].z);
   }
   ASSERT_EQ(2u, model.objects.size());
   EXPECT_EQ(long_name, model.objects[0].name);
   EXPECT_EQ("last", model.objects[1].name);
   ASSERT_EQ(30000, model.objects[0].get_num_faces());
   for (int i = 0; i < 30000; i += 1009)
   {
      SCOPED_TRACE(i);
      expect_face(model.objects[0], i, {{i, i % 5, -1}, {1, -1, -1}, {29999 - i, -1, -1}});
   }
}

TEST(ModelLoad, HasUvsGoesOnlyToTheObjectThatIsLastAtTheVtLine)
{
   Model model;
   ASSERT_TRUE(load_text(model,
                         "o a\n"
                         "v 0 0 0\nv 1 0 0\nv 0 1 0\n"
                         "vt 0 0\nvt 1 0\nvt 0 1\n"
                         "o b\n"
                         "f 1/1 2/2 3/3\n"));
   ASSERT_EQ(2u, model.objects.size());
   EXPECT_TRUE(model.objects[0].has_uvs);
   EXPECT_FALSE(model.objects[1].has_uvs);
   expect_face(model.objects[1], 0, {{0, 0, -1}, {1, 1, -1}, {2, 2, -1}});
}

TEST(ModelLoad, VtAndFaceBeforeAnyObject)
{
   // The coordinate still joins the pool so that later indices keep counting
   // from the start of the file; the face has no object to go to and is
   // dropped.
   Model model;
   ASSERT_TRUE(load_text(model,
                         "v 0 0 0\nv 1 0 0\nv 0 1 0\n"
                         "vt 0.5 0.5\n"
                         "f 1 2 3\n"
                         "o late\n"
                         "vt 1 1\n"
                         "f 1/2 2/2 3/1\n"));
   ASSERT_EQ(1u, model.objects.size());
   EXPECT_EQ(2u, model.uvs.size());
   // The second vt line comes after "o late", so that object gets has_uvs.
   EXPECT_TRUE(model.objects[0].has_uvs);
   ASSERT_EQ(1, model.objects[0].get_num_faces());
   // "1/2" refers to the second uv in the file, at index 1, because the first vt still took index
   // 0.
   expect_face(model.objects[0], 0, {{0, 1, -1}, {1, 1, -1}, {2, 0, -1}});
}

TEST(ModelLoad, ReportIsWrittenExactly)
{
   // "o " with nothing after it makes an object with an empty name, unlike a bare "o". The normal
   // pool is not part of the report.
   std::string path = write_model("v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\n"
                                  "o first one\nvt 0 0\nvt 1 0\nf 1/1 2/2 3/1\nf 2 3 4\n"
                                  "o \nvn 0 0 1\n");
   Model model;
   testing::internal::CaptureStdout();
   testing::internal::CaptureStderr();
   ASSERT_TRUE(model.load(path, color::red));
   std::string err = testing::internal::GetCapturedStderr();
   std::string out = testing::internal::GetCapturedStdout();
   EXPECT_EQ("", err);
   EXPECT_EQ("Model Loaded\n"
             "  objects.size(): 2\n"
             "  uvs.size(): 2\n"
             "  vertexes.size(): 4\n"
             "  + object 0 (first one)\n"
             "    face_index_lists.size(): 2\n"
             "    uv_index_lists.size(): 2\n"
             "  + object 1 ()\n"
             "    face_index_lists.size(): 0\n"
             "    uv_index_lists.size(): 0\n",
             out);
   // The colour argument has no effect.
   EXPECT_TRUE(colors_near(color::white, model.vertexes[0].color, 0));
}

TEST(ModelLoad, OnlyVertexLinesGiveNoObjects)
{
   std::string path = write_model("v 1 1 1\nv 2 2 2\n");
   Model model;
   testing::internal::CaptureStdout();
   ASSERT_TRUE(model.load(path, color::white));
   EXPECT_EQ("Model Loaded\n  objects.size(): 0\n  uvs.size(): 0\n  vertexes.size(): 2\n",
             testing::internal::GetCapturedStdout());
   EXPECT_EQ(2u, model.vertexes.size());
}

TEST(ModelLoad, MissingFileLeavesAnEmptyModelAndSaysSoOnStandardError)
{
   Model model;
   // The model is loaded first, so the checks below prove that a failed load empties pools and
   // objects left from before.
   ASSERT_TRUE(load_text(model, "o a\nv 0 0 0\nvt 0 0\nvn 0 1 0\nf 1 1 1\n"));
   // A null texture still counts as an entry, so has(0) below shows that the failed load kept the
   // texture map.
   model.textures.set(0, nullptr);

   std::string missing = make_temp_folder() + "/absent.obj";
   testing::internal::CaptureStdout();
   testing::internal::CaptureStderr();
   EXPECT_FALSE(model.load(missing, color::white));
   EXPECT_EQ("Cannot open " + missing + "\n", testing::internal::GetCapturedStderr());
   EXPECT_EQ("", testing::internal::GetCapturedStdout());

   EXPECT_TRUE(model.objects.empty());
   EXPECT_TRUE(model.vertexes.empty());
   EXPECT_TRUE(model.uvs.empty());
   EXPECT_TRUE(model.normals.empty());
   EXPECT_TRUE(model.textures.has(0));
}

// A non-finite number in the pools would reach the collision mesh and the
// bodies; such a file is refused as a whole, like a missing one.
TEST(ModelLoad, NonFiniteNumberFailsTheLoadNamingFileAndLine)
{
   struct Case
   {
      const char *line;
      bool loads;
   } cases[] = {
      {"v 1 2 3", true},
      {"v nan 0 0", false},
      {"v 0 0 -NaN", false},
      {"vn 0 inf 0", false},
      {"vn 0 0 -infinity", false},
      {"v 1 1e999 1", false},
      {"v 0x1p200 0 0", false},
      {"vt 0.5 nan", false},
      // Only the numbers the pools keep count: a fourth coordinate is dropped.
      {"v 1 2 3 nan", true},
      {"vt 0 0 inf", true},
      // Too small for a float is zero, which is finite.
      {"v 1e-999 0 0", true},
   };
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.line);
      std::string path = write_model(std::string("o a\nv 0 0 0\n") + c.line + "\nf 1 1 1\n");
      Model model;
      testing::internal::CaptureStdout();
      testing::internal::CaptureStderr();
      bool loaded = model.load(path, color::white);
      std::string err = testing::internal::GetCapturedStderr();
      std::string out = testing::internal::GetCapturedStdout();
      EXPECT_EQ(c.loads, loaded);
      if (c.loads)
      {
         EXPECT_EQ("", err);
         EXPECT_EQ(1u, model.objects.size());
         continue;
      }
      // A refused file prints no report on stdout and leaves the model as empty as a missing file
      // does.
      EXPECT_EQ("Cannot load " + path + ": line 3 holds a number that is not finite\n", err);
      EXPECT_EQ("", out);
      EXPECT_TRUE(model.objects.empty());
      EXPECT_TRUE(model.vertexes.empty());
      EXPECT_TRUE(model.uvs.empty());
      EXPECT_TRUE(model.normals.empty());
   }
}

// Root reads a file whatever its mode, so a mode-000 file is tried as an
// unprivileged user in a child process; the exit code is whether it loaded.
static void load_as_nobody(const std::string &path)
{
   // Under root the group is dropped before the user, since after setuid the process can no longer
   // change its group. Exit code 2 marks a failed drop, which neither expectation below accepts.
   if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
   Model model;
   bool loaded = model.load(path, color::white);
   // _exit skips the stdio flush at exit, so stderr is flushed by hand for the death test to see
   // the message.
   std::fflush(stderr);
   _exit(loaded ? 1 : 0);
}

TEST(ModelLoad, WhatCannotBeReadAsAFileFailsLikeAMissingFile)
{
   std::string folder = make_temp_folder();
   ASSERT_FALSE(folder.empty());
   std::string directory = folder + "/folder.obj";
   ASSERT_EQ(0, mkdir(directory.c_str(), 0755));
   struct Case
   {
      const char *what;
      std::string path;
   } cases[] = {
      {"missing", folder + "/absent.obj"},
      {"directory", directory},
      // Opens, but the first read fails (nothing is mapped at address 0).
      {"read error", "/proc/self/mem"},
   };
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.what);
      Model model;
      // The model holds data before each case, so each failing case must also clear it.
      ASSERT_TRUE(load_text(model, "o a\nv 0 0 0\nvt 0 0\nvn 0 1 0\nf 1 1 1\n"));
      testing::internal::CaptureStdout();
      testing::internal::CaptureStderr();
      EXPECT_FALSE(model.load(c.path, color::white));
      // A directory, a failed read and a missing file all give the same "Cannot open" message.
      EXPECT_EQ("Cannot open " + c.path + "\n", testing::internal::GetCapturedStderr());
      EXPECT_EQ("", testing::internal::GetCapturedStdout());
      EXPECT_TRUE(model.objects.empty());
      EXPECT_TRUE(model.vertexes.empty());
      EXPECT_TRUE(model.uvs.empty());
      EXPECT_TRUE(model.normals.empty());
   }
}

TEST(ModelLoad, FileWithoutReadPermissionFailsToLoad)
{
   // The folder must be open to the other user, so only the file's own mode
   // decides; the readable control shows that the user could load it.
   std::string path = write_model("o a\nv 0 0 0\n");
   ASSERT_EQ(0, chmod(path.substr(0, path.rfind('/')).c_str(), 0755));
   // The readable control: the same user, file and folder load successfully, so a failure after
   // chmod 0 comes from the file mode alone.
   ASSERT_EQ(0, chmod(path.c_str(), 0644));
   EXPECT_EXIT(load_as_nobody(path), testing::ExitedWithCode(1), "");
   ASSERT_EQ(0, chmod(path.c_str(), 0));
   EXPECT_EXIT(load_as_nobody(path), testing::ExitedWithCode(0), "^Cannot open " + path + "\n$");
}

TEST(ModelLoad, SecondLoadReplacesPoolsAndObjectsButKeepsTextures)
{
   Model model;
   ASSERT_TRUE(load_text(model, "o a\no b\nv 0 0 0\nv 1 1 1\nvt 0 0\nvn 0 1 0\nf 1 2 1\n"));
   // The pointer is never dereferenced; it only has to survive the second load unchanged.
   ALLEGRO_BITMAP *marker = reinterpret_cast<ALLEGRO_BITMAP *>(&model);
   model.textures.set(1, marker);

   // The second load leaves one object, one vertex and empty uv and normal pools, so nothing from
   // the first load is appended.
   ASSERT_TRUE(load_text(model, "o c\nv 5 5 5\nf 1 1 1\n"));
   ASSERT_EQ(1u, model.objects.size());
   EXPECT_EQ("c", model.objects[0].name);
   EXPECT_EQ(1u, model.vertexes.size());
   EXPECT_FLOAT_EQ(5, model.vertexes[0].x);
   EXPECT_TRUE(model.uvs.empty());
   EXPECT_TRUE(model.normals.empty());
   EXPECT_EQ(marker, model.textures.get(1));
}

TEST(TextureAndColorMaps, SetReplacesInPlaceAndGetFallsBack)
{
   ALLEGRO_BITMAP *a = reinterpret_cast<ALLEGRO_BITMAP *>(0x10);
   ALLEGRO_BITMAP *b = reinterpret_cast<ALLEGRO_BITMAP *>(0x20);
   TextureMap textures;
   EXPECT_EQ(nullptr, textures.get(0));
   EXPECT_FALSE(textures.has(0));
   EXPECT_TRUE(textures.set(3, a));
   EXPECT_TRUE(textures.set(-7, b));
   // Setting key 3 again replaces its bitmap where it stands: the entry stays first and the map
   // still has two entries.
   EXPECT_TRUE(textures.set(3, b));
   ASSERT_EQ(2u, textures.entries.size());
   EXPECT_EQ(3, textures.entries[0].first);
   EXPECT_EQ(b, textures.entries[0].second);
   EXPECT_EQ(-7, textures.entries[1].first);
   EXPECT_EQ(b, textures.get(3));
   // Setting a null bitmap still makes an entry, so has(9) is true while get(9) returns null.
   EXPECT_TRUE(textures.set(9, nullptr));
   EXPECT_TRUE(textures.has(9));
   EXPECT_EQ(nullptr, textures.get(9));

   ColorMap colors;
   EXPECT_FALSE(colors.has(2));
   // A missing key gives white rather than failing.
   EXPECT_TRUE(colors_near(color::white, colors.get(2), 0));
   EXPECT_TRUE(colors.set(3, color::red));
   EXPECT_TRUE(colors.set(4, color::blue));
   EXPECT_TRUE(colors.set(3, color::green));
   ASSERT_EQ(2u, colors.entries.size());
   EXPECT_EQ(3, colors.entries[0].first);
   EXPECT_TRUE(colors_near(color::green, colors.get(3), 0));
   EXPECT_TRUE(colors.has(4));
}

// A model's objects point back at it, so a copy could only be wrong.
static_assert(!std::is_copy_constructible<Model>::value && !std::is_copy_assignable<Model>::value,
              "a model cannot be copied");

class ModelQueries : public testing::Test
{
protected:
   Model model;
   void SetUp() override
   {
      // Four objects: box, twin, twin and Box. The fifth vertex, (-10, 50, 10), is used by no
      // face, and the second "twin" and "Box" have no faces.
      ASSERT_TRUE(load_text(model,
                            "o box\n"
                            "v 0 0 0\nv 4 0 0\nv 4 2 0\nv 0 2 -6\n"
                            "vn 0 0 3\nvn 1 0 0\n"
                            "f 1//1 2//2 3//2\n"
                            "f 1 3 4\n"
                            "o twin\n"
                            "v -10 50 10\n"
                            "f 2//2 3 4\n"
                            "o twin\n"
                            "o Box\n"));
   }
};

TEST_F(ModelQueries, BoundingBoxCoversEveryVertexUsedOrNot)
{
   AABB3D box = model.get_bounding_box();
   EXPECT_EQ("", box.name);
   expect_vec(vec3d(-10, 0, -6), box.min);
   // The unused fifth vertex supplies x -10 and y 50 and z 10, so the box is built from the whole
   // pool, not from faces.
   expect_vec(vec3d(4, 50, 10), box.max);

   Model single;
   ASSERT_TRUE(load_text(single, "v 3 -2 7\n"));
   box = single.get_bounding_box();
   expect_vec(vec3d(3, -2, 7), box.min);
   expect_vec(vec3d(3, -2, 7), box.max);

   Model empty;
   box = empty.get_bounding_box();
   expect_vec(vec3d(), box.min);
   // A model with no vertices gives a zero box rather than infinite limits.
   expect_vec(vec3d(), box.max);
}

TEST_F(ModelQueries, ObjectsAreFoundByExactName)
{
   EXPECT_EQ(&model.objects[0], model.get_object_by_name("box"));
   // Names are matched exactly and case-sensitively, so "Box" finds the fourth object.
   EXPECT_EQ(&model.objects[3], model.get_object_by_name("Box"));
   // With two objects named "twin", the first one is returned.
   EXPECT_EQ(&model.objects[1], model.get_object_by_name("twin"));
   EXPECT_EQ(nullptr, model.get_object_by_name("box "));
   EXPECT_EQ(nullptr, model.get_object_by_name(""));
}

TEST_F(ModelQueries, SetTextureByNameSetsEveryObjectOfThatName)
{
   ALLEGRO_BITMAP *bitmap = reinterpret_cast<ALLEGRO_BITMAP *>(0x40);
   testing::internal::CaptureStdout();
   // Textures are keyed by object index, so both "twin" objects, at indices 1 and 2, get the
   // bitmap, and box at index 0 gets none.
   model.set_texture_by_name("twin", bitmap);
   EXPECT_EQ("", testing::internal::GetCapturedStdout());
   EXPECT_FALSE(model.textures.has(0));
   EXPECT_EQ(bitmap, model.textures.get(1));
   EXPECT_EQ(bitmap, model.textures.get(2));

   testing::internal::CaptureStdout();
   model.set_texture_by_name("BOX", bitmap);
   // A name with no match prints this line and adds no entry, so the map still holds two entries.
   EXPECT_EQ("Model::set_texture_by_name: could not find object named \"BOX\"\n",
             testing::internal::GetCapturedStdout());
   EXPECT_EQ(2u, model.textures.entries.size());
}

TEST_F(ModelQueries, FaceQueries)
{
   Model::Object &box = model.objects[0];
   // The face normal comes from the first corner's normal index ("1//1" gives normal 0) and is not
   // normalised, so its length is 3.
   expect_vec(vec3d(0, 0, 3), box.get_face_normal(0));
   expect_vec(vec3d(), box.get_face_normal(1)); // no normal index
   expect_vec(vec3d(), box.get_face_normal(2));
   // A face index past the end or below zero gives a zero vector instead of failing.
   expect_vec(vec3d(), box.get_face_normal(-1));
   expect_vec(vec3d(1, 0, 0), model.objects[1].get_face_normal(0));

   // Face 0 uses (0,0,0), (4,0,0) and (4,2,0), whose mean is (8/3, 2/3, 0).
   expect_vec(vec3d(8 / 3.0f, 2 / 3.0f, 0), box.get_face_centroid(0));
   // Face 1 uses (0,0,0), (4,2,0) and (0,2,-6), whose mean is (4/3, 4/3, -2).
   expect_vec(vec3d(4 / 3.0f, 4 / 3.0f, -2), box.get_face_centroid(1));
   expect_vec(vec3d(), box.get_face_centroid(2));

   std::vector<vec3d> corners = box.get_face_vertices(1);
   ASSERT_EQ(3u, corners.size());
   expect_vec(vec3d(0, 0, 0), corners[0]);
   expect_vec(vec3d(4, 2, 0), corners[1]);
   expect_vec(vec3d(0, 2, -6), corners[2]);
   EXPECT_TRUE(box.get_face_vertices(2).empty());
   EXPECT_TRUE(box.get_face_vertices(-1).empty());

   // The centre uses only vertices that the faces use: not the fifth one.
   expect_vec(vec3d(2, 1, -3), box.get_center());
   // The second "twin" has no faces, so its centre is zero.
   expect_vec(vec3d(), model.objects[2].get_center());

   // An object whose parent is null has no pools to read, so every query on it gives zero or
   // empty.
   Model::Object orphan(nullptr);
   orphan.face_index_lists.push_back({0, 1, 2});
   orphan.normal_index_lists.push_back({0, 0, 0});
   expect_vec(vec3d(), orphan.get_center());
   expect_vec(vec3d(), orphan.get_face_normal(0));
   expect_vec(vec3d(), orphan.get_face_centroid(0));
   EXPECT_TRUE(orphan.get_face_vertices(0).empty());

   // Worked: (0+3+0)/3 = 1, (0+0+6)/3 = 2, (0+9+0)/3 = 3.
   expect_vec(vec3d(1, 2, 3), triangle_centroid(vec3d(0, 0, 0), vec3d(3, 0, 9), vec3d(0, 6, 0)));
}

TEST_F(ModelQueries, ClearFacesKeepsTheNormalIndexLists)
{
   Model::Object &box = model.objects[0];
   box.clear_faces();
   EXPECT_EQ(0, box.get_num_faces());
   EXPECT_TRUE(box.uv_index_lists.empty());
   // clear_faces empties the face and uv lists but leaves the two normal lists. The face-0 normal
   // is still zero, because the face itself is gone.
   EXPECT_EQ(2u, box.normal_index_lists.size());
   expect_vec(vec3d(), box.get_face_normal(0));
   expect_vec(vec3d(), box.get_center());
}

TEST_F(ModelQueries, RemoveObjectShiftsLaterObjectsDown)
{
   EXPECT_FALSE(model.remove_object(-1));
   // The model has four objects, so 4 is one past the last index and is refused, like -1.
   EXPECT_FALSE(model.remove_object(4));
   EXPECT_TRUE(model.remove_object(1));
   ASSERT_EQ(3u, model.objects.size());
   EXPECT_EQ("box", model.objects[0].name);
   EXPECT_EQ("twin", model.objects[1].name);
   EXPECT_EQ("Box", model.objects[2].name);
   // After the shift, the moved object still points back at the model.
   EXPECT_EQ(&model, model.objects[2].parent);
}

TEST_F(ModelQueries, EditingMovesTheSharedVertexPool)
{
   model.scale(2, -1, 0.5f);
   // Vertex 2 starts at (4,2,0); scaling by (2,-1,0.5) gives (8,-2,0).
   expect_vec(vec3d(8, -2, 0), vertex_to_vec3d(model.vertexes[2]));
   model.translate(1, 2, 3);
   expect_vec(vec3d(9, 0, 3), vertex_to_vec3d(model.vertexes[2]));
   // After the edits above, vertex 0 is at (1,2,3). move_to shifts every vertex by the offset that
   // brings vertex 0 to the target, here (-2,-3,-4), so vertex 2 goes from (9,0,3) to (7,-3,-1).
   model.move_to(-1, -1, -1);
   expect_vec(vec3d(-1, -1, -1), vertex_to_vec3d(model.vertexes[0]));
   expect_vec(vec3d(7, -3, -1), vertex_to_vec3d(model.vertexes[2]));
   model.set_color(color::orange);
   for (auto &vertex : model.vertexes) EXPECT_TRUE(colors_near(color::orange, vertex.color, 0));
   // The normals are left as read.
   expect_vec(vec3d(0, 0, 3), model.normals[0]);

   Model empty;
   // With no vertices, move_to and set_color leave the empty pool as it is.
   empty.move_to(1, 2, 3);
   empty.set_color(color::red);
   EXPECT_TRUE(empty.vertexes.empty());
}

// Faces of a broken file are stored as read; nothing that uses them may
// step outside the pools.
TEST(ModelBroken, BrokenFacesAreKeptButNeverIndexOutsideThePools)
{
   ASSERT_TRUE(start_framework());
   Model model;
   ASSERT_TRUE(load_text(model,
                         "o broken\n"
                         "v 10 10 0\nv 90 10 0\nv 90 90 0\nv 10 90 0\n"
                         "vt 0 0\nvn 0 0 1\n"
                         "f 1 2 99\n"
                         "f 1 -1 3\n"
                         "f 1 2\n"
                         "f \n"
                         "f 1/50/60 2/-5/-5 3/1/1\n"
                         "f 1  3 4\n"
                         "o good\n"
                         "f 1 3 4\n"));
   Model::Object &broken = model.objects[0];
   ASSERT_EQ(6, broken.get_num_faces());
   // Index 99 becomes 98, past the four vertices, and is stored without being checked.
   expect_face(broken, 0, {{0, -1, -1}, {1, -1, -1}, {98, -1, -1}});
   // "f " with nothing after it gives one corner with every part -1.
   expect_face(broken, 3, {{-1, -1, -1}});

   // A face with any corner outside the pool, fewer than three corners, or an empty corner gives a
   // zero centroid.
   expect_vec(vec3d(), broken.get_face_centroid(0));
   expect_vec(vec3d(), broken.get_face_centroid(2));
   expect_vec(vec3d(), broken.get_face_centroid(5));
   expect_vec(vec3d(), broken.get_face_normal(4));
   // get_face_vertices skips corners outside the pool, so "1 2 99" yields two points, and "1  3 4"
   // yields three once its empty corner is dropped.
   EXPECT_EQ(2u, broken.get_face_vertices(0).size());
   EXPECT_EQ(3u, broken.get_face_vertices(5).size());
   EXPECT_TRUE(broken.get_face_vertices(3).empty());
   // The in-range vertices span 10..90 in x and y, so the centre is (50, 50, 0).
   expect_vec(vec3d(50, 50, 0), broken.get_center());

   // Memory bitmaps need no display, so this drawing works without one.
   al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
   ALLEGRO_BITMAP *texture = al_create_bitmap(8, 8);
   ASSERT_NE(nullptr, texture);
   ALLEGRO_BITMAP *target = al_create_bitmap(100, 100);
   ASSERT_NE(nullptr, target);
   ALLEGRO_STATE state;
   // The target and transform are saved here and restored below, so the global drawing state this
   // test changes does not reach later tests.
   al_store_state(&state, ALLEGRO_STATE_TARGET_BITMAP | ALLEGRO_STATE_TRANSFORM);
   al_set_target_bitmap(texture);
   al_clear_to_color(color::white);
   al_set_target_bitmap(target);
   al_clear_to_color(color::opaque_black);

   model.textures.set(0, texture);
   ColorMap tints;
   tints.set(0, color::red);
   model.draw(nullptr, &tints);
   model.draw_normals();
   broken.draw(texture, color::blue);

   // The sound faces still show: "good" in the lower-left triangle in the
   // red its vertices kept, the fifth face of "broken" in the upper right,
   // drawn last in blue.
   ALLEGRO_COLOR lower_left = al_get_pixel(target, 20, 70);
   ALLEGRO_COLOR upper_right = al_get_pixel(target, 70, 20);
   ALLEGRO_COLOR outside = al_get_pixel(target, 95, 50);
   al_restore_state(&state);

   EXPECT_GT(lower_left.r, 0.5f);
   EXPECT_GT(upper_right.b, 0.5f);
   EXPECT_LT(upper_right.r, 0.5f);
   EXPECT_TRUE(colors_near(color::opaque_black, outside));
   al_destroy_bitmap(target);
   al_destroy_bitmap(texture);
}

class ModelDrawing : public testing::Test
{
protected:
   Display *display = nullptr;
   ALLEGRO_BITMAP *texture = nullptr;

   // Texture quadrants: white, yellow / blue, black.
   void SetUp() override
   {
      // The projection is set to 1280x720 pixel units with an identity view, and depth testing is
      // off, so a later draw simply covers an earlier one.
      display = test_display();
      ASSERT_NE(nullptr, display);
      texture = al_create_bitmap(64, 64);
      ASSERT_NE(nullptr, texture);
      al_set_target_bitmap(texture);
      al_draw_filled_rectangle(0, 0, 32, 32, color::white);
      al_draw_filled_rectangle(32, 0, 64, 32, color::yellow);
      al_draw_filled_rectangle(0, 32, 32, 64, color::blue);
      al_draw_filled_rectangle(32, 32, 64, 64, color::opaque_black);

      al_set_target_backbuffer(al_get_current_display());
      ALLEGRO_TRANSFORM t;
      al_identity_transform(&t);
      al_orthographic_transform(&t, 0, 0, -1, 1280, 720, 1);
      al_use_projection_transform(&t);
      al_identity_transform(&t);
      al_use_transform(&t);
      al_set_render_state(ALLEGRO_DEPTH_TEST, 0);
      al_clear_to_color(color::opaque_black);
   }
   void TearDown() override
   {
      if (texture) al_destroy_bitmap(texture);
   }

   // Replaces the view transform with a pure translation each time, so successive calls do not add
   // up: translate(800, 0) means 800 from the origin.
   void translate(float x, float y)
   {
      ALLEGRO_TRANSFORM t;
      al_identity_transform(&t);
      al_translate_transform(&t, x, y);
      al_use_transform(&t);
   }
};

// A 200x200 quad at (100, 100) whose texture coordinates span the top half
// of the texture: u across the whole width, v from 0 down to -0.5, which the
// drawing negates into the first half of the bitmap's rows.
static const char *textured_quad = "o quad\n"
                                   "v 100 100 0\nv 300 100 0\nv 300 300 0\nv 100 300 0\n"
                                   "vt 0 0\nvt 1 0\nvt 1 -0.5\nvt 0 -0.5\n"
                                   "f 1/1 2/2 3/3 4/4\n";

TEST_F(ModelDrawing, TexturedQuadShowsTheTopOfTheBitmapTimesTheTint)
{
   Model model;
   ASSERT_TRUE(load_text(model, textured_quad));
   model.textures.set(0, texture);
   ColorMap tints;
   ALLEGRO_COLOR tint = al_map_rgba_f(1, 0.5f, 0.25f, 1);
   tints.set(0, tint);
   model.draw(nullptr, &tints);

   // White in the left quadrant times the tint gives the tint itself; yellow (1,1,0) on the right
   // times the tint gives (1, 0.5, 0).
   ALLEGRO_COLOR left = al_map_rgba_f(1, 0.5f, 0.25f, 1);
   ALLEGRO_COLOR right = al_map_rgba_f(1, 0.5f, 0, 1);
   EXPECT_TRUE(colors_near(left, pixel_at(150, 150), 0.02f));
   // At y 280 the quad is still showing the top half of the texture, because v only runs from 0 to
   // 0.5 of the bitmap.
   EXPECT_TRUE(colors_near(left, pixel_at(150, 280), 0.02f));
   EXPECT_TRUE(colors_near(right, pixel_at(250, 150), 0.02f));
   EXPECT_TRUE(colors_near(right, pixel_at(250, 280), 0.02f));
   EXPECT_TRUE(colors_near(color::opaque_black, pixel_at(350, 200)));

   // Coordinates are in pixels of the bitmap; the tint went into the vertices.
   EXPECT_FLOAT_EQ(64, model.vertexes[2].u);
   EXPECT_FLOAT_EQ(32, model.vertexes[2].v);
   EXPECT_TRUE(colors_near(tint, model.vertexes[2].color, 0));
}

TEST_F(ModelDrawing, EachDrawShowsItsOwnTint)
{
   Model model;
   ASSERT_TRUE(load_text(model, textured_quad));
   ColorMap red, green;
   red.set(0, color::red);
   green.set(0, color::lime);
   TextureMap textures;
   textures.set(0, texture);

   model.draw(&textures, &red);
   // The second draw is shifted 400 pixels, so the quad covers x 500..700 and pixel 550 shows the
   // green tint.
   translate(400, 0);
   model.draw(&textures, &green);

   EXPECT_TRUE(colors_near(color::red, pixel_at(150, 150), 0.02f));
   EXPECT_TRUE(colors_near(color::lime, pixel_at(550, 150), 0.02f));
}

TEST_F(ModelDrawing, TextureLookupPrefersTheArgumentEvenWhenItHoldsNull)
{
   Model model;
   ASSERT_TRUE(load_text(model, textured_quad));
   model.textures.set(0, texture);
   ColorMap tints;
   tints.set(0, color::red);
   TextureMap hide;
   hide.set(0, nullptr);

   // Untextured: the vertices keep the white they were loaded with.
   model.draw(&hide, &tints);
   EXPECT_TRUE(colors_near(color::white, pixel_at(150, 150), 0.02f));

   // An argument without an entry for the object falls back to the model's own.
   TextureMap other;
   other.set(5, nullptr);
   translate(400, 0);
   // Key 5 does not match object 0, so the model's own texture is used, and this textured draw
   // writes red into the vertices.
   model.draw(&other, &tints);
   EXPECT_TRUE(colors_near(color::red, pixel_at(550, 150), 0.02f));

   // Afterwards an untextured draw shows the tint that the vertices kept.
   translate(800, 0);
   model.draw(&hide, nullptr);
   EXPECT_TRUE(colors_near(color::red, pixel_at(950, 150), 0.02f));
}

TEST_F(ModelDrawing, ObjectWithoutUvsIsDrawnInTheVertexColour)
{
   Model model;
   ASSERT_TRUE(load_text(model, "o flat\n"
                                "v 100 100 0\nv 300 100 0\nv 300 300 0\nv 100 300 0\n"
                                "f 1 2 3 4\n"));
   ASSERT_FALSE(model.objects[0].has_uvs);
   model.textures.set(0, texture);
   ColorMap tints;
   tints.set(0, color::red);
   // Without uvs the object is drawn untextured, so neither the texture nor the tint shows; only
   // the vertex colour does.
   model.draw(nullptr, &tints);
   EXPECT_TRUE(colors_near(color::white, pixel_at(250, 250), 0.02f));

   model.set_color(color::cyan);
   model.draw(nullptr, &tints);
   EXPECT_TRUE(colors_near(color::cyan, pixel_at(250, 250), 0.02f));
}

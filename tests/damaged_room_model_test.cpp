// The start room's model damaged in the ways a broken download or a bad edit
// leaves it, played through the real main screen on a private data copy.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "collision_mesh.h"
#include "data_copy.h"
#include "entity.h"
#include "entity2.h"
#include "game_driver.h"
#include "map.h"
#include "objects_support.h"
#include "test_support.h"

namespace
{
const char *const start_model = "magick_world-04.obj";

struct DamageCase
{
   const char *name;
   void (*damage)(const std::string &path);
   bool usable; // the room keeps its level geometry
};

void PrintTo(const DamageCase &c, std::ostream *out) { *out << c.name; }

void leave_intact(const std::string &) {}

void remove_file(const std::string &path) { std::filesystem::remove(path); }

void empty_file(const std::string &path) { write_bytes(path, ""); }

void random_bytes(const std::string &path)
{
   std::string bytes = read_bytes(path);
   std::mt19937 generator(1234);
   for (char &c : bytes) c = (char)(generator() & 0xff);
   write_bytes(path, bytes);
}

void objects_only(const std::string &path)
{
   std::istringstream lines(read_bytes(path));
   std::string kept, line;
   while (std::getline(lines, line))
      if (line.rfind("o ", 0) == 0) kept += line + "\n";
   write_bytes(path, kept);
}

const DamageCase damage_cases[] = {
   {"intact", leave_intact, true},
   {"missing", remove_file, false},
   {"empty", empty_file, false},
   {"random_bytes", random_bytes, false},
   {"objects_only", objects_only, false},
};

bool finite(vec3d v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

int count_type(Map *map, int type)
{
   int n = 0;
   for (Entity2 *e : map->entity2s) n += e->type == type;
   return n;
}

class DamagedStartRoomModel : public ::testing::TestWithParam<DamageCase>
{};
} // namespace

// A model with nothing to stand on is a room without its model: the room is
// built without level geometry and says so, and the player is never thrown
// back again and again.
TEST_P(DamagedStartRoomModel, plays_like_a_missing_model)
{
   const DamageCase &c = GetParam();
   ASSERT_TRUE(start_framework());
   std::string data = use_data_copy();
   ASSERT_FALSE(data.empty());
   c.damage(data + "models/" + start_model);

   GameDriver game;
   testing::internal::CaptureStdout();
   bool started = game.start();
   std::string log = testing::internal::GetCapturedStdout();
   ASSERT_TRUE(started);
   MessageRecorder messages;

   Map *room = game.room();
   ASSERT_EQ(room->name, "Hiding Under a Leaf");
   EXPECT_EQ(count_type(room, Entity2::LEVEL_GEOMETRY), c.usable ? 1 : 0);
   EXPECT_EQ(room->collision_mesh->faces.empty(), !c.usable);
   std::string failed_load = std::string("[start_map] could not load the room model \"") + start_model
                             + "\" for \"Hiding Under a Leaf\"";
   EXPECT_EQ(log.find(failed_load) != std::string::npos, !c.usable) << log.substr(0, 2000);

   int out_of_bounds = 0;
   int non_finite_frames = 0;
   testing::internal::CaptureStdout();
   for (int i = 0; i < 120; i++)
   {
      game.frame();
      non_finite_frames += !finite(game.body()->position) || !finite(game.body()->velocity);
   }
   testing::internal::GetCapturedStdout();
   for (auto &m : messages.received) out_of_bounds += m.id == 2 && m.text == "OUT OF BOUNDS";

   EXPECT_EQ(out_of_bounds, 0);
   EXPECT_EQ(non_finite_frames, 0);
   EXPECT_EQ(game.room(), room);
}

INSTANTIATE_TEST_SUITE_P(Models, DamagedStartRoomModel, ::testing::ValuesIn(damage_cases),
                         [](const ::testing::TestParamInfo<DamageCase> &info) { return std::string(info.param.name); });

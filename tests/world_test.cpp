// The set of rooms on the generated assets: order, door network and door lookup.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "door.h"
#include "entity2.h"
#include "map.h"
#include "test_support.h"
#include "world.h"

namespace
{

// Each test builds a fresh World only after the framework starts and deletes it afterwards, so
// changes to rooms or doors stay within one test.
class WorldTest : public ::testing::Test
{
protected:
   World *world = nullptr;

   void SetUp() override
   {
      ASSERT_TRUE(start_framework());
      world = new World();
   }
   void TearDown() override { delete world; }

   // Doors are collected in room order, then in each room's entity list order, which is the order
   // of the expected door listing. Entities of DOOR type are cast down to Door.
   std::vector<Door *> all_doors()
   {
      std::vector<Door *> doors;
      for (Map *map : world->maps)
         for (Entity2 *entity2 : map->entity2s)
            if (entity2->type == Entity2::DOOR) doors.push_back(dynamic_cast<Door *>(entity2));
      return doors;
   }
};

// The lines of the door listing and lookup, without what else was printed.
std::vector<std::string> door_lines(const std::string &log)
{
   std::vector<std::string> lines;
   std::istringstream in(log);
   std::string line;
   // rfind at position 0 only tests for a prefix, so listing and lookup lines are kept and
   // anything else the World printed is dropped.
   while (std::getline(in, line))
      if (line.rfind("map: ", 0) == 0 || line.rfind("found door! ", 0) == 0 ||
          line.rfind("could not find the door ", 0) == 0)
         lines.push_back(line);
   return lines;
}

// This is the expected listing of all ten doors, with rooms by index; the fifth room holds five
// doors and each line has no space before "name:".
const std::vector<std::string> every_door_line = {
   "map: 0 ins: 1name: door_to_Sand Box",
   "map: 1 ins: 1name: door_to_Water Room",
   "map: 2 ins: 1name: door_to_Customize Your Character",
   "map: 3 ins: 1name: door_to_Bouncy Trouncy",
   "map: 4 ins: 1name: door_from_Select a Level",
   "map: 4 ins: 1name: door_from_Sand Box",
   "map: 4 ins: 1name: door_from_Water Room",
   "map: 4 ins: 1name: door_from_Customize Your Character",
   "map: 4 ins: 1name: door_from_Bouncy Trouncy",
   "map: 5 ins: 1name: door_to_Select a Level",
};

} // namespace

TEST_F(WorldTest, holds_the_six_rooms_in_order_with_the_start_room_last)
{
   std::vector<std::string> names;
   for (Map *map : world->maps) names.push_back(map->name);
   std::vector<std::string> expected = {"Sand Box",       "Water Room",         "Customize Your Character",
                                        "Bouncy Trouncy", "Select a Level",     "Hiding Under a Leaf"};
   EXPECT_EQ(names, expected);
}

TEST_F(WorldTest, every_destination_names_exactly_one_door_in_another_room_and_leads_back)
{
   std::vector<Door *> doors = all_doors();
   ASSERT_EQ(doors.size(), 10u);

   std::map<std::string, Door *> by_name;
   for (Door *door : doors)
   {
      ASSERT_NE(door, nullptr);
      // emplace reports false for a key already present, which flags any duplicate door name.
      EXPECT_TRUE(by_name.emplace(door->name, door).second) << "two doors named " << door->name;
   }
   for (Door *door : doors)
   {
      int matches = 0;
      for (Door *other : doors) matches += other->name == door->destination;
      EXPECT_EQ(matches, 1) << door->name << " -> " << door->destination;

      // Because names are unique, the partner is the one door the destination names. It must be in
      // another room, point back, and be what find_door returns.
      Door *partner = by_name[door->destination];
      ASSERT_NE(partner, nullptr) << door->destination;
      EXPECT_NE(partner->map, door->map) << door->name;
      // following destinations alternates within the pair
      EXPECT_EQ(partner->destination, door->name);
      EXPECT_EQ(world->find_door(door->destination), partner);
   }
}

TEST_F(WorldTest, find_door_logs_every_door_it_looks_at_up_to_the_match)
{
   testing::internal::CaptureStdout();
   // This door is last in scan order, so the lookup logs every door line before the match.
   Door *door = world->find_door("door_to_Select a Level");
   std::string log = testing::internal::GetCapturedStdout();

   ASSERT_NE(door, nullptr);
   EXPECT_EQ(door->map, world->maps[5]);
   EXPECT_EQ(door->name, "door_to_Select a Level");

   std::vector<std::string> expected = every_door_line;
   expected.push_back("found door! \"door_to_Select a Level\"");
   EXPECT_EQ(door_lines(log), expected) << log;
}

TEST_F(WorldTest, find_door_stops_at_the_first_match)
{
   testing::internal::CaptureStdout();
   // The second door in order matches, so the log stops after two door lines.
   Door *door = world->find_door("door_to_Water Room");
   std::string log = testing::internal::GetCapturedStdout();

   ASSERT_NE(door, nullptr);
   EXPECT_EQ(door->map, world->maps[1]);
   std::vector<std::string> expected = {every_door_line[0], every_door_line[1],
                                        "found door! \"door_to_Water Room\""};
   EXPECT_EQ(door_lines(log), expected) << log;
}

TEST_F(WorldTest, a_name_no_door_has_is_not_found_and_letter_case_counts)
{
   // Lookup is case-sensitive and an empty name matches nothing. A miss logs every door line and
   // then the failure line.
   for (std::string name : {"door_to_select a level", "door_to_Nowhere", ""})
   {
      testing::internal::CaptureStdout();
      Door *door = world->find_door(name);
      std::string log = testing::internal::GetCapturedStdout();

      EXPECT_EQ(door, nullptr) << name;
      std::vector<std::string> expected = every_door_line;
      expected.push_back("could not find the door \"" + name + "\"");
      EXPECT_EQ(door_lines(log), expected) << log;
   }
}

TEST_F(WorldTest, of_two_doors_with_one_name_the_earlier_room_wins)
{
   // A door with the Sand Box name is placed first in the last room's list. The lookup still
   // returns the first room's door, because rooms are scanned in order and the first match ends
   // the scan.
   Door *copy = new Door(world->maps[5], "door_to_Sand Box", vec3d(1, 2, 3), "door_from_Sand Box");
   world->maps[5]->entity2s.insert(world->maps[5]->entity2s.begin(), copy);

   Door *door = world->find_door("door_to_Sand Box");

   ASSERT_NE(door, nullptr);
   EXPECT_NE(door, copy);
   EXPECT_EQ(door->map, world->maps[0]);
}

TEST_F(WorldTest, print_doors_lists_every_door_in_room_order_then_list_order)
{
   testing::internal::CaptureStdout();
   world->print_doors();
   std::string log = testing::internal::GetCapturedStdout();

   EXPECT_EQ(door_lines(log), every_door_line) << log;
   // nothing but door lines
   EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), (long)every_door_line.size());
}

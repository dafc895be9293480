/*
 * Tests Hero on its own, with no frame loop. Each test gets a fresh hero in a bare Map, with the
 * framework started and a MessageRecorder catching the level-up messages. The tests cover
 * inventory counts, damage split between hydration and health, the hurt window counted in update
 * calls, capped health and hydration, experience and level-up draws made repeatable through
 * std::srand, placement of the body and parts between rooms, the attack lunge, the walk animation,
 * and back textures. update is the only clock the hero's timers follow; time_now drives only the
 * walking wobble.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro_image.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "entity.h"
#include "entity2.h"
#include "framework.h"
#include "hero.h"
#include "map.h"
#include "objects_support.h"
#include "palette.h"
#include "test_support.h"
#include "useful.h"

namespace
{
// The message format: a title, lines separated by '/', and a trailing '/'.
const char *const STRENGTH_TEXT = "Strength++/You Leveled Up!/Your attack strength has increased by 1/";
const char *const HEALTH_TEXT = "Max Health++/You Leveled Up!/Your maximum health has increased by 1/";
const char *const HYDRATION_TEXT = "Hydration++/You Leveled Up!/Your hydration has increased by 1/";

// Rooms first, so the hero (which unlists its parts) goes before them.
class HeroTest : public ::testing::Test
{
protected:
   Map *start_room = nullptr;
   Map *other_room = nullptr;
   Hero *hero = nullptr;
   MessageRecorder *recorder = nullptr;

   void SetUp() override
   {
      // Started before the hero is built, since a fresh hero already holds models and bitmaps from
      // its own caches.
      ASSERT_TRUE(start_framework());
      start_room = new Map();
      other_room = new Map();
      hero = new Hero(start_room);
      recorder = new MessageRecorder();
   }
   void TearDown() override
   {
      delete recorder;
      delete hero;
      delete other_room;
      delete start_room;
   }

   // These are the values at which CappedStatsAreRedrawn shows a stat is no longer drawn: strength
   // 10, max_health 20 and max_hydration 15.
   void cap_all()
   {
      hero->strength = 10;
      hero->max_health = 20;
      hero->max_hydration = 15;
   }
};
} // namespace

TEST_F(HeroTest, StartsWithItsStatsAndParts)
{
   EXPECT_TRUE(hero->inventory.empty());
   EXPECT_EQ(hero->state.flags, 0u);
   EXPECT_EQ(hero->attack_reach, 4);
   EXPECT_FLOAT_EQ(hero->attack_timer, 0);
   EXPECT_EQ(hero->level, 0);
   EXPECT_FLOAT_EQ(hero->hurt_timer, 2.0);
   EXPECT_FLOAT_EQ(hero->hurt_duration, 1.25);
   EXPECT_FALSE(hero->maxed_out);
   EXPECT_FLOAT_EQ(hero->strength, 1);
   EXPECT_FLOAT_EQ(hero->exp_to_next_level, 10);
   EXPECT_FLOAT_EQ(hero->hydration, 4);
   EXPECT_FLOAT_EQ(hero->max_hydration, 5);
   EXPECT_FLOAT_EQ(hero->health, 2);
   EXPECT_FLOAT_EQ(hero->max_health, 3);

   ASSERT_NE(hero->model, nullptr);
   EXPECT_EQ(hero->model->type, 4);
   EXPECT_EQ(hero->model->map, start_room);
   EXPECT_EQ(hero->model->model, hero->models["hero-06.obj"]);
   EXPECT_EQ(hero->model->textures.get(0), hero->bitmaps["scaly.jpg"]);
   EXPECT_TRUE(hero->model->textures.has(0));

   ASSERT_NE(hero->back_item, nullptr);
   EXPECT_EQ(hero->back_item->type, 5);
   // The back item and the body start in no map, and the model is not yet listed in start_room;
   // place does the listing.
   EXPECT_EQ(hero->back_item->map, nullptr);
   EXPECT_EQ(hero->back_item->model, hero->models["simple_bitmap_on_back-01.obj"]);
   EXPECT_TRUE(hero->back_item->textures.has(0));
   EXPECT_EQ(hero->back_item->textures.get(0), hero->bitmaps["nothing.png"]);
   EXPECT_FLOAT_EQ(hero->back_item->pose.scale.x, 0.7);
   EXPECT_FLOAT_EQ(hero->back_item->pose.scale.y, 1);
   EXPECT_FLOAT_EQ(hero->back_item->pose.scale.z, 0.7);

   ASSERT_NE(hero->body, nullptr);
   EXPECT_EQ(hero->body->map, nullptr);
   // Nothing is listed anywhere until the hero is placed.
   EXPECT_TRUE(start_room->entity2s.empty());
   EXPECT_TRUE(start_room->entities.empty());
}

TEST_F(HeroTest, InventoryCapsEachKindAt99AndAlwaysLogs)
{
   testing::internal::CaptureStdout();
   // 100 paper clips and one heart make 101 adds. The 100th clip is refused at 99, yet every add
   // still prints, so the inventory holds 99 + 1 = 100 entries.
   for (int i = 0; i < 100; i++) hero->add_to_inventory(Item::PAPER_CLIP);
   hero->add_to_inventory(Item::HEART);
   std::string out = testing::internal::GetCapturedStdout();

   EXPECT_EQ(hero->count_in_inventory(Item::PAPER_CLIP), 99);
   EXPECT_EQ(hero->count_in_inventory(Item::HEART), 1);
   EXPECT_EQ(hero->count_in_inventory(Item::DOLL_HEAD), 0);
   EXPECT_EQ(hero->inventory.size(), 100u);
   std::string expected;
   for (int i = 0; i < 101; i++) expected += "added_to_inventory";
   EXPECT_EQ(out, expected);
}

TEST_F(HeroTest, UniqueItemsKeepFirstPickUpOrder)
{
   // The inventory keeps one entry per item taken. Uniques follow first appearance, so {3, 1, 3,
   // 5, 1} gives {3, 1, 5}, printed between two "items:" headers and leaving the inventory
   // untouched.
   hero->inventory = { 3, 1, 3, 5, 1 };
   testing::internal::CaptureStdout();
   std::vector<Item::item_t> unique = hero->unique_items();
   std::string out = testing::internal::GetCapturedStdout();
   EXPECT_EQ(unique, (std::vector<Item::item_t>{ 3, 1, 5 }));
   EXPECT_EQ(out, "items:\n3\n1\n5\nitems:\n");
   EXPECT_EQ(hero->inventory.size(), 5u);

   hero->inventory.clear();
   testing::internal::CaptureStdout();
   EXPECT_TRUE(hero->unique_items().empty());
   EXPECT_EQ(testing::internal::GetCapturedStdout(), "items:\nitems:\n");
}

TEST_F(HeroTest, DamageComesOutOfHydrationFirst)
{
   // Hydration absorbs the damage first and the rest comes out of health, with both floored at 0.
   // For example, 2.5 against hydration 2 takes 2 from hydration and 0.5 from health, so health
   // goes from 2 to 1.5. A zero amount still counts as a hit.
   struct Case
   {
      float amount, hydration, health;
      float hydration_after, health_after;
   } cases[] = {
      { 3, 4, 2, 1, 2 },
      { 3, 1, 2, 0, 0 },
      { 10, 4, 2, 0, 0 },
      { 0.5, 0, 2, 0, 1.5 },
      { 2.5, 2, 2, 0, 1.5 },
      { 0, 4, 2, 4, 2 },
   };
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.amount);
      // take_damage refuses while HURT is set, so each case clears it first.
      hero->state.unset(Hero::HURT);
      hero->hydration = c.hydration;
      hero->health = c.health;
      EXPECT_TRUE(hero->take_damage(c.amount));
      EXPECT_FLOAT_EQ(hero->hydration, c.hydration_after);
      EXPECT_FLOAT_EQ(hero->health, c.health_after);
      EXPECT_TRUE(hero->state.has(Hero::HURT));
      EXPECT_FLOAT_EQ(hero->hurt_timer, 1.25);
   }
}

TEST_F(HeroTest, HurtWindowBlocksDamageFor75Frames)
{
   // 3 against hydration 4 leaves hydration 1 and health 2. The window then opens at 1.25.
   ASSERT_TRUE(hero->take_damage(3));
   // The first hits within the window change nothing, whichever form.
   EXPECT_FALSE(hero->take_damage(3));
   EXPECT_FALSE(hero->take_damage(1, 1));
   EXPECT_FLOAT_EQ(hero->hydration, 1);
   EXPECT_FLOAT_EQ(hero->health, 2);

   // Counted per frame, not by the clock.
   time_now = 1000;
   // Each update takes 1/60 off hurt_timer: 74 updates leave about 0.017, still hurt, and two more
   // bring the timer to 0. time_now is set far ahead to show that the clock plays no part.
   for (int i = 0; i < 74; i++) hero->update();
   EXPECT_TRUE(hero->state.has(Hero::HURT));
   EXPECT_FALSE(hero->take_damage(3));
   hero->update();
   hero->update();
   EXPECT_FALSE(hero->state.has(Hero::HURT));
   EXPECT_FLOAT_EQ(hero->hurt_timer, 0);
   EXPECT_TRUE(hero->take_damage(3));
   // Hydration 1 absorbs 1 of the 3 and health 2 absorbs the other 2, leaving both at 0.
   EXPECT_FLOAT_EQ(hero->hydration, 0);
   EXPECT_FLOAT_EQ(hero->health, 0);
}

TEST_F(HeroTest, FirstCountDownAfterConstructionChangesNothing)
{
   // The timer starts at 2.0 but HURT is not set, so the countdown runs and damage is still
   // accepted.
   hero->update();
   EXPECT_NEAR(hero->hurt_timer, 2.0 - 1.0 / 60, 1e-5);
   EXPECT_FALSE(hero->state.has(Hero::HURT));
   EXPECT_TRUE(hero->take_damage(1));
}

TEST_F(HeroTest, TwoAmountDamageHasNoFloors)
{
   hero->hydration = 0.5;
   hero->health = 0.5;
   // The two-amount form takes 1 from hydration and 2 from health directly: 0.5 - 1 = -0.5 and 0.5
   // - 2 = -1.5. It still obeys the hurt window.
   EXPECT_TRUE(hero->take_damage(1, 2));
   EXPECT_FLOAT_EQ(hero->hydration, -0.5);
   EXPECT_FLOAT_EQ(hero->health, -1.5);
   EXPECT_TRUE(hero->state.has(Hero::HURT));
   EXPECT_FLOAT_EQ(hero->hurt_timer, 1.25);
   EXPECT_FALSE(hero->take_damage(1, 2));
   EXPECT_FLOAT_EQ(hero->health, -1.5);
}

TEST_F(HeroTest, HealthAndHydrationNeverPassTheirCaps)
{
   // 2 + 5 stops at max_health 3. Later, 4 + 0.005 stays under max_hydration 5, while + 100 stops
   // at 5.
   hero->add_health(5);
   EXPECT_FLOAT_EQ(hero->health, 3);
   hero->health = 1;
   hero->add_health(0.5);
   EXPECT_FLOAT_EQ(hero->health, 1.5);

   hero->add_hydration(0.005);
   EXPECT_FLOAT_EQ(hero->hydration, 4.005);
   hero->add_hydration(100);
   EXPECT_FLOAT_EQ(hero->hydration, 5);
}

TEST_F(HeroTest, ExperienceBelowTheNeedOnlyCountsDown)
{
   hero->add_experience(3);
   EXPECT_FLOAT_EQ(hero->exp_to_next_level, 7);
   EXPECT_EQ(hero->level, 0);
   EXPECT_TRUE(recorder->received.empty());
}

TEST_F(HeroTest, LevelUpRaisesTheDrawnStatOnceAndSaysSo)
{
   // The first draw picks the stat when nothing is capped.
   const char *texts[] = { STRENGTH_TEXT, HEALTH_TEXT, HYDRATION_TEXT };
   // Each seed is drawn once here to predict the stat, then reseeded so that the hero's first draw
   // is the same one.
   for (unsigned seed = 1; seed <= 12; seed++)
   {
      SCOPED_TRACE(seed);
      std::srand(seed);
      int drawn = random_int(0, 2);

      hero->strength = 1, hero->max_health = 3, hero->max_hydration = 5;
      hero->level = 0;
      hero->exp_to_next_level = 10;
      recorder->received.clear();

      std::srand(seed);
      hero->add_experience(25); // far more than needed: still one level
      EXPECT_EQ(hero->level, 1);
      // The need resets to 10 rather than carrying the surplus of 15, so one call gains at most
      // one level.
      EXPECT_FLOAT_EQ(hero->exp_to_next_level, 10);
      EXPECT_FLOAT_EQ(hero->strength, drawn == 0 ? 2 : 1);
      EXPECT_FLOAT_EQ(hero->max_health, drawn == 1 ? 4 : 3);
      EXPECT_FLOAT_EQ(hero->max_hydration, drawn == 2 ? 6 : 5);
      EXPECT_FLOAT_EQ(hero->health, 2); // only the maximum rises
      ASSERT_EQ(recorder->received.size(), 1u);
      EXPECT_EQ(recorder->received[0].id, 0);
      EXPECT_EQ(recorder->received[0].text, texts[drawn]);
   }
}

TEST_F(HeroTest, CappedStatsAreRedrawn)
{
   bool some_seed_drew_a_capped_stat_first = false;
   for (unsigned seed = 1; seed <= 12; seed++)
   {
      SCOPED_TRACE(seed);
      std::srand(seed);
      if (random_int(0, 2) != 2) some_seed_drew_a_capped_stat_first = true;

      // Strength and max_health are at their caps, so only hydration can be raised. Seeds whose
      // first draw is 0 or 1 must be drawn again until a 2 comes up.
      hero->strength = 10, hero->max_health = 20, hero->max_hydration = 14;
      hero->level = 0;
      hero->exp_to_next_level = 1;
      recorder->received.clear();

      std::srand(seed);
      hero->add_experience(1);
      EXPECT_FLOAT_EQ(hero->max_hydration, 15);
      EXPECT_FLOAT_EQ(hero->strength, 10);
      EXPECT_FLOAT_EQ(hero->max_health, 20);
      EXPECT_EQ(hero->level, 1);
      EXPECT_FALSE(hero->maxed_out);
      ASSERT_EQ(recorder->received.size(), 1u);
      EXPECT_EQ(recorder->received[0].text, HYDRATION_TEXT);
   }
   // Makes sure at least one seed really went through a redraw.
   EXPECT_TRUE(some_seed_drew_a_capped_stat_first);
}

TEST_F(HeroTest, MaxedOutAfterEveryDrawFails)
{
   // What the generator gives after exactly 300 draws.
   std::srand(3);
   for (int i = 0; i < 300; i++) std::rand();
   int after_300 = std::rand();

   cap_all();
   hero->level = 7;
   std::srand(3);
   hero->add_experience(12);
   // add_experience made exactly 300 std::rand calls before giving up.
   EXPECT_EQ(std::rand(), after_300);
   EXPECT_TRUE(hero->maxed_out);
   EXPECT_EQ(hero->level, 7);
   // Without a level gained there is no reset: 10 - 12 = -2.
   EXPECT_FLOAT_EQ(hero->exp_to_next_level, -2);
   EXPECT_TRUE(recorder->received.empty());

   // From now on experience no longer counts down.
   hero->add_experience(5);
   EXPECT_FLOAT_EQ(hero->exp_to_next_level, -2);
   EXPECT_EQ(hero->level, 7);
}

TEST_F(HeroTest, PlaceMovesTheBodyAndPartsBetweenRooms)
{
   hero->body->velocity = vec3d(1, 2, 3);
   // Listed before placement, so the test can see the hero's parts appended after the room's own
   // entities.
   Entity2 *door = new Entity2(start_room, 1, nullptr, "");
   start_room->add_entity2(door);

   hero->place(start_room, vec3d(0, 0, 0));
   ASSERT_EQ(start_room->entity2s.size(), 3u);
   EXPECT_EQ(start_room->entity2s[0], door); // the parts come after the room's own
   EXPECT_EQ(start_room->entity2s[1], hero->model);
   EXPECT_EQ(start_room->entity2s[2], hero->back_item);
   EXPECT_TRUE(start_room->has_entity(hero->body));
   // place zeroes the velocity: x and z here, and y in the second move below.
   EXPECT_FLOAT_EQ(hero->body->velocity.x, 0);
   EXPECT_FLOAT_EQ(hero->body->velocity.z, 0);

   // Into the room it is already in: each listed once.
   hero->place(start_room, vec3d(1, 1, 1));
   EXPECT_EQ(start_room->entity2s.size(), 3u);
   EXPECT_EQ(start_room->entities.size(), 1u);

   hero->body->velocity = vec3d(0, -1, 0);
   hero->place(other_room, vec3d(5, 6, 7));
   // Leaving start_room unlists the body and both parts, so only the door remains.
   EXPECT_EQ(start_room->entity2s.size(), 1u);
   EXPECT_TRUE(start_room->entities.empty());
   EXPECT_TRUE(other_room->has_entity2(hero->model));
   EXPECT_TRUE(other_room->has_entity2(hero->back_item));
   EXPECT_TRUE(other_room->has_entity(hero->body));
   EXPECT_EQ(hero->body->map, other_room);
   EXPECT_EQ(hero->model->map, other_room);
   EXPECT_EQ(hero->back_item->map, other_room);
   EXPECT_FLOAT_EQ(hero->body->position.x, 5);
   EXPECT_FLOAT_EQ(hero->body->position.z, 7);
   EXPECT_FLOAT_EQ(hero->body->velocity.y, 0);

   // Clearing the room the player left must not reach the hero's parts.
   start_room->clear();
   hero->update();
   hero->place(start_room, vec3d(0, 0, 0));
   EXPECT_TRUE(other_room->entity2s.empty());
   EXPECT_EQ(start_room->entity2s.size(), 2u);
}

TEST_F(HeroTest, AttackRequestsAndLunges)
{
   time_now = 0;
   testing::internal::CaptureStdout();
   // Both calls print "attack!" and arm the same request with a timer of 1.
   hero->attack();
   hero->attack2();
   EXPECT_EQ(testing::internal::GetCapturedStdout(), "attack!attack!");
   EXPECT_TRUE(hero->state.has(Hero::ATTACK_REQUESTED));
   EXPECT_FLOAT_EQ(hero->attack_timer, 1.0);

   hero->update();
   EXPECT_NEAR(hero->attack_timer, 0.9, 1e-6);
   // Each update takes 0.1 off the timer, and the lunge stretches z by timer⁵ × reach: 1 + 0.9⁵ ×
   // 4 ≈ 3.362.
   EXPECT_NEAR(hero->model->pose.scale.z, 1 + std::pow(0.9f, 5) * 4, 1e-5);

   // Reach goes up by 2, from 4 to 6.
   hero->extend_attack_reach();
   EXPECT_EQ(hero->attack_reach, 6);
   hero->update();
   // With the longer reach: 1 + 0.8⁵ × 6 ≈ 2.966.
   EXPECT_NEAR(hero->model->pose.scale.z, 1 + std::pow(0.8f, 5) * 6, 1e-4);

   // Springs back within ten frames and stays there.
   for (int i = 0; i < 10; i++) hero->update();
   EXPECT_FLOAT_EQ(hero->attack_timer, 0);
   EXPECT_FLOAT_EQ(hero->model->pose.scale.z, 1);
   EXPECT_TRUE(hero->state.has(Hero::ATTACK_REQUESTED)); // the frame clears it, not the hero
}

TEST_F(HeroTest, PartsFollowTheBodyAndItsFacing)
{
   hero->body->position = vec3d(3, 4, 5);
   hero->body->direction = vec3d(1, 0, 0);
   time_now = 0;
   hero->update();
   // Facing +x reads as 0.25, and facing -z reads as ±0.5 below.
   EXPECT_FLOAT_EQ(hero->get_facing(), 0.25);
   EXPECT_FLOAT_EQ(hero->model->pose.rotation.y, 0.25);
   EXPECT_FLOAT_EQ(hero->back_item->pose.rotation.y, 0.25);
   EXPECT_FLOAT_EQ(hero->model->pose.position.x, 3);
   EXPECT_FLOAT_EQ(hero->back_item->pose.position.y, 4);
   EXPECT_FLOAT_EQ(hero->model->pose.scale.y, 1);

   hero->body->direction = vec3d(0, 0, -1);
   EXPECT_FLOAT_EQ(std::fabs(hero->get_facing()), 0.5);

   // Walking wobbles the body and bobs the back item, on the event clock.
   hero->body->set_moving_forward(true);
   time_now = 0.3;
   hero->update();
   // At time_now 0.3 the expectations use cos(3.0), cos(3.3) and cos(2.7). For example, cos(3.0) ≈
   // -0.990 gives a height scale of about 0.703.
   EXPECT_NEAR(hero->model->pose.scale.y, 1 + 0.3 * std::cos(3.0), 1e-5);
   EXPECT_NEAR(hero->model->pose.scale.z, 1 + 0.2 * std::cos(3.3), 1e-5);
   EXPECT_NEAR(hero->back_item->pose.position.y, 4 + 0.05 * std::cos(2.7) + 0.1, 1e-5);

   // Stopping keeps the last height scale and puts the rest back.
   float kept = hero->model->pose.scale.y;
   hero->body->set_moving_forward(false);
   time_now = 0.9;
   hero->update();
   // Only the height scale is left where the wobble last put it. Depth scale and the back item's
   // height go back to their rest values.
   EXPECT_FLOAT_EQ(hero->model->pose.scale.y, kept);
   EXPECT_FLOAT_EQ(hero->model->pose.scale.z, 1);
   EXPECT_FLOAT_EQ(hero->back_item->pose.position.y, 4);
}

TEST_F(HeroTest, BackTextureComesFromTheHerosOwnCache)
{
   // The image addon is needed to save the 4×4 fixture that set_back_texture then loads.
   ASSERT_TRUE(al_init_image_addon());
   std::string path = resource_path("data/bitmaps/test_fixture_objects_back.png");
   ASSERT_FALSE(path.empty());
   ALLEGRO_BITMAP *picture = al_create_bitmap(4, 4);
   ASSERT_NE(picture, nullptr);
   ASSERT_TRUE(al_save_bitmap(path.c_str(), picture));
   al_destroy_bitmap(picture);

   hero->set_back_texture("test_fixture_objects_back.png");
   ALLEGRO_BITMAP *worn = hero->back_item->textures.get(0);
   ASSERT_NE(worn, nullptr);
   EXPECT_EQ(worn, hero->bitmaps["test_fixture_objects_back.png"]);
   // The picture lands in the hero's bitmap cache and not in the room's.
   EXPECT_EQ(start_room->bitmaps.get_record("test_fixture_objects_back.png"), nullptr);

   // A missing picture leaves object 0 without a texture, and nothing breaks.
   hero->set_back_texture("no_such_picture.png");
   // An unknown file still leaves slot 0 in place, now holding a null bitmap.
   EXPECT_TRUE(hero->back_item->textures.has(0));
   EXPECT_EQ(hero->back_item->textures.get(0), nullptr);
}

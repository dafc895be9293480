/*
 * Tests the Item, PickupTrinket and InfoPod entities, each built inside a fresh Map whose model
 * and bitmap caches supply their model and texture. They check what each item kind is given, how
 * items are posed and spun by update(), and what update_contact() broadcasts or prints as a point
 * enters and leaves an entity. The fixture creates the Map and a MessageRecorder before each test,
 * and the contact tests read the recorder's received list.
 */
#include <gtest/gtest.h>

#include <string>

#include "info_pod.h"
#include "item.h"
#include "map.h"
#include "objects_support.h"
#include "pickup_trinket.h"
#include "test_support.h"

namespace
{
// Model file that every kind in the table except the heart is expected to use.
const char *const QUAD = "just_a_textured_quad-01.obj";

class ItemsTest : public ::testing::Test
{
protected:
   Map *room = nullptr;
   MessageRecorder *recorder = nullptr;

   // An ASSERT here ends the test before any entity is built on a framework that failed to start.
   void SetUp() override
   {
      ASSERT_TRUE(start_framework());
      room = new Map();
      recorder = new MessageRecorder();
   }
   // Deletes in the reverse of creation order, the recorder before the room.
   void TearDown() override
   {
      delete recorder;
      delete room;
   }
};
} // namespace

TEST_F(ItemsTest, EveryKindHasItsModelImageAndText)
{
   struct Case
   {
      // Kinds 4, 0, -7 and 99 show that any kind outside the textured ones falls back to the quad,
      // with no texture and empty text.
      Item::item_t kind;
      const char *model;
      const char *image; // "" for no texture
      const char *message;
   } cases[] = {
      { 1, "heart_item-01.obj", "heart_item-01tx.png", "" },
      { 2, QUAD, "paper_clip.png",
        "You Found a Paper Clip!/What magical powers might you wield/with this lucky find? Well, nothing/magical.  But you can put it on in the/Water Room to change your look." },
      { 3, QUAD, "bottle_cap.png",
        "You Found a Bottle Cap/Wow! What an achievement!  A bottle/cap sure would look nice instead/of your shell.  Ok, maybe not.  But you/can always use your imagination..." },
      { 5, QUAD, "doll_head32.png",
        "You Found a Doll Head/Sweet.  Now that's a classy accessory!/That's the kind of fancy trinket you/might wear to a mollusc party." },
      { 4, QUAD, "", "" },
      { 0, QUAD, "", "" },
      { -7, QUAD, "", "" },
      { 99, QUAD, "", "" },
   };
   for (const Case &c : cases)
   {
      // Tags every failure inside this iteration with the kind being checked.
      SCOPED_TRACE(c.kind);
      Item item(room, c.kind, vec3d(1, 2, 3));
      // The entity type is 2 for every kind, known or not.
      EXPECT_EQ(item.type, 2);
      EXPECT_EQ(item.kind, c.kind);
      EXPECT_EQ(item.map, room);
      EXPECT_EQ(item.message, c.message);
      EXPECT_EQ(item.name, c.image);
      // Comparing against the room's own cache shows the item took its model from the map it was
      // built in.
      EXPECT_EQ(item.model, room->models[c.model]);
      // Texture slot 0 is filled only when the kind has an image file name.
      EXPECT_EQ(item.textures.has(0), std::string(c.image) != "");
      if (item.textures.has(0))
      {
         EXPECT_EQ(item.textures.get(0), room->bitmaps[c.image]);
      }

      EXPECT_FLOAT_EQ(item.pose.position.x, 1);
      EXPECT_FLOAT_EQ(item.pose.position.z, 3);
      EXPECT_FLOAT_EQ(item.pose.scale.x, 0.5);
      EXPECT_FLOAT_EQ(item.pose.scale.y, 0.5);
      EXPECT_FLOAT_EQ(item.pose.scale.z, 0.5);
      // The full unscaled box of side 2, whatever the model.
      EXPECT_TRUE(item.contains(vec3d(2, 3, 4)));
      // Near corner, position minus 1; boundary points count as inside.
      EXPECT_TRUE(item.contains(vec3d(0, 1, 2)));
      // Just 0.01 past the maximum x of 2, so outside.
      EXPECT_FALSE(item.contains(vec3d(2.01, 2, 3)));
   }
}

TEST_F(ItemsTest, SpinsOneTurnIn200Frames)
{
   Item item(room, Item::PAPER_CLIP, vec3d(0, 0, 0));
   item.update();
   // Each update adds 0.005, so 200 updates reach 1.0, the turn the test's name counts.
   EXPECT_FLOAT_EQ(item.pose.rotation.y, 0.005);
   for (int i = 1; i < 200; i++) item.update();
   // Checked within a tolerance because 200 float additions drift from exactly 1.0.
   EXPECT_NEAR(item.pose.rotation.y, 1.0, 1e-4);
   // Spinning leaves the x rotation and the height untouched.
   EXPECT_FLOAT_EQ(item.pose.rotation.x, 0);
   EXPECT_FLOAT_EQ(item.pose.position.y, 0);
}

TEST_F(ItemsTest, TouchingAnItemShowsItsTextOnce)
{
   Item clip(room, Item::PAPER_CLIP, vec3d(0, 0, 0));
   // (0.5, 0, 0) lies inside the clip's box at the origin, so every one of the 30 calls reports
   // contact.
   for (int i = 0; i < 30; i++) EXPECT_TRUE(clip.update_contact(vec3d(0.5, 0, 0)));
   // Thirty frames of contact give a single message, not one per frame.
   ASSERT_EQ(recorder->received.size(), 1u);
   // Message id 0 carries the item's text as its data.
   EXPECT_EQ(recorder->received[0].id, 0);
   ASSERT_TRUE(recorder->received[0].had_data);
   EXPECT_EQ(recorder->received[0].text, clip.message);
   clip.update_contact(vec3d(9, 9, 9)); // leaving says nothing
   EXPECT_EQ(recorder->received.size(), 1u);

   // A heart's empty text is broadcast too.
   Item heart(room, Item::HEART, vec3d(0, 0, 0));
   // A new entity reports its first touch even though the clip already sent its own.
   heart.update_contact(vec3d(0, 0, 0));
   ASSERT_EQ(recorder->received.size(), 2u);
   EXPECT_EQ(recorder->received[1].id, 0);
   EXPECT_TRUE(recorder->received[1].had_data);
   EXPECT_EQ(recorder->received[1].text, "");
}

TEST_F(ItemsTest, TrinketStandIsAQuietItem)
{
   PickupTrinket stand(room, Item::DOLL_HEAD, vec3d(4, 0, 0));
   // The stand has type 8 but keeps the kind and image name an Item of that kind gets.
   EXPECT_EQ(stand.type, 8);
   EXPECT_EQ(stand.kind, Item::DOLL_HEAD);
   EXPECT_EQ(stand.name, "doll_head32.png");
   EXPECT_FLOAT_EQ(stand.pose.scale.x, 0.5);

   for (int i = 0; i < 20; i++) EXPECT_TRUE(stand.update_contact(vec3d(4, 0, 0)));
   stand.update_contact(vec3d(40, 0, 0));
   stand.update_contact(vec3d(4, 0, 0));
   // Neither 20 frames of contact nor leaving and touching again sends any message.
   EXPECT_TRUE(recorder->received.empty());
   EXPECT_EQ(stand.name, "doll_head32.png");
   EXPECT_EQ(stand.type, 8);

   stand.update(); // spins like an item
   EXPECT_FLOAT_EQ(stand.pose.rotation.y, 0.005);

   // Deleted through the base, as the room does.
   Entity2 *owned = new PickupTrinket(room, Item::HEART, vec3d(0, 0, 0));
   // Works only if the destructor is virtual through Entity2.
   delete owned;
}

TEST_F(ItemsTest, InfoPodIsPlacedTurnedAndTextured)
{
   InfoPod pod(room, vec3d(3, 0, -2), "Welcome/line one/line two");
   EXPECT_EQ(pod.type, 7);
   // The pod's name stays empty even though slot 0 holds a texture.
   EXPECT_EQ(pod.name, "");
   EXPECT_EQ(pod.message, "Welcome/line one/line two");
   // Turned by 0.5, half of what 200 spin steps reach.
   EXPECT_FLOAT_EQ(pod.pose.rotation.y, 0.5);
   EXPECT_FLOAT_EQ(pod.pose.position.x, 3);
   EXPECT_FLOAT_EQ(pod.pose.position.z, -2);
   EXPECT_EQ(pod.model, room->models["info_pod-03.obj"]);
   EXPECT_TRUE(pod.textures.has(0));
   EXPECT_EQ(pod.textures.get(0), room->bitmaps["infoppod3.jpg"]);
   // set_message replaces the text given to the constructor.
   pod.set_message("Other");
   EXPECT_EQ(pod.message, "Other");
}

TEST_F(ItemsTest, InfoPodShowsOnStepOnAndClearsOnStepOff)
{
   // A box round the pod so the test does not depend on the pod model.
   InfoPod pod(room, vec3d(0, 0, 0), "Title/first/second");
   pod.box.min = vec3d(-1, -1, -1);
   pod.box.max = vec3d(1, 1, 1);

   // Step-on and step-off cues go to standard output, so the test captures it.
   testing::internal::CaptureStdout();
   for (int i = 0; i < 40; i++) pod.update_contact(vec3d(0, 0, 0));
   std::string on = testing::internal::GetCapturedStdout();
   // Forty frames on the pod print the cue once, not once per frame.
   EXPECT_EQ(on, "pod_enter");
   // Stepping on broadcasts id 0 with the pod's text.
   ASSERT_EQ(recorder->received.size(), 1u);
   EXPECT_EQ(recorder->received[0].id, 0);
   EXPECT_EQ(recorder->received[0].text, "Title/first/second");

   testing::internal::CaptureStdout();
   for (int i = 0; i < 40; i++) pod.update_contact(vec3d(5, 0, 0));
   std::string off = testing::internal::GetCapturedStdout();
   EXPECT_EQ(off, "pod_leave");
   ASSERT_EQ(recorder->received.size(), 2u);
   // Stepping off sends id 1 with no data, once over 40 frames away.
   EXPECT_EQ(recorder->received[1].id, 1);
   EXPECT_FALSE(recorder->received[1].had_data);

   pod.update_contact(vec3d(0.5, 0.5, 0.5));
   // Stepping on again counts as a new entry and sends a third message.
   EXPECT_EQ(recorder->received.size(), 3u);
}

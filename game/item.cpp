/*
 * Builds items from a table that gives each kind its model, image and pickup text. Kinds missing
 * from the table keep the plain quad with no texture and no text. Every item spins slowly, and
 * entering its box shows its text through the HUD.
 */
#include "item.h"

#include "hud.h"
#include "map.h"

namespace
{
struct ItemKind
{
   Item::item_t kind;
   const char *model;
   const char *image;
   const char *message;
};

const char *const QUAD_MODEL = "just_a_textured_quad-01.obj";

// Lookup is a linear scan by kind. The heart's text is empty, so touching one sends an empty
// message, which blanks the HUD message.
const ItemKind ITEM_KINDS[] = {
   { Item::HEART, "heart_item-01.obj", "heart_item-01tx.png", "" },
   { Item::PAPER_CLIP, QUAD_MODEL, "paper_clip.png",
     "You Found a Paper Clip!/What magical powers might you wield/with this lucky find? Well, nothing/"
     "magical.  But you can put it on in the/Water Room to change your look." },
   { Item::BOTTLE_CAP, QUAD_MODEL, "bottle_cap.png",
     "You Found a Bottle Cap/Wow! What an achievement!  A bottle/cap sure would look nice instead/"
     "of your shell.  Ok, maybe not.  But you/can always use your imagination..." },
   { Item::DOLL_HEAD, QUAD_MODEL, "doll_head32.png",
     "You Found a Doll Head/Sweet.  Now that's a classy accessory!/That's the kind of fancy trinket you/"
     "might wear to a mollusc party." },
};

const ItemKind *find_kind(Item::item_t kind)
{
   for (const ItemKind &k : ITEM_KINDS)
      if (k.kind == kind) return &k;
   return nullptr;
}
} // namespace

Item::Item(Map *map, item_t kind, vec3d position)
   : Entity2(map, Entity2::ITEM, map ? map->models[QUAD_MODEL] : nullptr, "")
   , message()
   , kind(kind)
{
   pose.position = position;
   // The pose is half size, but the box set below is used as it stands for contact.
   pose.scale = vec3d(0.5, 0.5, 0.5);
   // Every item is touched through the same box, whatever its model.
   box.min = vec3d(-1, -1, -1);
   box.max = vec3d(1, 1, 1);

   const ItemKind *k = find_kind(kind);
   if (!k) return; // not a kind: a plain untextured quad without a text

   // std::string compares the text, so the model is swapped only for kinds that name a model other
   // than the quad.
   if (map && std::string(k->model) != QUAD_MODEL) model = map->models[k->model];
   textures.set(0, map ? map->bitmaps[k->image] : nullptr);
   // The name takes the image file name, for example "paper_clip.png".
   name = k->image;
   message = k->message;
}

void Item::update()
{
   // Adds 0.005 of rotation each update.
   pose.rotation.y += 0.005;
}

void Item::while_inside()
{
}

void Item::on_enter()
{
   send_screen_text(HUD::SHOW_MESSAGE, message);
}

/*
 * The bitmap kind of Bin, which supplies load_data and destroy_data for ALLEGRO_BITMAP pointers.
 */
#pragma once

#include <allegro5/allegro.h>

#include <string>

#include "bin.h"

class BitmapBin : public Bin<ALLEGRO_BITMAP *>
{
public:
   explicit BitmapBin(std::string folder);
   ~BitmapBin() override;

   ALLEGRO_BITMAP *load_data(std::string full_path) override;
   void destroy_data(ALLEGRO_BITMAP *bitmap) override;
};

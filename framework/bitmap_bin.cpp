/*
 * Caches bitmaps loaded with al_load_bitmap, and clears on destruction so each one is destroyed.
 */
#include "bitmap_bin.h"

BitmapBin::BitmapBin(std::string folder) : Bin<ALLEGRO_BITMAP *>(folder) {}

BitmapBin::~BitmapBin() { clear(); }

ALLEGRO_BITMAP *BitmapBin::load_data(std::string full_path) { return al_load_bitmap(full_path.c_str()); }

void BitmapBin::destroy_data(ALLEGRO_BITMAP *bitmap)
{
   if (bitmap) al_destroy_bitmap(bitmap);
}

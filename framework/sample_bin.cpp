/*
 * Gives the Bin template its Allegro sample loading and freeing. The destructor calls clear here,
 * while this class's overrides still dispatch virtually.
 */
#include "sample_bin.h"

SampleBin::SampleBin(std::string folder) : Bin<ALLEGRO_SAMPLE *>(folder) {}

// Inside the base destructor, calls to the overrides would no longer reach this class.
SampleBin::~SampleBin() { clear(); }

ALLEGRO_SAMPLE *SampleBin::load_data(std::string full_path) { return al_load_sample(full_path.c_str()); }

void SampleBin::destroy_data(ALLEGRO_SAMPLE *sample)
{
   if (sample) al_destroy_sample(sample);
}

/*
 * A Bin of Allegro samples, loaded from a full path with al_load_sample and freed with
 * al_destroy_sample.
 */
#pragma once

#include <allegro5/allegro_audio.h>

#include <string>

#include "bin.h"

class SampleBin : public Bin<ALLEGRO_SAMPLE *>
{
public:
   explicit SampleBin(std::string folder);
   ~SampleBin() override;

   ALLEGRO_SAMPLE *load_data(std::string full_path) override;
   void destroy_data(ALLEGRO_SAMPLE *sample) override;
};

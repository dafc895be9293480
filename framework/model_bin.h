/*
 * A Bin of heap-made Model pointers with its own load and destroy steps.
 */
#pragma once

#include <string>

#include "bin.h"
#include "model.h"

class ModelBin : public Bin<Model *>
{
public:
   explicit ModelBin(std::string folder);
   ~ModelBin() override;

   Model *load_data(std::string full_path) override;
   void destroy_data(Model *model) override;
};

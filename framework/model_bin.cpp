/*
 * Supplies a Bin of Model pointers with its load and destroy steps. A model that fails to load is
 * deleted, and null is returned.
 */
#include "model_bin.h"

#include "palette.h"

ModelBin::ModelBin(std::string folder) : Bin<Model *>(folder) {}

ModelBin::~ModelBin() { clear(); }

Model *ModelBin::load_data(std::string full_path)
{
   Model *model = new Model();
   if (model->load(full_path, color::white)) return model;
   delete model;
   return nullptr;
}

void ModelBin::destroy_data(Model *model)
{
   if (!model) return;
   model->clear();
   delete model;
}

#pragma once

#include <string>

// The tiling surface textures of the rooms, the hero's skin and the ants.
// Each carries its own light and shade, since nothing in the game is lit.
// Returns false if any file could not be written.
bool write_surface_textures(const std::string &bitmap_folder);

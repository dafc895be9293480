#pragma once

#include <string>

// The textures that show a picture: door, info pod, coin, heart and the three
// trinkets (transparent around them, since they are also worn on the back),
// and the empty picture the back shows when nothing is worn.
bool write_picture_textures(const std::string &bitmap_folder);

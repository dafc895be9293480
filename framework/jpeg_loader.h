#pragma once

#include <allegro5/allegro.h>

// The image add-on's JPEG reader can read on past the end of a file cut
// short, or hang there. This one decodes the whole file from memory, so the
// decoder can never run off its data, and refuses a picture that the decoder
// finds damaged or incomplete (null, like a missing file).
ALLEGRO_BITMAP *load_jpeg(const char *filename, int flags);

// Puts load_jpeg in the image add-on's place for ".jpg" and ".jpeg" file
// names; run after the add-on is started.
bool register_jpeg_loader();

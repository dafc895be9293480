#include "jpeg_loader.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <vector>

#include <jpeglib.h>

namespace
{
// libjpeg's own error handler ends the process; this one jumps back out of
// the decoder instead.
struct ErrorJump
{
   jpeg_error_mgr manager;
   std::jmp_buf escape;
};

void jump_out(j_common_ptr decoder) { std::longjmp(reinterpret_cast<ErrorJump *>(decoder->err)->escape, 1); }

// A warning is libjpeg going on over damaged or missing data (a stream that
// runs out gets a made-up end marker); such a picture is not worth showing.
void jump_out_on_warning(j_common_ptr decoder, int level)
{
   if (level < 0) jump_out(decoder);
}

bool read_whole_file(const char *filename, std::vector<unsigned char> &bytes)
{
   ALLEGRO_FILE *file = al_fopen(filename, "rb");
   if (!file) return false;
   unsigned char chunk[16384];
   size_t got;
   while ((got = al_fread(file, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
   // A directory opens, and only the read tells it apart.
   bool ok = !al_ferror(file);
   al_fclose(file);
   return ok;
}

// Decodes the picture into rgb, three bytes a pixel, row after row. The
// buffer grows only as rows arrive, so a header that claims a huge picture
// costs no more than the rows the file really holds. False when libjpeg
// reports an error or a warning, or when memory runs out.
bool decode_rows(const std::vector<unsigned char> &bytes, const char *filename, std::vector<unsigned char> &rgb,
                 int &width, int &height)
{
   jpeg_decompress_struct decoder;
   std::memset(&decoder, 0, sizeof decoder);
   ErrorJump errors;
   decoder.err = jpeg_std_error(&errors.manager);
   errors.manager.error_exit = jump_out;
   errors.manager.emit_message = jump_out_on_warning;

   if (setjmp(errors.escape))
   {
      char text[JMSG_LENGTH_MAX];
      errors.manager.format_message(reinterpret_cast<j_common_ptr>(&decoder), text);
      std::cout << "[load_jpeg] " << text << " in \"" << filename << "\"" << std::endl;
      jpeg_destroy_decompress(&decoder);
      return false;
   }

   jpeg_create_decompress(&decoder);
   jpeg_mem_src(&decoder, bytes.data(), (unsigned long)bytes.size());
   jpeg_read_header(&decoder, TRUE);
   // Grey pictures come out as three equal channels; four-channel (CMYK)
   // ones cannot be turned into RGB and fail here.
   decoder.out_color_space = JCS_RGB;
   jpeg_start_decompress(&decoder);

   width = (int)decoder.output_width;
   height = (int)decoder.output_height;
   size_t row_bytes = (size_t)width * 3;
   while (decoder.output_scanline < decoder.output_height)
   {
      size_t filled = rgb.size();
      try
      {
         rgb.resize(filled + row_bytes);
      }
      catch (const std::bad_alloc &)
      {
         std::cout << "[load_jpeg] no memory for " << width << "x" << height << " pixels of \"" << filename
                   << "\"" << std::endl;
         jpeg_destroy_decompress(&decoder);
         return false;
      }
      JSAMPROW row = rgb.data() + filled;
      jpeg_read_scanlines(&decoder, &row, 1);
   }
   jpeg_finish_decompress(&decoder);
   jpeg_destroy_decompress(&decoder);
   return true;
}

// The bitmap is made, in the current new-bitmap settings, only for a picture
// that decoded whole.
ALLEGRO_BITMAP *decode(const std::vector<unsigned char> &bytes, const char *filename)
{
   std::vector<unsigned char> rgb;
   int width = 0, height = 0;
   if (!decode_rows(bytes, filename, rgb, width, height)) return nullptr;

   ALLEGRO_BITMAP *bitmap = al_create_bitmap(width, height);
   ALLEGRO_LOCKED_REGION *pixels =
         bitmap ? al_lock_bitmap(bitmap, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_WRITEONLY) : nullptr;
   if (!pixels)
   {
      std::cout << "[load_jpeg] no bitmap of " << width << "x" << height << " for \"" << filename << "\""
                << std::endl;
      if (bitmap) al_destroy_bitmap(bitmap);
      return nullptr;
   }
   for (int y = 0; y < height; y++)
   {
      const unsigned char *in = rgb.data() + (size_t)y * width * 3;
      unsigned char *out = (unsigned char *)pixels->data + y * pixels->pitch;
      for (int x = 0; x < width; x++)
      {
         out[4 * x + 0] = in[3 * x + 0];
         out[4 * x + 1] = in[3 * x + 1];
         out[4 * x + 2] = in[3 * x + 2];
         out[4 * x + 3] = 255;
      }
   }
   al_unlock_bitmap(bitmap);
   return bitmap;
}
} // namespace

ALLEGRO_BITMAP *load_jpeg(const char *filename, int flags)
{
   std::vector<unsigned char> bytes;
   if (!read_whole_file(filename, bytes)) return nullptr;
   return decode(bytes, filename);
}

bool register_jpeg_loader()
{
   return al_register_bitmap_loader(".jpg", load_jpeg) && al_register_bitmap_loader(".jpeg", load_jpeg);
}

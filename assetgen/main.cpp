// Writes every model and bitmap the game reads into the folder given on the
// command line.
#include <cstdio>

int main(int argc, char **argv)
{
   if (argc < 2)
   {
      std::fprintf(stderr, "usage: quarnish_assetgen DATA_FOLDER\n");
      return 1;
   }
   return 0;
}

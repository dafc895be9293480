#include "data_copy.h"

#include <allegro5/allegro.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "test_support.h"

std::string use_data_copy()
{
   ALLEGRO_PATH *resources = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
   if (!resources) return "";
   std::filesystem::path source = std::filesystem::path(al_path_cstr(resources, '/')) / "data";
   al_destroy_path(resources);

   std::string folder = make_temp_folder();
   if (folder.empty()) return "";
   std::error_code failed;
   std::filesystem::copy(source, folder + "/data", std::filesystem::copy_options::recursive, failed);
   if (failed) return "";
   // The resources folder is the executable's folder; naming an executable
   // inside the copy moves it there.
   al_set_exe_name((folder + "/quarnish_tests").c_str());
   return folder + "/data/";
}

std::string read_bytes(const std::string &path)
{
   std::ifstream in(path, std::ios::binary);
   std::ostringstream bytes;
   bytes << in.rdbuf();
   return bytes.str();
}

void write_bytes(const std::string &path, const std::string &bytes)
{
   std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

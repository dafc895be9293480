#include "data_copy.h"

#include <allegro5/allegro.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "test_support.h"

namespace
{
namespace fs = std::filesystem;

// Other tests write fixture files into data/ and remove them again while
// this copies it: a file gone before its turn is not missed.
bool copy_tree(const fs::path &source, const fs::path &target)
{
   std::error_code failed;
   fs::create_directories(target, failed);
   for (fs::recursive_directory_iterator entry(source, failed), end; !failed && entry != end;
        entry.increment(failed))
   {
      fs::path to = target / entry->path().lexically_relative(source);
      if (entry->is_directory(failed)) fs::create_directories(to, failed);
      else if (!failed) fs::copy_file(entry->path(), to, failed);
      if (failed == std::errc::no_such_file_or_directory) failed.clear();
   }
   return !failed;
}
} // namespace

std::string use_data_copy()
{
   ALLEGRO_PATH *resources = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
   if (!resources) return "";
   std::filesystem::path source = std::filesystem::path(al_path_cstr(resources, '/')) / "data";
   al_destroy_path(resources);

   std::string folder = make_temp_folder();
   if (folder.empty()) return "";
   if (!copy_tree(source, folder + "/data")) return "";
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

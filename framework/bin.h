#pragma once

#include <allegro5/allegro.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "useful.h"

struct ALLEGRO_FONT;
struct ALLEGRO_SAMPLE;
class Model;

// The type name a cache writes in its messages.
template <class T> const char *bin_type_name();
template <> inline const char *bin_type_name<ALLEGRO_BITMAP *>() { return "Bin<struct ALLEGRO_BITMAP *>"; }
template <> inline const char *bin_type_name<ALLEGRO_FONT *>() { return "Bin<struct ALLEGRO_FONT *>"; }
template <> inline const char *bin_type_name<Model *>() { return "Bin<class Model *>"; }
template <> inline const char *bin_type_name<ALLEGRO_SAMPLE *>() { return "Bin<struct ALLEGRO_SAMPLE *>"; }

// A named cache of one kind of resource from one folder below the resources
// path. Items are found by identifier, loaded on first use, and owned by the
// cache; a failed load is remembered as null until clear().
template <class T>
class Bin
{
public:
   class Record
   {
   public:
      std::string identifier;
      ALLEGRO_PATH *path;
      T data;

      Record(std::string identifier, ALLEGRO_PATH *path, T data)
         : identifier(identifier), path(path), data(data)
      {
         std::cout << "Bin::Record created -> " << this->identifier << std::endl;
      }
      ~Record()
      {
         if (path) al_destroy_path(path);
      }
      Record(const Record &) = delete;
      Record &operator=(const Record &) = delete;
   };

   // Null when Allegro could not give the resources path; loads then fail.
   ALLEGRO_PATH *path;
   // Sorted strictly ascending by identifier (byte-wise, shorter first).
   std::vector<Record *> records;

   explicit Bin(std::string folder) : path(nullptr) { set_path(folder); }
   // Each kind clears itself first, while its own destroy_data is still
   // reachable; what is left here is only freed, never destroyed as data.
   virtual ~Bin()
   {
      for (Record *record : records) delete record;
      if (path) al_destroy_path(path);
   }
   Bin(const Bin &) = delete;
   Bin &operator=(const Bin &) = delete;

   virtual T load_data(std::string full_path) = 0;
   // Also called with the null of a failed load; must then do nothing.
   virtual void destroy_data(T data) = 0;

   void set_path(std::string folder)
   {
      std::vector<std::string> path_parts = split_string("/", folder);
      if (path) al_destroy_path(path);
      path = nullptr;
      // Without a running Allegro system there is no resources path.
      if (!al_is_system_installed()) return;
      path = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
      if (!path) return;
      for (auto &part : path_parts) al_append_path_component(path, part.c_str());
   }

   Record *get_record(std::string identifier)
   {
      int lo = 0, hi = (int)records.size() - 1;
      while (lo <= hi)
      {
         int mid = lo + (hi - lo) / 2;
         // std::string compares as unsigned bytes, the shorter first on a tie.
         int c = records[mid]->identifier.compare(identifier);
         if (c < 0) lo = mid + 1;
         else if (c > 0) hi = mid - 1;
         else return records[mid];
      }
      return nullptr;
   }

   T get(std::string identifier)
   {
      Record *record = get_record(identifier);
      if (record) return record->data;
      std::cout << "[" << bin_type_name<T>() << "::get] could not load \"" << identifier << "\"" << std::endl;
      return nullptr;
   }

   bool load(std::string identifier, std::string filename)
   {
      if (get_record(identifier)) return false;

      ALLEGRO_PATH *file_path = nullptr;
      T data = nullptr;
      if (path)
      {
         file_path = al_clone_path(path);
         al_set_path_filename(file_path, filename.c_str());
         data = load_data(al_path_cstr(file_path, '/'));
      }

      records.push_back(new Record(identifier, file_path, data));
      std::sort(records.begin(), records.end(),
                [](const Record *a, const Record *b) { return a->identifier < b->identifier; });
      return data != nullptr;
   }

   T auto_get(std::string identifier)
   {
      Record *record = get_record(identifier);
      if (record) return record->data;
      if (load(identifier, identifier)) return get(identifier);
      std::cout << "[" << bin_type_name<T>() << "::auto_get] could not load \"" << identifier << "\"" << std::endl;
      return nullptr;
   }

   T operator[](const std::string &identifier) { return auto_get(identifier); }

   void clear()
   {
      for (Record *record : records)
      {
         destroy_data(record->data);
         delete record;
      }
      records.clear();
   }
};

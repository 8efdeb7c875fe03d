// The window's options as one run reads them.
#pragma once

#include <filesystem>
#include <string>

#include "patterns/category_table.h"

namespace orbisk {

enum class Mode { Search, Generator };

struct RunSettings {
  bool fast = true;  // speed "Fast" rather than "Normal"
  Mode mode = Mode::Search;
  std::filesystem::path list_file;        // empty while no file is chosen
  bool list_from_standard_input = false;  // the list comes from standard input, named list_file
  Category category = Category::Pairs;
  int variant = 0;          // item index of the category's drop-down
  std::string mask;         // typed mask, Windows-1251
  std::string combination;  // typed combination, Windows-1251
  std::string range_start;  // Generator mode: the range as typed
  std::string range_end;
  // A search by every single-number variant at once, each into a file of its own (the command
  // line's --all): `category` and `variant` are not read, the mask and the combination join in
  // when not empty.
  bool all_variants = false;
  // False: the run finds, counts and shows as ever but writes no result file and makes no folder
  // (the command line's --no-files, for rows piped into a reader that may stop early). A run of
  // every variant always writes.
  bool write_files = true;
};

}  // namespace orbisk

// The window's options as one run reads them.
#pragma once

#include <filesystem>
#include <string>

#include "patterns/category_table.h"

namespace orbisk {

enum class Mode { Search, Generator };

struct RunSettings {
  bool Fast = true;  // speed "Fast" rather than "Normal"
  Mode mode = Mode::Search;
  std::filesystem::path ListFileName;  // empty while no file is chosen
  bool ListIsStandardInput = false;    // the list comes from standard input, named ListFileName
  Category category = Category::Pairs;
  int Variant = 0;          // item index of the category's drop-down
  std::string Mask;         // typed mask, Windows-1251
  std::string Combination;  // typed combination, Windows-1251
  std::string RangeStart;   // Generator mode: the range as typed
  std::string RangeEnd;
  // A search by every single-number variant at once, each into a file of its own (the command
  // line's --all): `category` and `Variant` are not read, the mask and the combination join in
  // when not empty.
  bool AllVariants = false;
  // False: the run finds, counts and shows as ever but writes no result file and makes no folder
  // (the command line's --no-files, for rows piped into a reader that may stop early). A run of
  // every variant always writes.
  bool WriteFiles = true;
};

}  // namespace orbisk

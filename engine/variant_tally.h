// What a run of every variant gives for each variant: its count and its result file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "patterns/category_table.h"

namespace orbisk {

struct VariantTally {
  Category category;
  int variant = 0;             // item index of the drop-down; 0 for the mask and the combination
  std::filesystem::path file;  // its result file, put in place unless `error` is set
  std::int64_t found = 0;      // entries selected; of no meaning when `error` is set
  std::string error{};         // the conversion error that left its file unwritten, UTF-8
};

}  // namespace orbisk

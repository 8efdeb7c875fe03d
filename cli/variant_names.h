// Categories and variants as a user names them on the command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "patterns/category_table.h"

namespace orbisk {

// `text` with the Latin letters A to Z and the Cyrillic А to Я and Ё in lower case; other bytes,
// invalid UTF-8 among them, stay as they are.
std::string FoldCase(std::string_view text);

// The category named `name`, in any case.
std::optional<Category> FindCategory(std::string_view name);

// The item of the category's drop-down that `text` names: its index in decimal, its short name or
// its caption, in any case. For the mask and the combination only "0" names their one text box.
std::optional<int> FindVariant(const CategoryRow& category, std::string_view text);

}  // namespace orbisk

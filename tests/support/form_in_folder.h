// A test of the window's rules whose program file, list files and Result folder lie in a folder
// of its own.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "tests/support/file_bytes.h"
#include "tests/support/recording_view.h"

namespace orbisk::window::testing {

class FormInFolder : public ::testing::Test {
 protected:
  FormInFolder() : w(dir / "orbisk") {}

  // Writes a list file into the folder and chooses it with "...".
  void UseList(std::string_view lines, std::string_view name = "list.txt") {
    w.PickList(dir.Write(name, lines));
  }
  // A search of `lines` under item `variant` of the category, from Start to its end.
  void RunList(std::string_view lines, Category category, int variant) {
    UseList(lines);
    w.ChooseCategory(category, variant);
    w.form.Clicked(Control::Button1);
  }

  orbisk::testing::TempDir dir;
  FormWithView w;
};

}  // namespace orbisk::window::testing

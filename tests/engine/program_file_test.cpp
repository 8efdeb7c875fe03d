// The program's own file as the system tells it: the whole path of this test program.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/program_file.h"

namespace orbisk {
namespace {

TEST(ProgramFile, IsTheWholePathOfTheRunningProgram) {
  const std::filesystem::path file = ProgramFile();
  EXPECT_TRUE(file.is_absolute()) << file;
  EXPECT_EQ(file.stem(), "engine_tests");
  EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
}

}  // namespace
}  // namespace orbisk

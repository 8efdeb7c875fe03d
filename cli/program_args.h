// The command line of the running program as UTF-8 text.
#pragma once

#include <string>
#include <vector>

namespace orbisk {

// On Windows the arguments are taken from the wide command line, since `argv` holds them in the
// ANSI code page and loses every letter it lacks; elsewhere they are `argv` as it is.
class ProgramArgs {
 public:
  ProgramArgs(int argc, char** argv);

  int argc() const { return static_cast<int>(pointers_.size()); }
  const char* const* argv() const { return pointers_.data(); }

 private:
  std::vector<std::string> text_;
  std::vector<const char*> pointers_;
};

}  // namespace orbisk

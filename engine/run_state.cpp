// Setting up what lives from the window's creation to the program's end.
#include "run_state.h"

#include <system_error>

namespace orbisk {

void InitRunState(RunState& state, const std::filesystem::path& program_file) {
  state.List.Clear();
  state.GoodList.Clear();
  state.ResultDir = program_file.parent_path() / "Result";
  std::error_code ignored;
  std::filesystem::create_directory(state.ResultDir, ignored);
}

}  // namespace orbisk

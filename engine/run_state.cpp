// Setting up what lives from the window's creation to the program's end.
#include "engine/run_state.h"

#include "engine/files/result_folder.h"

namespace orbisk {

void InitRunState(RunState& state, const std::filesystem::path& program_file) {
  state.List.Clear();
  state.GoodList.Clear();
  state.ResultDir = DefaultResultDir(program_file);
}

}  // namespace orbisk

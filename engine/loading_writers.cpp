// The result files written behind the loading.
#include "engine/loading_writers.h"

#include "engine/files/result_names.h"

namespace orbisk {

LoadingWriters::LoadingWriters(const RunState& state) : files_(GoodAndBadFiles(state.ResultDir)) {}

void LoadingWriters::WriteChunk(std::string_view good, std::string_view bad) {
  files_.WriteTo(0, [&](ResultFile& file) { file.AppendLines(good); });
  files_.WriteTo(1, [&](ResultFile& file) { file.AppendLines(bad); });
}

}  // namespace orbisk

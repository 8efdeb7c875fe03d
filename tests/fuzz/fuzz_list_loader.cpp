// Fuzzes list loading, whole and streamed: any bytes load into exactly the entries a plain reading
// of the rules gives.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/list_loader.h"
#include "tests/support/plain_list.h"
#include "tests/support/silent_sink.h"

namespace {

// The process id in the name keeps fuzzing processes that run side by side from overwriting each
// other's list, and the static path is built once and reused for every input.
const std::filesystem::path& ListFile() {
  static const auto path = std::filesystem::temp_directory_path() /
                           ("orbisk-fuzz-list-" + std::to_string(getpid()) + ".txt");
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the loader opens the file. Opening truncates, so nothing of a longer earlier input remains.
  std::ofstream(ListFile(), std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(size));
  orbisk::RunState state;
  state.Running = true;
  // Taken from the size so that an input replays the same way: 7 bytes give 1, 8 bytes give 10.
  // The expected entries do not depend on it.
  state.SpeedFactor = size % 2 ? 1 : 10;
  orbisk::SilentSink sink;
  if (orbisk::LoadNumberList(state, ListFile(), sink) != orbisk::LoadEnd::Completed) std::abort();
  const auto expected = orbisk::testing::PlainListEntries(bytes);
  if (state.List.Count() != expected.size() ||
      state.LoadedCount != static_cast<std::int64_t>(expected.size())) {
    std::abort();
  }
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (state.List.Entry(i) != expected[i]) std::abort();
    // Number and tail must join back into the entry, with no byte lost or doubled at the split.
    if (std::string(state.List.Number(i)) + std::string(state.List.Tail(i)) != expected[i]) {
      std::abort();
    }
  }
  // Streamed past a test that takes every entry, the list keeps a copy of each.
  static constexpr auto kEveryEntry = [](std::string_view) { return true; };
  orbisk::LoadVerdicts verdicts(kEveryEntry);
  // Without this reset the first load's count could satisfy the check below. The list stays
  // filled, so a second load that appended to it would fail the count check.
  state.LoadedCount = 0;
  if (orbisk::LoadNumberList(state, ListFile(), sink, orbisk::ListSource::File, &verdicts) !=
      orbisk::LoadEnd::Completed) {
    std::abort();
  }
  if (state.List.Count() != expected.size() ||
      state.LoadedCount != static_cast<std::int64_t>(expected.size())) {
    std::abort();
  }
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (state.List.Entry(i) != expected[i]) std::abort();
  }
  return 0;
}

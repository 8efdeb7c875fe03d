// Fuzzes list loading: any bytes load into exactly the entries a plain reading of the rules gives.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "list_loader.h"
#include "silent_sink.h"

namespace {

// The rules read plainly, one step at a time: cut at Ctrl+Z, split at LF, drop CRs, split at ";".
std::vector<std::string> ExpectedEntries(std::string text) {
  text = text.substr(0, text.find('\x1A'));
  std::vector<std::string> entries;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line;
    for (std::size_t k = at; k < end; ++k) {
      if (text[k] != '\r') line += text[k];
    }
    if (line.substr(0, line.find(';')).size() >= 5) entries.push_back(line);
    at = end + 1;
  }
  return entries;
}

const std::filesystem::path& ListFile() {
  static const auto path = std::filesystem::temp_directory_path() /
                           ("orbisk-fuzz-list-" + std::to_string(getpid()) + ".txt");
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(ListFile(), std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(size));
  orbisk::RunState state;
  state.Running = true;
  state.SpeedFactor = size % 2 ? 1 : 10;
  orbisk::SilentSink sink;
  if (orbisk::LoadNumberList(state, ListFile(), sink) != orbisk::LoadEnd::Completed) std::abort();
  const auto expected = ExpectedEntries(bytes);
  if (state.List.Count() != expected.size() ||
      state.LoadedCount != static_cast<std::int64_t>(expected.size())) {
    std::abort();
  }
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (state.List.Entry(i) != expected[i]) std::abort();
    if (std::string(state.List.Number(i)) + std::string(state.List.Tail(i)) != expected[i]) {
      std::abort();
    }
  }
  return 0;
}

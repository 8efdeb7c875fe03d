// How a list file loads, read plainly from the rules: the reference the loader is checked against.
#pragma once

#include <string>
#include <vector>

namespace orbisk::testing {

// The accepted lines of `text`, one step at a time: cut at Ctrl+Z, split at LF, drop CRs, keep
// the lines whose part before the first ";" has at least five bytes.
inline std::vector<std::string> PlainListEntries(std::string text) {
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

}  // namespace orbisk::testing

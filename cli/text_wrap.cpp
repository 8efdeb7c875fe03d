// Text broken into lines of a given width, counted in the columns a terminal shows.
#include "cli/text_wrap.h"

#include <algorithm>

namespace orbisk {

// Counts the bytes that are not of the form 10xxxxxx, so the two Cyrillic letters D0 94 D0 B0 give
// 2, not 4.
std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string PadTo(std::string_view text, std::size_t columns) {
  std::string padded(text);
  // The comparison keeps the unsigned subtraction from wrapping: text already wider than the
  // column comes back unpadded and uncut.
  padded.append(columns > Columns(text) ? columns - Columns(text) : 0, ' ');
  return padded;
}

std::vector<std::string> WrapWords(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    // After the last word find gives npos; min turns it into the text's size, so start passes the
    // end and the loop stops.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    // The 1 is the joining space: at width 7, "ab cd" and "ef" need 8 columns and break.
    if (!line.empty() && Columns(line) + 1 + Columns(word) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string Hanging(std::string_view first, std::string_view text, std::size_t width) {
  const std::size_t indent = Columns(first);
  // An indent that fills the width leaves 1 column, hence one word a line.
  const std::vector<std::string> lines = WrapWords(text, width > indent ? width - indent : 1);
  std::string wrapped(first);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) wrapped += std::string(indent, ' ');
    wrapped += lines[k] + "\n";
  }
  if (lines.empty()) wrapped += "\n";
  return wrapped;
}

}  // namespace orbisk

// Standard output of orbisk-cli: rows, the summary, JSON, the help; its first failure kept.
#pragma once

#include <string_view>
#include <system_error>

namespace orbisk {

// Writes to standard output, fully buffered, until the first write fails (a full device, a pipe
// its reader closed while SIGPIPE is ignored); from then on nothing more is written, and Close
// gives that failure.
class StandardOutput {
 public:
  StandardOutput();
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Raw bytes, such as list rows in Windows-1251. False once a write has failed.
  bool Write(std::string_view bytes);
  // UTF-8 text for a person; a Windows console shows it through the wide API (WriteText).
  bool WriteText(std::string_view text);
  // Writes out what is buffered and closes standard output: the first failure, or none.
  std::error_code Close();
  // Whether standard output is a terminal.
  bool IsTerminal() const { return terminal_; }

 private:
  void Fail();

  std::error_code error_;
  bool terminal_;
};

}  // namespace orbisk

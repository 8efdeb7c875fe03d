// The list file opened and read for a run: a named file, or standard input.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace orbisk {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using ListFile = std::unique_ptr<std::FILE, FileCloser>;

// Raw bytes between two looks at Running when no progress point comes (lines too short to load, one
// enormous line), and the most one read asks for: packing or reading this much takes a few
// milliseconds.
inline constexpr std::size_t kPauseBytes = std::size_t{1} << 20;

// True for an empty name, a name nothing has, and a folder's.
bool NoSuchListFile(const std::filesystem::path& file);
// Throws FileError when the file cannot be opened.
ListFile OpenListFile(const std::filesystem::path& file);
// A stream of its own on standard input, in binary mode: closing it leaves standard input open.
// `name` only names it in the FileError thrown when it cannot be had.
ListFile OpenStandardInput(const std::filesystem::path& name);

// Reads up to `room` bytes into `into`, fewer only at the end of the file, on an error (`error`
// says which) or once `give_up` is set. Data that is slow to come, from a pipe or a terminal, is
// waited for in steps of kPauseStep, so that giving up takes effect soon.
std::size_t ReadListBytes(std::FILE* f, char* into, std::size_t room,
                          const std::atomic<bool>& give_up, int& error);

}  // namespace orbisk

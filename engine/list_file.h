// The list file opened and read for a run: a named file, or standard input.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/load_end.h"
#include "engine/progress_sink.h"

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

// A list opened for loading, with its size where it is a file that has one.
struct OpenedList {
  ListFile file;
  std::optional<std::uintmax_t> size;
};

// Begins a loading stage: its phase and counter texts, then the list opened. A file that is missing
// (NoSuchListFile) sets the status text "Ошибка открытия файла" and gives nothing; one that exists
// but cannot be opened throws FileError.
std::optional<OpenedList> OpenForLoading(const std::filesystem::path& file, ListSource source,
                                         ProgressSink& sink);

// Entries are numbered in 32 bits wherever results refer to them: a list holds at most this many.
inline constexpr std::int64_t kMaxListEntries = 0xFFFFFFFF;
// The FileError of a list `file` with more than kMaxListEntries entries.
[[noreturn]] void ThrowTooManyLines(const std::filesystem::path& file);

// Reads up to `room` bytes of the list `file` from `f` into `into`, fewer only at the end of the
// file, on an error (`error` says which) or once `give_up` is set; an error before any byte throws
// FileError. Data that is slow to come, from a pipe or a terminal, is waited for in steps of
// kPauseStep, so that giving up takes effect soon.
std::size_t ReadListBytes(std::FILE* f, const std::filesystem::path& file, char* into,
                          std::size_t room, const std::atomic<bool>& give_up, int& error);

}  // namespace orbisk

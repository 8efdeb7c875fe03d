// Text for the terminal: the wide console API on a Windows console, the bytes themselves elsewhere.
#include "cli/console_text.h"

#include <cstdlib>
#include <string_view>

#if defined(_WIN32)
#include <fcntl.h>  // _O_BINARY
#include <io.h>     // _get_osfhandle, _setmode
#include <windows.h>

#include <string>
#else
#include <unistd.h>  // isatty
#endif

namespace orbisk {
namespace {

// An unset TERM does not count as dumb, and the null test has to come before the string_view is
// built.
bool TerminalIsDumb() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::string_view(term) == "dumb";
}

}  // namespace

#if defined(_WIN32)

namespace {

// Converts in two calls: the first, given no buffer, returns the number of UTF-16 units, and the
// second fills a string of that size. The length is passed explicitly, so `text` needs no closing
// zero and none is added. WriteText turns empty text away beforehand.
std::wstring WideFromUtf8(std::string_view text) {
  const int size = static_cast<int>(text.size());
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

}  // namespace

void WriteText(std::FILE* stream, std::string_view text) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  // GetConsoleMode succeeds only on a console, so its failure sends files and pipes down the plain
  // byte path.
  if (text.empty() || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) {
    std::fwrite(text.data(), 1, text.size(), stream);
    return;
  }
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0)
    SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  // WriteConsoleW goes around the C stream's buffer; without the flush, text written earlier
  // through the stream could appear after this.
  std::fflush(stream);
  const std::wstring wide = WideFromUtf8(text);
  DWORD written = 0;
  WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

// More than a query: where virtual-terminal processing is off, asking turns it on and leaves it
// on.
bool TakesEscapeCodes(std::FILE* stream) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (TerminalIsDumb() || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode))
    return false;
  return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
         SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

void UseBinaryStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

#else

void WriteText(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

bool TakesEscapeCodes(std::FILE* stream) {
  return !TerminalIsDumb() && isatty(fileno(stream)) != 0;
}

// POSIX streams make no difference between text and binary, so there is nothing to switch.
void UseBinaryStreams() {}

#endif

}  // namespace orbisk

// The command line as UTF-8: from the wide command line on Windows, from argv elsewhere.
#include "cli/program_args.h"

#if defined(_WIN32)
#include <windows.h>

#include <shellapi.h>  // CommandLineToArgvW; needs windows.h first
#endif

namespace orbisk {
namespace {

#if defined(_WIN32)

// Copies the program's arguments into UTF-8 strings that the object owns, with an array of
// pointers to them in the shape of argv. On Windows they are split from the wide command line and
// converted one by one; elsewhere argv is copied.
std::string Utf8FromWide(const wchar_t* wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
  // The length -1 makes the conversion count and write the closing null, which is dropped here.
  text.pop_back();
  return text;
}

std::vector<std::string> ArgsOf(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  // If the split fails, the narrow argv is used.
  if (wide == nullptr) return {argv, argv + argc};
  std::vector<std::string> args;
  for (int k = 0; k < count; ++k) args.push_back(Utf8FromWide(wide[k]));
  LocalFree(wide);
  return args;
}

#else

std::vector<std::string> ArgsOf(int argc, char** argv) {
  return {argv, argv + argc};
}

#endif

}  // namespace

ProgramArgs::ProgramArgs(int argc, char** argv) : text_(ArgsOf(argc, argv)) {
  // Runs once text_ is complete, since adding strings could move them and leave the pointers
  // dangling.
  for (const auto& arg : text_) pointers_.push_back(arg.c_str());
}

}  // namespace orbisk

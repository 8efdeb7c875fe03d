// Runs a program of the build with exact arguments, on POSIX systems and on Windows alike.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/wait.h>  // WIFEXITED, WEXITSTATUS
#endif

namespace orbisk::testing {

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when the program did not exit by itself
  std::string out;  // everything it wrote to standard output
  std::string err;  // everything it wrote to standard error, when that went to a file

  // The last line on standard error: orbisk-cli's final status text or error message.
  std::string LastErrorLine() const {
    std::string_view text = err;
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    const auto end_of_previous = text.rfind('\n');
    return std::string(
        end_of_previous == std::string_view::npos ? text : text.substr(end_of_previous + 1));
  }
};

inline std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The path as UTF-8 text, the way a command line carries it on every system.
inline std::string Utf8(const std::filesystem::path& path) {
  const auto text = path.u8string();
  return std::string(text.begin(), text.end());
}

#if defined(_WIN32)

// UTF-16 for the wide system calls; bytes that are not UTF-8 become U+FFFD.
inline std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

// Quotes one argument so that the child's command-line parser gives it back unchanged: quotes
// and the backslashes before them are escaped, other backslashes are kept as they are.
inline std::wstring QuoteArgument(std::wstring_view arg) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

// Runs `program` with `args` (UTF-8) and `error` as its standard error, which must be an
// inheritable handle: a file, or a console screen buffer. Standard input is `input` (inheritable)
// when given, and otherwise empty.
inline ProgramRun RunProgram(const std::filesystem::path& program,
                             const std::vector<std::string>& args, HANDLE error,
                             HANDLE input = nullptr) {
  std::wstring command = QuoteArgument(std::filesystem::absolute(program).wstring());
  for (const auto& arg : args) command += L" " + QuoteArgument(Wide(arg));

  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE out_read = nullptr;
  HANDLE out_write = nullptr;
  CreatePipe(&out_read, &out_write, &inherit, 0);
  SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
  HANDLE nothing = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               OPEN_EXISTING, 0, nullptr);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input != nullptr ? input : nothing;
  startup.hStdOutput = out_write;
  startup.hStdError = error;
  PROCESS_INFORMATION process{};
  const bool started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  CloseHandle(out_write);
  CloseHandle(nothing);

  ProgramRun run;
  char buffer[4096];
  DWORD got = 0;
  while (started && ReadFile(out_read, buffer, sizeof buffer, &got, nullptr) && got > 0)
    run.out.append(buffer, got);
  CloseHandle(out_read);
  if (!started) return run;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  run.status = static_cast<int>(status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return run;
}

// Runs `program` with `args` (UTF-8), its standard error going to `error_file`.
inline ProgramRun RunProgram(const std::filesystem::path& program,
                             const std::vector<std::string>& args,
                             const std::filesystem::path& error_file) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE error = CreateFileW(error_file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  auto run = RunProgram(program, args, error);
  CloseHandle(error);
  run.err = ReadWholeFile(error_file);
  return run;
}

// Runs `program` with `args` (UTF-8), its standard input read from `input_file` and its standard
// error going to `error_file`.
inline ProgramRun RunProgramWithInput(const std::filesystem::path& program,
                                      const std::vector<std::string>& args,
                                      const std::filesystem::path& error_file,
                                      const std::filesystem::path& input_file) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE error = CreateFileW(error_file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  HANDLE input = CreateFileW(input_file.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  auto run = RunProgram(program, args, error, input);
  CloseHandle(input);
  CloseHandle(error);
  run.err = ReadWholeFile(error_file);
  return run;
}

#else

inline std::string QuoteArgument(std::string_view arg) {
  std::string quoted = "'";
  for (const char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs `program` with `args` (UTF-8), its standard error going to `error_file`. `setup` holds
// commands that /bin/sh runs first in the same process, such as `ulimit -v 4096`.
inline ProgramRun RunProgram(const std::filesystem::path& program,
                             const std::vector<std::string>& args,
                             const std::filesystem::path& error_file, std::string_view setup = {}) {
  std::string command = setup.empty() ? "exec " : std::string(setup) + "; exec ";
  command += QuoteArgument(program.string());
  for (const auto& arg : args) command += " " + QuoteArgument(arg);
  command += " 2>" + QuoteArgument(error_file.string());
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = ReadWholeFile(error_file);
  return run;
}

// Runs `program` with `args` (UTF-8), its standard input read from `input_file` and its standard
// error going to `error_file`.
inline ProgramRun RunProgramWithInput(const std::filesystem::path& program,
                                      const std::vector<std::string>& args,
                                      const std::filesystem::path& error_file,
                                      const std::filesystem::path& input_file) {
  return RunProgram(program, args, error_file, "exec <" + QuoteArgument(input_file.string()));
}

#endif

}  // namespace orbisk::testing

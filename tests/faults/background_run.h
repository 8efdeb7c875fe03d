// orbisk-cli run in the background, for tests that act on it while it runs: signals, locks.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace orbisk::testing {

// Polls `condition` until it holds, for at most `seconds`.
inline bool WaitUntil(const std::function<bool()>& condition, int seconds = 30) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// One line of /proc/PID/status, such as "SigCgt:\t0000000000004002", as the text after the tab.
inline std::string StatusField(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return line.substr(field.size() + 2);
  }
  return "";
}

// Whether the signal's bit is set in a mask of /proc/PID/status ("SigCgt", "ShdPnd", ...).
inline bool SignalInMask(pid_t pid, const std::string& mask, int signal) {
  const std::string hex = StatusField(pid, mask);
  if (hex.empty()) return false;
  return ((std::stoull(hex, nullptr, 16) >> (signal - 1)) & 1) != 0;
}

class BackgroundRun {
 public:
  // Starts `program` with `args`; standard input from `input` (a descriptor, or /dev/null when
  // -1), standard output to /dev/null, standard error to `error_file`.
  BackgroundRun(const std::string& program, const std::vector<std::string>& args,
                const std::filesystem::path& error_file, int input = -1) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      const int in = input >= 0 ? input : open("/dev/null", O_RDONLY);
      const int out = open("/dev/null", O_WRONLY);
      const int err = open(error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
  }
  BackgroundRun(const BackgroundRun&) = delete;
  BackgroundRun& operator=(const BackgroundRun&) = delete;
  ~BackgroundRun() {
    if (pid_ > 0 && status_ == kRunning) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  pid_t pid() const { return pid_; }
  void Signal(int signal) const { kill(pid_, signal); }

  // Whether the program catches `signal` by now: its handlers are in place.
  bool Catches(int signal) const { return SignalInMask(pid_, "SigCgt", signal); }

  // The exit status once the program has ended, within `seconds`; -1 when a signal ended it,
  // -2 when it runs on (it is then killed).
  int ExitStatus(int seconds = 30) {
    if (status_ != kRunning) return status_;
    int status = 0;
    const bool ended = WaitUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, seconds);
    if (!ended) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      status_ = -2;
    } else {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return status_;
  }

 private:
  static constexpr int kRunning = -3;
  pid_t pid_ = -1;
  int status_ = kRunning;
};

}  // namespace orbisk::testing

// How much address space this process maps now, for a limit on it that leaves room beyond.
#pragma once

#include <sys/resource.h>

#include <cstdio>

namespace orbisk::testing {

// The process's VmSize, in bytes.
inline rlim_t MappedBytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  char line[256];
  rlim_t kilobytes = 0;
  while (std::fgets(line, sizeof line, status)) {
    if (std::sscanf(line, "VmSize: %lu kB", &kilobytes) == 1) break;
  }
  std::fclose(status);
  return kilobytes * 1024;
}

}  // namespace orbisk::testing

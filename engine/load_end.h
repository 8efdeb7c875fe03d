// Where a run's list comes from, and how its loading ended.
#pragma once

namespace orbisk {

enum class LoadEnd { Completed, NoSuchFile, Stopped };

// Where the list comes from: the file, or standard input, which `file` then only names in messages
// (it is never missing; a closed one cannot be opened).
enum class ListSource { File, StandardInput };

}  // namespace orbisk

#include "single_scan.h"

#include <future>
#include <memory>

#include "result_file.h"

namespace orbisk {

// bad.txt is written on a second thread while good.txt is written here, but each is put in place
// in the order of a plain good-then-bad writing: good.txt first, and bad.txt only after it. A
// failure on good.txt leaves bad.txt as it was, as its temporary file is dropped unused; a failure
// on bad.txt comes to light only once good.txt is in place.
void WriteResultFiles(const RunState& state) {
  auto bad = std::async(std::launch::async, [&state] {
    auto file = std::make_unique<ResultFile>(state.ResultDir / "bad.txt");
    state.GoodList.ForEachBad(state.List, [&](std::string_view entry) { file->Append(entry); });
    return file;
  });

  ResultFile good(state.ResultDir / "good.txt");
  state.GoodList.ForEach(state.List, [&](std::string_view entry) {
    good.Append(entry);
    return true;
  });
  good.Commit();

  bad.get()->Commit();
}

}  // namespace orbisk

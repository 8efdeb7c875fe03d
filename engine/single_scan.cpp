#include "single_scan.h"

#include "result_file.h"

namespace orbisk {

void WriteResultFiles(const RunState& state) {
  ResultFile good(state.ResultDir / "good.txt");
  state.GoodList.ForEach(state.List, [&](std::string_view entry) {
    good.Append(entry);
    return true;
  });
  good.Commit();

  ResultFile bad(state.ResultDir / "bad.txt");
  state.GoodList.ForEachBad(state.List, [&](std::string_view entry) { bad.Append(entry); });
  bad.Commit();
}

}  // namespace orbisk

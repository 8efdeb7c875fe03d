// The steps of putting result files in place, each announced first: the seam where tests end the
// program, at a chosen step, from inside it (on Windows no library can be slid under a program).
#pragma once

namespace orbisk {

// What kind of change a step makes to the result folder.
enum class CommitStep { Link, Rename, Write, Sync, Remove };

// Called before each step with the step's kind; nullptr (the default): nothing is called.
using CommitStepHook = void (*)(CommitStep step);
void SetCommitStepHook(CommitStepHook hook);

// Announces a step about to be made.
void AnnounceCommitStep(CommitStep step);

}  // namespace orbisk

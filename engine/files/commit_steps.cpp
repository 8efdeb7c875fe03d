// The hook each step of putting result files in place passes first.
#include "engine/files/commit_steps.h"

#include <atomic>

namespace orbisk {
namespace {

std::atomic<CommitStepHook> hook{nullptr};

}  // namespace

void SetCommitStepHook(CommitStepHook new_hook) {
  hook.store(new_hook);
}

void AnnounceCommitStep(CommitStep step) {
  if (const CommitStepHook call = hook.load()) call(step);
}

}  // namespace orbisk

// Ending the program at once from a signal handler, held back while result files are put in place.
#pragma once

namespace orbisk {

// Ends the program with `status`, its temporary files removed (RemoveTemporaryFilesNow). While a
// ProgramEndHeld lives it returns instead, and that one's end ends the program. Safe in a signal
// handler.
void EndProgramAtOnce(int status) noexcept;

// Lives while a set of result files is put in place, or an interrupted one is made whole: a
// program ended in the middle would leave files of two runs side by side. When EndProgramAtOnce
// was called meanwhile, its end ends the program: with status 0 when Completed was called (the
// new set is in place, as a normal end would leave it), otherwise with the status asked for (the
// previous set stays). One at a time.
class ProgramEndHeld {
 public:
  ProgramEndHeld() noexcept;
  ProgramEndHeld(const ProgramEndHeld&) = delete;
  ProgramEndHeld& operator=(const ProgramEndHeld&) = delete;
  ~ProgramEndHeld();

  // The new set is in place.
  void Completed() noexcept { completed_ = true; }

 private:
  bool completed_ = false;
};

}  // namespace orbisk

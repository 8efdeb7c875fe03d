// The program's icon: an orb of digits ringed by petals, at 32 × 32 and 16 × 16.
#pragma once

#include <QIcon>

namespace orbisk::qt {

// Both sizes, from the resources built into the program.
QIcon ProgramIcon();

}  // namespace orbisk::qt

// orbisk-cli started in a console window of its own, as a double click in Explorer starts it:
// the window closes the moment the program ends, so what it says must wait to be read.
#pragma once

namespace orbisk {

// Whether the program's console belongs to it alone (no shell shares it); false on systems
// without such consoles and for a program without a console.
bool ConsoleIsItsOwn();

// Waits until the user presses Enter, or standard input ends.
void WaitForEnter();

}  // namespace orbisk

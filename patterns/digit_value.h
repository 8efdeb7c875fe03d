// Digit value of one character, with the conversion error users see for anything else.
#pragma once

#include <stdexcept>
#include <string>

namespace orbisk {

// Raised when a test gives a digit value to a character that is not "0" to "9".
// The message names the character, decoded from Windows-1251 to UTF-8; a control character
// shows as an escape (PrintableText).
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(char character);
  char Character() const { return character_; }

 private:
  char character_;
};

// 0 to 9 for the characters "0" to "9"; throws ConversionError for any other byte.
inline int DigitValue(char c) {
  if (c < '0' || c > '9') throw ConversionError(c);
  return c - '0';
}

}  // namespace orbisk

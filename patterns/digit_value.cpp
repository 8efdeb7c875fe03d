// The conversion error's message, with the character decoded for the user.
#include "patterns/digit_value.h"

#include "patterns/cp1251.h"
#include "patterns/printable_text.h"

namespace orbisk {
namespace {

std::string ConversionMessage(char character) {
  std::string message = "'";
  message += PrintableText(Utf8FromCp1251(std::string_view(&character, 1)));
  message += "' is not a valid integer value";
  return message;
}

}  // namespace

ConversionError::ConversionError(char character)
    : std::runtime_error(ConversionMessage(character)), character_(character) {}

}  // namespace orbisk

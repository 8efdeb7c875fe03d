// Windows-1251 conversion for display and typed input, over the engine's code page table.
#include "cp1251_text.h"

#include <QList>
#include <array>

#include "cp1251.h"

namespace orbisk::ui {
namespace {

// Built once from the code page table: decoding a million rows must not go through UTF-8.
const std::array<char16_t, 256>& DecodeTable() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int byte = 0; byte < 256; ++byte) {
      t[byte] = static_cast<char16_t>(CodePointFromCp1251(static_cast<unsigned char>(byte)));
    }
    return t;
  }();
  return table;
}

}  // namespace

QString TextFromCp1251(std::string_view bytes) {
  const auto& table = DecodeTable();
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (char c : bytes) *out++ = QChar(table[static_cast<unsigned char>(c)]);
  return text;
}

std::string Cp1251FromText(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const char32_t code_point : text.toUcs4()) {
    const QByteArray utf8 = QString::fromUcs4(&code_point, 1).toUtf8();
    const auto encoded = Cp1251FromUtf8(std::string_view(utf8.constData(), utf8.size()));
    bytes += encoded ? *encoded : std::string("?");
  }
  return bytes;
}

}  // namespace orbisk::ui

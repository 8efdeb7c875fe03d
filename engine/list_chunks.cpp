// Reading a list in chunks of whole lines.
#include "engine/list_chunks.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/list_file.h"

namespace orbisk {
namespace {

constexpr char kCtrlZ = 26;

// Makes room for `bytes` in `buffer`, keeping its first `used` bytes.
void Grow(ChunkBuffer& buffer, std::size_t used, std::size_t bytes) {
  if (bytes <= buffer.capacity) return;
  const std::size_t capacity = std::max(bytes, buffer.capacity * 2);
  auto grown = std::make_unique_for_overwrite<char[]>(capacity);
  if (used != 0) std::memcpy(grown.get(), buffer.bytes.get(), used);
  buffer.bytes = std::move(grown);
  buffer.capacity = capacity;
}

}  // namespace

void ReserveChunk(ChunkBuffer& buffer, std::size_t bytes) {
  Grow(buffer, 0, bytes);
}

ListChunks::ListChunks(std::FILE* f, const std::filesystem::path& file,
                       const std::atomic<bool>& give_up)
    : f_(f), file_(file), give_up_(give_up) {
  carry_.reserve(kCarriedLine);
}

void ListChunks::ReadNext(ChunkBuffer& into) {
  Grow(into, 0, carry_.size() + kChunkBytes);
  std::memcpy(into.bytes.get(), carry_.data(), carry_.size());
  std::size_t used = carry_.size();
  bool last = false;
  std::size_t whole = 0;  // the bytes of whole lines
  while (true) {
    Grow(into, used, used + kChunkBytes);
    char* const fresh = into.bytes.get() + used;
    int error = 0;
    std::size_t got = ReadListBytes(f_, file_, fresh, kChunkBytes, give_up_, error);
    // Fewer bytes than asked for without an error: the end of the file, or a Stop, which reads no
    // further either.
    last = got < kChunkBytes && error == 0;
    if (const void* z = std::memchr(fresh, kCtrlZ, got)) {
      got = static_cast<std::size_t>(static_cast<const char*>(z) - fresh);
      last = true;
    }
    used += got;
    if (last) {
      whole = used;
      break;
    }
    const std::size_t lf = std::string_view(fresh, got).rfind('\n');
    if (lf != std::string_view::npos) {
      whole = static_cast<std::size_t>(fresh - into.bytes.get()) + lf + 1;
      break;
    }
  }
  into.text = {into.bytes.get(), whole, raw_offset_, last};
  carry_.assign(into.bytes.get() + whole, used - whole);
  raw_offset_ += whole;
}

}  // namespace orbisk

// The list file read as chunks of whole lines, the line a chunk leaves unfinished carried on.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/chunk_lines.h"

namespace orbisk {

// A chunk's bytes, in a buffer kept and grown from chunk to chunk.
struct ChunkBuffer {
  std::unique_ptr<char[]> bytes;
  std::size_t capacity = 0;
  ChunkText text;
};

// Makes room for `bytes` in `buffer`.
void ReserveChunk(ChunkBuffer& buffer, std::size_t bytes);

// Reads a file chunk by chunk. Each chunk holds whole lines: what follows the last LF of the bytes
// read is carried to the front of the next chunk, and a line longer than a chunk is read on in the
// same one. The text ends at the end of the file or at a Ctrl+Z (byte 26).
class ListChunks {
 public:
  // Bytes a chunk reads, but where one line takes more.
  static constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
  // The longest line carried from one chunk to the next in the room of a chunk made for
  // kChunkBytes + kCarriedLine: a longer one grows it.
  static constexpr std::size_t kCarriedLine = 4096;

  // `f` stays open while this reads it; `give_up` set cuts a read short.
  ListChunks(std::FILE* f, const std::filesystem::path& file, const std::atomic<bool>& give_up);

  // Reads the next chunk into `into`; the one that ends the text is marked `last`, and none may be
  // asked for after it. Throws FileError when the file cannot be read, std::bad_alloc when a chunk
  // does not fit in memory.
  void ReadNext(ChunkBuffer& into);

 private:
  std::FILE* const f_;
  const std::filesystem::path& file_;
  const std::atomic<bool>& give_up_;
  std::string carry_;             // what follows the last LF of the chunk before
  std::uint64_t raw_offset_ = 0;  // the file offset of carry_'s first byte
};

}  // namespace orbisk

// The growth of an entry bitmap, kept out of the inline path of each entry.
#include "engine/entry_bitmap.h"

namespace orbisk {

void EntryBitmap::AddWord() {
  words_.push_back(0);
}

}  // namespace orbisk

// Safe file copies: through a temporary file that replaces the destination only when complete.
#pragma once

#include <string>

namespace ns_zarn {

// Copies the bytes of source to destination through a temporary file beside the
// destination that replaces it only once every byte is written, synced to the disk
// and the file closed; the folder is synced after the rename.
// On any failure (read, write, close, rename) the temporary file is removed, an
// existing destination keeps its old content, and the result is false. The copy
// takes the source's permission bits.
// Inside a write batch (FileWriteBatch.h) a copy that creates a new file is renamed
// into place unsynced and synced at the batch's end.
bool CopyFileContents(const std::string& source, const std::string& destination);

} // namespace ns_zarn

// Safe file copies: through a temporary file that replaces the destination only when complete.
#pragma once

#include <cstddef>
#include <string>

namespace ns_zarn {

// Copies the bytes of source to destination through a temporary file beside the
// destination that replaces it only once every byte is written, synced to the disk
// and the file closed; the folder is synced after the rename.
// On any failure (read, write, close, rename) the temporary file is removed, an
// existing destination keeps its old content, and the result is false (errno tells
// why, where the system said). The copy takes the source's permission bits. The
// temporary file is locked while the copy runs, so that a program that looks for
// left-over ones can tell them from one being written.
// Inside a write batch (FileWriteBatch.h) a copy that creates a new file is renamed
// into place unsynced and synced at the batch's end.
bool CopyFileContents(const std::string& source, const std::string& destination);

// Removes the temporary files that copies to destination left beside it when they
// were stopped before the end (a killed program): only files of the copy's own name
// pattern, only in the destination's folder, and never one a running copy holds.
// The number removed.
size_t RemoveStaleCopyTemporaries(const std::string& destination);

} // namespace ns_zarn

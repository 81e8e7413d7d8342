// Safe file writes: through a temporary file that replaces the destination only when complete.
#pragma once

#include "FileGate.h"

#include <cstddef>
#include <functional>
#include <string>

#include <sys/stat.h>

namespace ns_zarn {

// Each write here goes through a temporary file beside the destination that takes the
// destination's name only once every byte is written, synced to the disk and the file
// closed; the folder is synced after the rename. Whatever stands under the name is
// replaced, never written through: a symbolic link there gives way to the new file,
// and what it led to stays as it was.
// On any failure (read, write, close, rename) the temporary file is removed, an
// existing destination keeps its old content, and the result is false (errno tells
// why, where the system said). The temporary file is locked while it is written, so
// that a program that looks for left-over ones can tell them from one being written.
// Inside a write batch (FileWriteBatch.h) a write that creates a new file is renamed
// into place unsynced and synced at the batch's end.

// Opens path for reading when it is a regular file (also through a link), with its
// status; -1 otherwise, with errno telling why (EISDIR for a folder, EINVAL for the
// rest, EACCES for a file the game may not read). The file is opened through the gate
// of the game (FileGate::Game()), which, in a player, reads only files inside the
// game's folders once ".." and links are followed, and tests what it opened, so a pipe
// or a device put under the name after a look at it is refused too. Nothing else is
// read: a device such as /dev/zero never ends, and opening a pipe waits for a writer.
// The caller closes the descriptor.
int OpenRegularFile(const std::string& path, struct stat& status);

// Copies the bytes of source to destination. The copy takes the source's permission
// bits. Only a regular file the game may read (OpenRegularFile) is copied: a folder, a
// device or a pipe is refused (errno EISDIR or EINVAL) before anything is read or
// written.
bool CopyFileContents(const std::string& source, const std::string& destination);

// Writes bytes as the whole content of destination. A file that replaces a file keeps
// its permission bits, with the owner allowed to write; any other gets the bits a new
// file gets. Unsynced, the new file takes the name without waiting for the disk: for
// a file that nothing restores from, written again at the next save.
bool WriteFileContents(const std::string& destination, const std::string& bytes, bool synced = true);

// The same for a writer that opens files by name (such as the engine's streams):
// write is given the temporary file's path, writes it whole and closes it, and
// answers whether everything was written; false keeps the destination as it was.
bool WriteFileThrough(const std::string& destination, const std::function<bool(const std::string& temporary)>& write,
                      bool synced = true);

// When a symbolic link stands under path, puts a file of its own in its place that
// holds what the link showed: the bytes of the regular file it leads to when the game
// may read it (OpenRegularFile), or nothing.
// Writers that follow links (Qt's settings) then write inside path's folder. True
// when no link stands under path afterwards.
bool ReplaceLinkWithFile(const std::string& path);

// Removes the temporary files that writes to destination left beside it when they
// were stopped before the end (a killed program): only files of the write's own name
// pattern, only in the destination's folder, and never one a running write holds. The
// folder is opened through the gate (FileGate::OpenFolder), so one that leads out of
// the folders it serves is neither listed nor cleaned (logged), and each file is
// removed from the folder opened, never again by its path. The number removed.
size_t RemoveStaleCopyTemporaries(const FileGate& gate, const std::string& destination);
// The same for every file of folder that written names (given a file's name, true
// when the file is written so): one listing of the folder for all of them.
size_t RemoveStaleCopyTemporariesIn(const FileGate& gate, const std::string& folder,
                                    const std::function<bool(const std::string&)>& written);

} // namespace ns_zarn

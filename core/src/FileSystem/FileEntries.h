// How the file system's names and entries map onto this platform's disk.
#pragma once

#include <string>

namespace ns_zarn {

// How the file system's notions map onto this platform's disk.

// A hidden entry is one whose name begins with ".".
bool IsHiddenName(const std::string& name);
// Any entry (a dangling symbolic link too) under exactly this spelling.
bool EntryExists(const std::string& path);
// A folder, or a symbolic link to one.
bool IsFolderPath(const std::string& path);
// Read-only means the owner may not write the entry.
bool IsReadOnlyEntry(const std::string& path);
// An existing entry its owner may write.
bool IsWritableEntry(const std::string& path);
// Gives the owner write permission; false when the entry is missing or unchanged.
bool ClearReadOnly(const std::string& path);
// The path under the spelling the disk stores: unchanged when it exists as written,
// else with its last component replaced by an entry of its folder that equals it
// ignoring case, else unchanged.
std::string StoredSpelling(const std::string& path);
// StoredSpelling for a file about to be written, given write permission; a link there
// gives way to a file of its own (ReplaceLinkWithFile, FileCopy.h), and when it cannot
// the answer is empty, as nothing may be written there. A file that is there as
// written and writable costs one look-up, the common case of a save.
std::string WritableStoredSpelling(const std::string& path);

// Text helpers on paths with "/" or "\\" separators.
// Everything before the last separator ("/" for "/name"); empty when there is none.
std::string FolderPart(const std::string& path);
// Everything after the last separator.
std::string LastComponent(const std::string& path);
// The path without trailing separators ("/" stays "/").
std::string WithoutTrailingSeparators(const std::string& path);

} // namespace ns_zarn

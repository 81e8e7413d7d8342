// A file a designer hands to an import: opened only when it is a regular file, with words for anything else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace ns_zarn {

// Opens path for reading when it leads (also through links) to a regular file, as the
// file gate that serves no folder judges it (FileGate.h): a pipe is refused at once,
// never waited on for a writer, and a device is never opened. The descriptor (the
// caller closes it) and, when given, the opened file's status; -1 otherwise, with why:
// a phrase that follows the file's name in a message to the designer ("it is a pipe,
// not a regular file").
int OpenDesignerFile(const std::string& path, std::string& why, struct stat* status = nullptr);

// The same judgement without opening anything: true for a regular file, false with why.
// For a caller whose reader opens the file itself, that reader refusing what is no
// regular file too (CopyFileContents does): a name swapped since is refused there.
bool IsDesignerFile(const std::string& path, std::string& why);

// The whole content of a designer's file opened as above, when it holds at most limit
// bytes and the process may still take as much memory (a larger one is refused by its
// size before a byte is read, see MemoryShortfall); false with why otherwise.
bool ReadDesignerFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes, std::string& why);

} // namespace ns_zarn

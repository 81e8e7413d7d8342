// Reading and writing whole files for the settings extractor.
#pragma once

#include <string>

namespace ns_zarn {

// Reads a whole file; false when it cannot be opened or read (a folder, say).
bool ReadWholeFile(const std::string& path, std::string& content);

enum class WriteResult { Written, CannotOpen, IsALink, WriteFailed };

// Creates or empties the file and writes the content; a short write or a failed
// close (a full disk) is reported, not taken for success. A symbolic link under the
// name is left alone, and so is what it leads to.
WriteResult WriteWholeFile(const std::string& path, const std::string& content);

// True when both paths name one existing file (also through links).
bool NameSameFile(const std::string& first, const std::string& second);

} // namespace ns_zarn

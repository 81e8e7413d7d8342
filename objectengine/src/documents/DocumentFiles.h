// The file side of path mode: document names, reading documents and replacing them safely.
#pragma once

#include <json/value.h>

#include <string>

namespace ns_zarn {

class FileSystem;

// The file side of path mode: which names a root document may give, how a
// document is read, and how it is replaced safely.
namespace DocumentFiles {

// True for a relative name that stays inside the project: the folder above the
// "json" folder at most. Absolute names, drive letters and ".." climbing out
// are refused.
bool IsNameInsideProject(const std::string& name);

// The same file, as the file system compares names (without regard to case).
bool IsSameFile(const std::string& folder, const std::string& first, const std::string& second);

// The runtime build's save name: the character before the last "." replaced by
// "5". Empty when the name has no such character inside its last component.
std::string RuntimeSaveName(const std::string& name);

enum class LOAD_RESULT { LOADED, MISSING, DAMAGED };
// Reads and parses a document (a name relative to folder, or absolute). Anything
// under the name that cannot be taken whole (unreadable, not valid JSON, not UTF-8
// text, a key twice in one object) is DAMAGED: the reason is logged and given in
// problem, and document is left null, as nothing of it is used.
LOAD_RESULT Load(FileSystem& files, const std::string& folder, const std::string& name, Json::Value& document,
                 std::string& problem);

// Writes the styled text of document to a backup beside name ("x.json" ->
// "x.backup", another name + ".backup") and copies the backup over name only
// when it was written completely. False, with name untouched, no partial backup
// left and the reason in problem, otherwise.
[[nodiscard]] bool SaveThroughBackup(FileSystem& files, const std::string& name, const Json::Value& document,
                                     std::string& problem);

} // namespace DocumentFiles
} // namespace ns_zarn

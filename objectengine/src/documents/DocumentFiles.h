// The file side of path mode: document names, reading documents and replacing them safely.
#pragma once

#include <json/value.h>

#include <cstddef>
#include <string>

namespace ns_zarn {

class FileSystem;

// The file side of path mode: which names a root document may give, how a
// document is read, and how it is replaced safely.
namespace DocumentFiles {

// The folder taken from the working folder, as an absolute path without "."
// parts: a project opened as "." is the same project as when opened by its full name.
std::string AbsoluteFolder(const std::string& folder);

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
// under the name that cannot be taken whole (unreadable, refused by the game's gate
// (FileSystem::JudgeRead: outside the game's folders, or no regular file), larger than
// JsonStreamIO::DOCUMENT_BOUND (measured before a byte is read), not valid JSON, not
// UTF-8 text, a key twice in one object) is DAMAGED: the reason is logged and
// given in problem, and document is left null, as nothing of it is used.
LOAD_RESULT Load(FileSystem& files, const std::string& folder, const std::string& name, Json::Value& document,
                 std::string& problem);

// The backup a save writes first: "x.json" -> "x.backup", another name + ".backup".
std::string BackupName(const std::string& name);

// Writes text, a document's styled text (JsonStreamIO::StyledText), to its backup and
// then under name, each as a new file renamed into place: a link under either name gives way, and what it led
// to is never written. Name is replaced only once the backup holds the whole text.
// Nothing is written for a document that is read-only, nor into a folder the file
// system's gate refuses (FileSystem::JudgeWrite: one that leads out of the project,
// the folder above the json folder, through a link), nor a text longer than maxBytes
// (tooLarge then says so). False, with name untouched and the reason in problem,
// otherwise.
[[nodiscard]] bool SaveThroughBackup(FileSystem& files, const std::string& name, const std::string& text,
                                     size_t maxBytes, std::string& problem, bool& tooLarge);

// Logs why a save was not written, each line once and at most 100 lines in all: a game
// that saves in every frame would otherwise log every attempt.
void LogSaveFailure(const std::string& line);

} // namespace DocumentFiles
} // namespace ns_zarn

// The names the resource manager uses: script files, its read mode and its load priority.
#pragma once

#include "VeltaneDataStream.h"

#include <cstdint>

namespace ns_zarn {

// The open mode resource files are read with (they are written as new files that
// replace them, FileSystem::ReplaceFileThroughStream), and the priority of the
// manager's own synchronous loads and saves.
inline constexpr uint8_t OPEN_TO_READ = STREAM_MODE_IN | STREAM_MODE_BINARY;
inline constexpr uint8_t SYNCHRONOUS_PRIORITY = 1;

// File names and script keys of the resource manager.
inline const char* const RESOURCE_SCRIPT_FILE = "ResourceScript.script";
inline const char* const RESOURCE_SCRIPT_EXTENSION = ".script";
// The extension and the name of the backup a save writes first.
#ifdef VELTANE_RUNTIME_BUILD
inline const char* const RESOURCE_SCRIPT_BACKUP_EXTENSION = ".gbackup";
inline const char* const RESOURCE_SCRIPT_BACKUP_FILE = "ResourceScript.gbackup";
#else
inline const char* const RESOURCE_SCRIPT_BACKUP_EXTENSION = ".backup";
inline const char* const RESOURCE_SCRIPT_BACKUP_FILE = "ResourceScript.backup";
#endif
// What RestoreSetting copies over the script when given no path, in both builds.
inline const char* const RESOURCE_SCRIPT_RESTORE_FILE = "ResourceScript.backup";
// Where an unreadable script is moved before the manager starts with an empty one.
inline const char* const RESOURCE_SCRIPT_CORRUPT_SUFFIX = ".corrupt";

inline const char* const SCRIPT_KEY_GROUP_TYPE = "GroupType";
inline const char* const SCRIPT_KEY_RESOURCE_TYPE = "ResourceType";
inline const char* const SCRIPT_KEY_RESOURCE = "Resource";
inline const char* const SCRIPT_KEY_GROUP = "Group";
inline const char* const SCRIPT_KEY_FILE_SYSTEM = "ResourceFileSystem";
inline const char* const SCRIPT_KEY_ID = "id";
inline const char* const SCRIPT_KEY_NAME = "name";
inline const char* const SCRIPT_KEY_TYPE = "type";
inline const char* const SCRIPT_KEY_PATH = "path";
inline const char* const SCRIPT_KEY_MEMBERS = "members";
inline const char* const SCRIPT_KEY_RESOURCES = "resources";
inline const char* const SCRIPT_KEY_CHILD_GROUPS = "child_groups";
inline const char* const SCRIPT_KEY_PERMANENT = "permanent";
inline const char* const SCRIPT_KEY_TEMP = "temp";

} // namespace ns_zarn

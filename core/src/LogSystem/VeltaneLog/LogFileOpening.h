// Opening a log file below a program's log folder without ever following a link.
#pragma once

#include <string>
#include <vector>

namespace ns_zarn {

// The names below a log folder that a configured log file name gives: its folders,
// then the file itself ("logs/core.log" gives "logs" and "core.log"; empty and "."
// parts are dropped). False, with the reason, when the name leads out of the log
// folder (it begins with "/", or a part is "..") or names no file at all.
bool SplitLogFileName(const std::string& name, std::vector<std::string>& parts, std::string& reason);

// Opens for writing, at its end, the file that parts name below the folder base
// (folders first, made when missing, then the file, emptied). base is taken as the
// system finds it; below it no symbolic link is followed: a folder on the way that is
// one refuses the file, and a link (or a second hard link) under the file's own name
// gives way to a file of the log's own, so that what it led to stays as it was. Each
// step opens the next name inside the folder already opened, so that a link put in
// place meanwhile is met, never followed. Only a regular file is written. The
// descriptor, or -1 with the reason.
int OpenLogFile(const std::string& base, const std::vector<std::string>& parts, std::string& reason);

} // namespace ns_zarn

// What the file system's copies and name lookups ask of the thread's open write batch.
#pragma once

#include <string>

namespace ns_zarn {

// Whether a write batch is open on this thread.
bool WriteBatchOpen();
// Notes a new file the batch is to make durable at its end (through its folder),
// and adds it to the folder's listing.
void DeferFileSync(const std::string& path);

// What the batch's listing of a folder says of a name.
enum class ListedSpelling { NOT_LISTED, MISSING, FOUND };
// Looks the name up, ignoring case, in the batch's listing of the folder ("" the
// working folder, else ending with a separator), reading the folder first when the
// batch has not. NOT_LISTED without a batch or when the folder cannot be read.
ListedSpelling FindListedSpelling(const std::string& folder, const std::string& name, std::string& stored);

} // namespace ns_zarn

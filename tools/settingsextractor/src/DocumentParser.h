// Parsing a settings document the way the format expects.
#pragma once

#include <json/json.h>

#include <string>

namespace ns_zarn {

// Parses a whole document with the classic reader in its default features:
// comments are allowed (and dropped) and any value may be the root. On failure
// `errors` holds the reader's formatted report (line and column of each error).
// Never throws: a document nested too deeply is a failure like any other.
bool ParseDocument(const std::string& text, Json::Value& root, std::string& errors);

} // namespace ns_zarn

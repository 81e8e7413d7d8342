// Where the page of a load-page message (17) lives.
#pragma once

#include <string>

namespace ns_zarn {

// The page name under the working folder's "ui" folder, joined with "/"
// (backslashes read as "/"). Refused (false, logged): an empty name, an absolute
// one (a leading slash, or a drive or scheme before the first slash) and one
// with a ".." part, so no page is read from outside "ui".
bool PagePath(const std::string& pageName, std::string& path);

} // namespace ns_zarn

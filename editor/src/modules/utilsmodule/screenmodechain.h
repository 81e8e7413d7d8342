// Whether test play runs full screen: the project's game-setting record, found through a chain of objects.
#pragma once

#include <optional>

namespace ns_zarn {

// Follows the project root (the project setting "Project/Manager/RootNodeID")
// through its property 13 to the database root, its property 5402 to the
// game-setting record, its property 100099 to the object that holds the screen
// mode, and answers that object's property 100239 (full screen). No answer when the
// database root has no game-setting record (property 5402 missing or naming no
// object). A missing 100099 or 100239 answers windowed; so does another link that
// names no object, with a warning that says which.
std::optional<bool> testPlayFullScreen(unsigned int projectRootId);

} // namespace ns_zarn

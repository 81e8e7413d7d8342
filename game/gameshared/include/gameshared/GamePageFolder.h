// The game's own folder, which its pages may read below.
#pragma once

#include <filesystem>
#include <string>

namespace ns_zarn {

// The game's own folder, which the pages made from now on may read below besides
// their own folder (GameUIPageAccess); empty for none. Set by the player, on the
// frame-loop thread, before its first page.
void SetGamePageFolder(const std::string& folder);
std::filesystem::path GamePageFolder();

} // namespace ns_zarn

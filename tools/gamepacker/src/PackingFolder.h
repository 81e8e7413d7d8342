// The packer's temporary folders in a destination, and the leftovers of killed packs.
#pragma once

#include <filesystem>
#include <string>

namespace ns_zarn {

// A fresh, empty folder destination/.<name>.<purpose>-XXXXXX, for its owner alone;
// empty when it cannot be made.
std::filesystem::path MakeTemporaryFolder(const std::filesystem::path& destination, const std::string& name,
                                          const char* purpose);

// The folder destination/.<name>.packing-XXXXXX that a pack fills before renaming it
// into place. The pack holds a lock (flock) on the folder for as long as this object
// lives, across the rename: another pack into the destination tells it so from the
// leftover of a killed pack, whose lock went with its process.
class PackingFolder {
public:
    PackingFolder() = default;
    ~PackingFolder();
    PackingFolder(const PackingFolder&) = delete;
    PackingFolder& operator=(const PackingFolder&) = delete;

    // Removes the packing folders of the destination, of any game, that no running pack
    // holds, then makes and locks this pack's own. False when it cannot be made.
    bool Make(const std::filesystem::path& destination, const std::string& name);
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
    int m_Lock = -1;
};

} // namespace ns_zarn

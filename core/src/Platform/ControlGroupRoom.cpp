// The room under the memory limits of the process's control group and the groups above it.
#include "MemoryRoom.h"

#include "Platform/KernelText.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace ns_zarn {

namespace {

const char* const GROUP_LIMIT = "memory limit of its control group";
// Version 1 says "no limit" with the largest count of pages it keeps, near 2^63 bytes.
constexpr uint64_t NO_LIMIT_FROM = uint64_t{1} << 62;

// The files of one version of the memory controller in each group's folder.
struct ControllerFiles {
    const char* limit;
    const char* usage;
    // The field of memory.stat that counts the group's inactive file cache, its
    // subgroups' included.
    const char* inactiveFiles;
};
const ControllerFiles VERSION_2{"memory.max", "memory.current", "inactive_file "};
const ControllerFiles VERSION_1{"memory.limit_in_bytes", "memory.usage_in_bytes", "total_inactive_file "};

// Where a hierarchy of groups is mounted, and the process's group in it.
struct Hierarchy {
    std::string group;      // as the process's "cgroup" file gives it
    std::string mountRoot;  // the group the mount shows at its mount point
    std::string mountPoint; // a folder
};

// A mount point as mountinfo writes it: a space, a tab, a new line and a backslash
// in octal ("\040").
std::string Unescaped(const std::string& field)
{
    std::string plain;
    for (size_t at = 0; at < field.size(); ++at) {
        if (field[at] == '\\' && at + 3 < field.size()) {
            const std::string digits = field.substr(at + 1, 3);
            char* end = nullptr;
            const long code = std::strtol(digits.c_str(), &end, 8);
            if (end == digits.c_str() + 3) {
                plain.push_back(static_cast<char>(code));
                at += 3;
                continue;
            }
        }
        plain.push_back(field[at]);
    }
    return plain;
}

bool HasItem(const std::string& list, const std::string& item)
{
    std::istringstream items(list);
    for (std::string one; std::getline(items, one, ',');)
        if (one == item)
            return true;
    return false;
}

// The process's group of version 2 (an empty controller list) or of the memory
// controller of version 1, as its "cgroup" file gives it; empty when it is in none.
std::string GroupOf(const std::string& processFolder, bool version2)
{
    std::ifstream groups(processFolder + "/cgroup");
    for (std::string line; std::getline(groups, line);) {
        const size_t first = line.find(':');
        const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        if (version2 ? line.compare(0, first, "0") == 0 && controllers.empty() : HasItem(controllers, "memory"))
            return line.substr(second + 1);
    }
    return std::string();
}

// The mount of the hierarchy that shows the group: the memory controller's of version
// 1, or version 2's. False when there is none.
bool FindMount(const std::string& processFolder, bool version2, Hierarchy& hierarchy)
{
    std::ifstream mounts(processFolder + "/mountinfo");
    for (std::string line; std::getline(mounts, line);) {
        std::istringstream fields(line);
        std::vector<std::string> before;
        std::string field;
        while (fields >> field && field != "-")
            before.push_back(field);
        std::string type, source, options;
        if (before.size() < 5 || !(fields >> type >> source >> options))
            continue;
        if (version2 ? type != "cgroup2" : type != "cgroup" || !HasItem(options, "memory"))
            continue;
        const std::string root = Unescaped(before[3]);
        // Only a mount that shows the group, or a group above it.
        const bool showsGroup =
            root == "/" || (hierarchy.group.compare(0, root.size(), root) == 0 &&
                            (hierarchy.group.size() == root.size() || hierarchy.group[root.size()] == '/'));
        if (!showsGroup)
            continue;
        hierarchy.mountRoot = root;
        hierarchy.mountPoint = Unescaped(before[4]);
        return true;
    }
    return false;
}

// The number a controller's file holds; false when it holds no limit ("max") or
// cannot be read.
bool ReadCount(const std::string& path, uint64_t& count)
{
    char text[64];
    if (!ReadKernelText(path.c_str(), text, sizeof text))
        return false;
    char* end = nullptr;
    count = std::strtoull(text, &end, 10);
    return end != text;
}

// Keeps the smaller of the room given and the room under the limit of the group in
// that folder, where it has one.
void ConsiderGroup(MemoryRoom& room, const std::string& folder, const ControllerFiles& files)
{
    uint64_t limit = 0;
    uint64_t usage = 0;
    if (!ReadCount(folder + "/" + files.limit, limit) || limit >= NO_LIMIT_FROM ||
        !ReadCount(folder + "/" + files.usage, usage))
        return;
    char stat[8192];
    uint64_t inactiveFiles = 0;
    if (ReadKernelText((folder + "/memory.stat").c_str(), stat, sizeof stat) &&
        KernelField(stat, files.inactiveFiles, inactiveFiles))
        usage -= std::min(usage, inactiveFiles);
    ConsiderLimit(room, usage, limit, GROUP_LIMIT);
}

// Every group from the process's up to the one the mount shows at its mount point.
void ConsiderHierarchy(MemoryRoom& room, const std::string& processFolder, bool version2)
{
    Hierarchy hierarchy;
    hierarchy.group = GroupOf(processFolder, version2);
    if (hierarchy.group.empty() || !FindMount(processFolder, version2, hierarchy))
        return;
    const std::string below =
        hierarchy.mountRoot == "/" ? hierarchy.group : hierarchy.group.substr(hierarchy.mountRoot.size());
    std::string folder = hierarchy.mountPoint + below;
    while (folder.size() > hierarchy.mountPoint.size() && folder.back() == '/')
        folder.pop_back();
    for (;;) {
        ConsiderGroup(room, folder, version2 ? VERSION_2 : VERSION_1);
        if (folder.size() <= hierarchy.mountPoint.size())
            return;
        folder.erase(folder.rfind('/'));
        if (folder.size() < hierarchy.mountPoint.size())
            folder = hierarchy.mountPoint;
    }
}

} // namespace

MemoryRoom ReadControlGroupRoom(const std::string& processFolder)
{
    MemoryRoom room;
    ConsiderHierarchy(room, processFolder, true);
    ConsiderHierarchy(room, processFolder, false);
    return room;
}

} // namespace ns_zarn

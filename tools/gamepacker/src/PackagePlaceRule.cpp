// Judging a package's place by the identity of the folders it is made from.
#include "PackagePlaceRule.h"

#include <system_error>

#include <sys/stat.h>

namespace ns_zarn {

namespace fs = std::filesystem;

namespace {

bool IsSameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether path (absolute, without links) or a folder above it is the folder.
bool IsOrLiesIn(const fs::path& path, const struct stat& folder)
{
    for (fs::path step = path;; step = step.parent_path()) {
        struct stat status {};
        if (lstat(step.c_str(), &status) == 0 && IsSameFile(status, folder))
            return true;
        if (step == step.parent_path())
            return false;
    }
}

// What the package (absolute, without links above its name) would do to the guarded
// folder: FREE when it keeps clear of it.
PACKAGE_PLACE PlaceBeside(const fs::path& package, const fs::path& guarded)
{
    std::error_code failure;
    const fs::path resolved = fs::canonical(guarded, failure);
    struct stat folder {};
    if (failure || stat(resolved.c_str(), &folder) != 0)
        return PACKAGE_PLACE::FREE;
    struct stat entry {};
    const bool taken = lstat(package.c_str(), &entry) == 0;
    if (taken && IsSameFile(entry, folder))
        return PACKAGE_PLACE::TAKES_THE_PLACE;
    if (IsOrLiesIn(package, folder))
        return PACKAGE_PLACE::LIES_INSIDE;
    if (taken && IsOrLiesIn(resolved, entry))
        return PACKAGE_PLACE::TAKES_A_HOLDER;
    return PACKAGE_PLACE::FREE;
}

} // namespace

PackagePlaceVerdict JudgePackagePlace(const PackageSources& sources, const fs::path& destination)
{
    std::error_code failure;
    const fs::path folder = fs::canonical(destination, failure);
    if (failure)
        return {PACKAGE_PLACE::UNRESOLVED, GUARDED_FOLDER::PROJECT, failure.value()};
    struct stat json {};
    if (stat(sources.jsonFolder.c_str(), &json) == 0 && IsOrLiesIn(folder, json))
        return {PACKAGE_PLACE::IN_THE_JSON_FOLDER, GUARDED_FOLDER::PROJECT, 0};
    const fs::path package = folder / sources.name;
    for (const auto& [guarded, which] : {std::pair{sources.projectFolder, GUARDED_FOLDER::PROJECT},
                                         std::pair{sources.editorFolder, GUARDED_FOLDER::EDITOR}}) {
        const PACKAGE_PLACE place = PlaceBeside(package, guarded);
        if (place != PACKAGE_PLACE::FREE)
            return {place, which, 0};
    }
    return {};
}

} // namespace ns_zarn

// Refusing a package's place inside, or in the place of, the folders it is made from.
#include "PackagePlace.h"

#include "FailureWords.h"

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

// Whether the package would replace, fill or lie in the guarded folder (named by what
// it is, for the message).
bool KeepsClearOf(const fs::path& package, const fs::path& guarded, const std::string& what, std::string& error)
{
    struct stat folder {};
    if (stat(guarded.c_str(), &folder) != 0)
        return true;
    struct stat entry {};
    const bool taken = lstat(package.c_str(), &entry) == 0;
    if (taken && IsSameFile(entry, folder))
        error = "the package " + package.string() + " would take the place of " + what + " " + guarded.string() +
                ": choose another folder";
    else if (IsOrLiesIn(package, folder))
        error = "the package " + package.string() + " would lie inside " + what + " " + guarded.string() +
                ": choose a folder outside it";
    else if (taken && IsOrLiesIn(guarded, entry))
        error = "the package " + package.string() + " would take the place of a folder that holds " + what + " " +
                guarded.string() + ": choose another folder";
    else
        return true;
    return false;
}

} // namespace

bool CheckPackagePlace(const PackageContents& contents, const fs::path& destination, std::string& error)
{
    std::error_code failure;
    const fs::path folder = fs::canonical(destination, failure);
    if (failure) {
        error =
            "the destination folder " + destination.string() + " cannot be resolved: " + FailureWords(failure.value());
        return false;
    }
    struct stat json {};
    if (stat(contents.jsonFolder.c_str(), &json) == 0 && IsOrLiesIn(folder, json)) {
        error = "the destination folder " + destination.string() + " lies inside the game's json folder " +
                contents.jsonFolder.string() +
                ", which the pack copies: the package would be copied into itself; choose a folder outside the "
                "project";
        return false;
    }
    const fs::path package = folder / contents.name;
    return KeepsClearOf(package, contents.projectFolder, "the project's folder", error) &&
           KeepsClearOf(package, contents.editorFolder, "the editor's folder", error);
}

} // namespace ns_zarn

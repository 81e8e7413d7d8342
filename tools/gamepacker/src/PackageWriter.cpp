// Writing a game package into a temporary folder and renaming it into place.
#include "PackageWriter.h"

#include "PackingFolder.h"

#include <system_error>

#include <sys/stat.h>

namespace ns_zarn {

namespace fs = std::filesystem;

namespace {

bool CopyFile(const fs::path& source, const fs::path& target, std::string& error)
{
    std::error_code failure;
    fs::create_directories(target.parent_path(), failure);
    if (!failure)
        fs::copy_file(source, target, failure);
    if (failure)
        error = "cannot copy " + source.string() + " to " + target.string() + ": " + failure.message();
    return !failure;
}

bool FillPackage(const PackageContents& contents, const fs::path& folder, std::string& error)
{
    std::error_code failure;
    // Links were judged when the contents were read; one that appeared since is not
    // followed either.
    fs::copy(contents.jsonFolder, folder / "json", fs::copy_options::recursive | fs::copy_options::skip_symlinks,
             failure);
    if (failure) {
        error = "cannot copy the game's json folder " + contents.jsonFolder.string() + ": " + failure.message();
        return false;
    }
    for (const PackageFile& file : contents.resourceFiles)
        if (!CopyFile(file.source, folder / file.place, error))
            return false;
    return true;
}

// The mode a new folder gets under the umask: the temporary folder was its owner's
// alone while it was filled, and the rename would keep that.
bool GiveNewFolderMode(const fs::path& folder, std::string& error)
{
    const mode_t mask = umask(0);
    umask(mask);
    std::error_code failure;
    fs::permissions(folder, static_cast<fs::perms>(0777 & ~mask), fs::perm_options::replace, failure);
    if (failure)
        error = "cannot set the mode of the package folder " + folder.string() + ": " + failure.message();
    return !failure;
}

// Renames the filled folder to the package's name, replacing an old package only when
// asked; the old one is put back when the new one cannot take its place.
bool MoveIntoPlace(const fs::path& filled, const fs::path& package, bool replace, std::string& error)
{
    std::error_code failure;
    const bool exists = fs::exists(fs::symlink_status(package, failure));
    fs::path aside;
    if (exists) {
        if (!replace) {
            error = "a package already exists at " + package.string();
            return false;
        }
        // A directory renamed onto an empty one takes its place.
        aside = MakeTemporaryFolder(package.parent_path(), package.filename().string(), "replaced");
        if (!aside.empty())
            fs::rename(package, aside, failure);
        if (aside.empty() || failure) {
            std::error_code ignored;
            if (!aside.empty())
                fs::remove(aside, ignored);
            error = "cannot move the existing package " + package.string() + " aside";
            return false;
        }
    }
    fs::rename(filled, package, failure);
    if (failure) {
        error = "cannot rename the package into place at " + package.string() + ": " + failure.message();
        std::error_code ignored;
        if (!aside.empty())
            fs::rename(aside, package, ignored);
        return false;
    }
    std::error_code ignored;
    if (!aside.empty())
        fs::remove_all(aside, ignored);
    return true;
}

} // namespace

bool WritePackage(const PackageContents& contents, const fs::path& destination, bool replace, fs::path& package,
                  std::string& error)
{
    std::error_code failure;
    if (!fs::is_directory(destination, failure)) {
        error = "the destination folder " + destination.string() + " is missing";
        return false;
    }
    PackingFolder packing;
    if (!packing.Make(destination, contents.name)) {
        error = "cannot write into the destination folder " + destination.string();
        return false;
    }
    const fs::path& folder = packing.Path();
    package = destination / contents.name;
    const bool written = FillPackage(contents, folder, error) && GiveNewFolderMode(folder, error) &&
                         MoveIntoPlace(folder, package, replace, error);
    if (!written) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    return written;
}

} // namespace ns_zarn

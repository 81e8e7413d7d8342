// Writing a game package into a temporary folder and renaming it into place.
#include "PackageWriter.h"

#include "FailureWords.h"
#include "PackagePlace.h"
#include "PackingFolder.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <sys/sendfile.h>
#include <sys/stat.h>

namespace ns_zarn {

namespace fs = std::filesystem;

namespace {

void Reached(const PackSeams& seams, PackMoment moment)
{
    if (seams.atMoment)
        seams.atMoment(moment);
}

// Copies the rest of one open regular file into another, in the kernel: copy_file_range
// where the two file systems allow it (a clone of the blocks on some), sendfile
// between any others. False with errno saying why (a full file system is ENOSPC, not a
// failed stream).
bool CopyBytes(int from, int to)
{
    constexpr size_t CHUNK = size_t(1) << 30;
    for (;;) {
        ssize_t copied = copy_file_range(from, nullptr, to, nullptr, CHUNK, 0);
        if (copied < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
            copied = sendfile(to, from, nullptr, CHUNK);
        if (copied == 0)
            return true;
        if (copied < 0 && errno != EINTR)
            return false;
    }
}

// Copies a file to a new one with its permission bits. The source was judged when the
// contents were read: a link put in its place since is not followed, and anything
// but a regular file is not read.
bool CopyFile(const fs::path& source, const fs::path& target, std::string& error)
{
    std::error_code failure;
    fs::create_directories(target.parent_path(), failure);
    if (failure) {
        error = "cannot make the folder " + target.parent_path().string() + ": " + FailureWords(failure.value());
        return false;
    }
    const int from = open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (from >= 0 && fstat(from, &status) == 0 && !S_ISREG(status.st_mode))
        errno = EINVAL;
    int to = -1;
    bool copied = false;
    if (from >= 0 && S_ISREG(status.st_mode)) {
        to = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        copied = to >= 0 && CopyBytes(from, to) && fchmod(to, status.st_mode & 07777) == 0;
    }
    const int copyError = errno;
    const bool closed = to < 0 || close(to) == 0;
    if (from >= 0)
        close(from);
    if (copied && closed)
        return true;
    error =
        "cannot copy " + source.string() + " to " + target.string() + ": " + FailureWords(copied ? errno : copyError);
    return false;
}

// The package's files: its mark first, so that a package is known as the packer's
// whatever else it holds, then the game's documents and the resources.
bool FillPackage(const PackageContents& contents, const fs::path& folder, std::string& error)
{
    if (!MarkFolder(folder, PACK_FOLDER_PURPOSE::PACKAGE, contents.name)) {
        error = "cannot mark the package in " + folder.string() + ": " + FailureWords(errno);
        return false;
    }
    for (const fs::path& place : contents.documentFolders) {
        std::error_code failure;
        fs::create_directories(folder / place, failure);
        if (failure) {
            error = "cannot make the folder " + (folder / place).string() + ": " + FailureWords(failure.value());
            return false;
        }
    }
    for (const PackageFile& document : contents.documents)
        if (!CopyFile(document.source, folder / document.place, error))
            return false;
    for (const PackageFile& file : contents.resourceFiles)
        if (!CopyFile(file.source, folder / file.place, error))
            return false;
    return true;
}

// Why the pack leaves what stands under the package's name as it is.
std::string NotAPackage(const fs::path& package)
{
    return package.string() +
           " is not a package the packer made (it carries no packer's mark of its own), so it is left as it is: move "
           "it away or choose another folder";
}

// Why the pack stopped with a folder it did not make out of the package's name, where
// it could not be put back (the packer never removes it).
std::string LeftAside(const fs::path& package, const fs::path& where)
{
    return package.string() + " was taken by a folder the packer did not make while the package was put there; " +
           "that folder is now " + where.string() + ": move it back";
}

// Whether the package may take its name: the name is free, or, when replace is set,
// holds a package the packer made for the game. Anything else under the name (a
// user's folder, the project, a package copied or made by an older packer) is left
// as it is.
bool MayTakeTheName(const fs::path& package, const std::string& game, bool replace, std::string& error)
{
    std::error_code failure;
    if (!fs::exists(fs::symlink_status(package, failure)))
        return true;
    if (!IsPackageOf(package, game)) {
        error = NotAPackage(package);
        return false;
    }
    if (!replace) {
        error = "a package already exists at " + package.string();
        return false;
    }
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
        error = "cannot set the mode of the package folder " + folder.string() + ": " + FailureWords(failure.value());
    return !failure;
}

// Swaps the two folders' names in one rename: 0, or -1 with errno.
int Exchange(const fs::path& one, const fs::path& other)
{
    return renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
}

// Takes the old package out of its name and puts the filled folder there, on a file
// system that cannot swap two folders in one rename: the old one is renamed aside
// into a "replaced" folder of this pack and put back when the new one cannot take its
// place. A kill between the two renames leaves the name empty; the next pack puts the
// old package back (PackFolder).
bool ReplaceInTwoRenames(const fs::path& filled, const fs::path& package, const std::string& game,
                         const PackSeams& seams, std::string& error)
{
    PackFolder old;
    std::error_code failure;
    std::string why;
    bool aside = old.Make(package.parent_path(), game, PACK_FOLDER_PURPOSE::REPLACED, why);
    if (aside) {
        // A folder renamed onto an empty one takes its place.
        fs::rename(package, old.Package(), failure);
        aside = !failure;
        if (failure)
            why = FailureWords(failure.value());
    }
    if (!aside) {
        old.Remove();
        error = "cannot move the existing package " + package.string() + " aside: " + why;
        return false;
    }
    // What left the name is judged as it is now: a folder put there since the name was
    // looked at goes back.
    if (!IsPackageOf(old.Package(), game)) {
        error = NotAPackage(package);
        if (RenameWithoutReplacing(old.Package(), package) != 0)
            error = LeftAside(package, old.Package());
        old.Remove();
        return false;
    }
    Reached(seams, PackMoment::OLD_SET_ASIDE);
    fs::rename(filled, package, failure);
    if (failure) {
        error = "cannot rename the package into place at " + package.string() + ": " + FailureWords(failure.value());
        // Where the old package cannot go back, its folder stays for the next pack.
        std::error_code back;
        fs::rename(old.Package(), package, back);
        if (!back)
            old.Remove();
        return false;
    }
    Reached(seams, PackMoment::IN_PLACE);
    old.Remove();
    return true;
}

// Gives the filled folder the package's name. An old package is replaced only when
// asked, by swapping the two folders in one rename, so that the name holds the old
// package or the new one at every moment; the old one, then in the packing folder,
// is removed with it by the caller, and a kill during the removal leaves a leftover
// that the next pack removes.
bool MoveIntoPlace(const fs::path& filled, const fs::path& package, bool replace, const PackSeams& seams,
                   std::string& error)
{
    Reached(seams, PackMoment::FILLED);
    const int renamed = RenameWithoutReplacing(filled, package);
    if (renamed == 0) {
        Reached(seams, PackMoment::IN_PLACE);
        return true;
    }
    if (renamed != EEXIST) {
        error = "cannot rename the package into place at " + package.string() + ": " + FailureWords(renamed);
        return false;
    }
    // Looked at again just before the swap: the name may have been taken since.
    const std::string game = package.filename().string();
    if (!MayTakeTheName(package, game, replace, error))
        return false;
    Reached(seams, PackMoment::NAME_LOOKED_AT);
    if (seams.withoutSwap || Exchange(filled, package) != 0) {
        if (!seams.withoutSwap && errno != EINVAL && errno != ENOSYS) {
            error = "cannot swap the package into place at " + package.string() + ": " + FailureWords(errno);
            return false;
        }
        return ReplaceInTwoRenames(filled, package, game, seams, error);
    }
    // What the swap took out of the name is judged as it is now: a folder put there
    // since the look above goes back under its name.
    if (!IsPackageOf(filled, game)) {
        error = Exchange(filled, package) == 0 ? NotAPackage(package) : LeftAside(package, filled);
        return false;
    }
    Reached(seams, PackMoment::IN_PLACE);
    return true;
}

} // namespace

bool WritePackage(const PackageContents& contents, const fs::path& destination, bool replace, fs::path& package,
                  std::string& error, const PackSeams& seams)
{
    std::error_code failure;
    if (!fs::is_directory(destination, failure)) {
        error = "the destination folder " + destination.string() + " is missing";
        return false;
    }
    package = destination / contents.name;
    // Refused before anything is written, the leftovers of killed packs included.
    if (!CheckPackagePlace(contents, destination, error) || !MayTakeTheName(package, contents.name, replace, error))
        return false;
    PackFolder packing;
    if (!packing.Make(destination, contents.name, PACK_FOLDER_PURPOSE::PACKING, error))
        return false;
    const fs::path folder = packing.Package();
    const bool written = FillPackage(contents, folder, error) && GiveNewFolderMode(folder, error) &&
                         MoveIntoPlace(folder, package, replace, seams, error);
    // What is left there: a failed package, or the old one a swap took out of its name.
    packing.Remove();
    return written;
}

} // namespace ns_zarn

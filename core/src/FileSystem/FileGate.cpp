// FileGate: the one rule for which files of a game or project may be read, written or removed.
#include "FileGate.h"

#include "CoreLog.h"
#include "LogLineBudget.h"
#include "VeltaneLogSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace ns_zarn {

namespace fs = std::filesystem;

namespace {

// A resolved path below a resolved folder, or the folder itself.
bool Within(const fs::path& resolved, const fs::path& folder)
{
    const auto mismatch = std::mismatch(folder.begin(), folder.end(), resolved.begin(), resolved.end());
    // A trailing separator makes an empty last element of the folder.
    return mismatch.first == folder.end() || (std::next(mismatch.first) == folder.end() && mismatch.first->empty());
}

// What a failed look at a path says of it.
FILE_ACCESS FailedLook(int error)
{
    return error == ENOENT || error == ENOTDIR ? FILE_ACCESS::MISSING : FILE_ACCESS::UNREADABLE;
}

// Opens resolved (already judged: looked is its status then) and checks that what was
// opened is the same entry; -1 with the verdict otherwise. A path that was resolved
// has no link left to follow.
int OpenJudged(const fs::path& resolved, bool wasResolved, const struct stat& looked, int flags, FILE_ACCESS& verdict,
               struct stat* status)
{
    const int descriptor =
        ::open(resolved.c_str(), flags | (wasResolved ? O_NOFOLLOW : 0) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        verdict = errno == ELOOP ? FILE_ACCESS::OUTSIDE : FailedLook(errno);
        return -1;
    }
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || opened.st_dev != looked.st_dev || opened.st_ino != looked.st_ino ||
        (opened.st_mode & S_IFMT) != (looked.st_mode & S_IFMT)) {
        // Something else took the name between the look and the open.
        ::close(descriptor);
        verdict = FILE_ACCESS::UNREADABLE;
        return -1;
    }
    if (status != nullptr)
        *status = opened;
    verdict = FILE_ACCESS::ALLOWED;
    return descriptor;
}

} // namespace

FileGate::FileGate(const std::vector<std::string>& folders)
{
    for (const std::string& folder : folders)
        Serve(folder);
}

FileGate::FileGate(const FileGate& other) : m_Folders(other.ServedFolders()) {}

FileGate& FileGate::operator=(const FileGate& other)
{
    if (this != &other) {
        std::vector<fs::path> folders = other.ServedFolders();
        VeltaneWriteGuard guard(m_Lock);
        m_Folders = std::move(folders);
    }
    if (this == &Game())
        NameRefusalsAfresh();
    return *this;
}

void FileGate::Serve(const std::string& folder)
{
    if (folder.empty())
        return;
    AddServed(Resolved(folder));
}

fs::path FileGate::OpenedPlace(int descriptor)
{
    std::error_code failure;
    fs::path place = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), failure);
    return failure ? fs::path() : place;
}

void FileGate::ServeOpened(int descriptor)
{
    // The system's place is absolute and has no link in it; a file gone since shows
    // as "<place> (deleted)", which then leads nowhere.
    const fs::path place = OpenedPlace(descriptor);
    if (place.is_absolute())
        AddServed(place);
}

void FileGate::AddServed(fs::path resolved)
{
    if (resolved.empty())
        return;
    {
        VeltaneWriteGuard guard(m_Lock);
        if (std::find(m_Folders.begin(), m_Folders.end(), resolved) == m_Folders.end())
            m_Folders.push_back(std::move(resolved));
    }
    if (this == &Game())
        NameRefusalsAfresh();
}

bool FileGate::Confines() const
{
    VeltaneReadGuard guard(m_Lock);
    return !m_Folders.empty();
}

std::vector<fs::path> FileGate::ServedFolders() const
{
    VeltaneReadGuard guard(m_Lock);
    return m_Folders;
}

fs::path FileGate::Resolved(const std::string& path)
{
    // The system's own walk, where the whole path exists: far cheaper than the
    // library's, which a path with a missing end needs.
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        fs::path resolved(real);
        std::free(real);
        return resolved;
    }
    std::error_code failure;
    const fs::path absolute = fs::absolute(path, failure);
    if (failure)
        return fs::path();
    fs::path resolved = fs::weakly_canonical(absolute, failure);
    return failure ? fs::path() : resolved;
}

bool FileGate::HoldsResolved(const fs::path& resolved) const
{
    VeltaneReadGuard guard(m_Lock);
    if (m_Folders.empty())
        return true;
    if (resolved.empty())
        return false;
    return std::any_of(m_Folders.begin(), m_Folders.end(),
                       [&resolved](const fs::path& folder) { return Within(resolved, folder); });
}

bool FileGate::HoldsOpened(int descriptor) const
{
    if (!Confines())
        return true;
    // Without /proc the identity check of the open stands alone.
    const fs::path place = OpenedPlace(descriptor);
    return place.empty() || HoldsResolved(place);
}

bool FileGate::Holds(const std::string& path) const
{
    if (!Confines())
        return true;
    return HoldsResolved(Resolved(path));
}

FILE_ACCESS FileGate::JudgeRead(const std::string& path) const
{
    struct stat status {};
    fs::path resolved;
    return JudgeEntry(path, S_IFREG, Confines(), resolved, status);
}

FILE_ACCESS FileGate::JudgeFolder(const std::string& folder) const
{
    struct stat status {};
    fs::path resolved;
    return JudgeEntry(folder, S_IFDIR, Confines(), resolved, status);
}

FILE_ACCESS FileGate::JudgeEntry(const std::string& path, mode_t kind, bool confined, fs::path& resolved,
                                 struct stat& status) const
{
    if (path.empty())
        return FILE_ACCESS::MISSING;
    // A gate that confines nothing lets the system follow the path as it opens it.
    if (!confined) {
        resolved = path;
    } else {
        resolved = Resolved(path);
        if (resolved.empty())
            return FILE_ACCESS::UNREADABLE;
        if (!HoldsResolved(resolved))
            return FILE_ACCESS::OUTSIDE;
    }
    if (::stat(resolved.c_str(), &status) != 0)
        return FailedLook(errno);
    if ((status.st_mode & S_IFMT) == kind)
        return FILE_ACCESS::ALLOWED;
    return kind == S_IFDIR ? FILE_ACCESS::NOT_A_FOLDER : FILE_ACCESS::NOT_A_FILE;
}

FILE_ACCESS FileGate::JudgeWrite(const std::string& path) const
{
    if (path.empty())
        return FILE_ACCESS::MISSING;
    if (!Confines())
        return FILE_ACCESS::ALLOWED;
    // The folder the name goes into, followed as the system follows it; the name itself
    // is not followed, as a writer replaces a link there.
    const fs::path written(path);
    const std::string name = written.filename().string();
    if (name.empty() || name == "." || name == "..")
        return HoldsResolved(Resolved(path)) ? FILE_ACCESS::ALLOWED : FILE_ACCESS::OUTSIDE;
    const fs::path folder = written.has_parent_path() ? written.parent_path() : fs::path(".");
    const fs::path resolved = Resolved(folder.string());
    if (resolved.empty())
        return FILE_ACCESS::UNREADABLE;
    return HoldsResolved(resolved) ? FILE_ACCESS::ALLOWED : FILE_ACCESS::OUTSIDE;
}

int FileGate::OpenForReading(const std::string& path, FILE_ACCESS& verdict, struct stat* status) const
{
    return OpenEntry(path, S_IFREG, O_RDONLY, verdict, status);
}

int FileGate::OpenFolder(const std::string& folder, FILE_ACCESS& verdict) const
{
    return OpenEntry(folder, S_IFDIR, O_RDONLY | O_DIRECTORY, verdict, nullptr);
}

int FileGate::OpenEntry(const std::string& path, mode_t kind, int flags, FILE_ACCESS& verdict,
                        struct stat* status) const
{
    struct stat looked {};
    fs::path resolved;
    const bool confined = Confines();
    verdict = JudgeEntry(path, kind, confined, resolved, looked);
    if (verdict != FILE_ACCESS::ALLOWED)
        return -1;
    const int descriptor = OpenJudged(resolved, confined, looked, flags, verdict, status);
    if (descriptor >= 0 && !HoldsOpened(descriptor)) {
        ::close(descriptor);
        verdict = FILE_ACCESS::OUTSIDE;
        return -1;
    }
    return descriptor;
}

const char* FileGate::Describe(FILE_ACCESS verdict)
{
    switch (verdict) {
    case FILE_ACCESS::ALLOWED:
        return "it may be used";
    case FILE_ACCESS::MISSING:
        return "it is missing";
    case FILE_ACCESS::OUTSIDE:
        return "it leads out of the folders it belongs to";
    case FILE_ACCESS::NOT_A_FILE:
        return "it is not a regular file (a folder, a pipe or a device)";
    case FILE_ACCESS::NOT_A_FOLDER:
        return "it is not a folder";
    case FILE_ACCESS::UNREADABLE:
        return "it cannot be opened";
    }
    return "it cannot be used";
}

namespace {

// The refused paths named so far, for the game being played.
LockedNamedOnce g_Refusals(static_cast<int>(FileGate::MAX_LOGGED_REFUSALS));

} // namespace

bool FileGate::FirstRefusal(const std::string& path, const std::string& logger)
{
    const LogLineBudget::TURN turn = g_Refusals.Take(path);
    if (turn == LogLineBudget::TURN::SAY_SILENCE)
        VeltaneLogSystem::LogErrorOrSay(logger,
                                        "More than %zu files and addresses were refused; later refusals are "
                                        "not named",
                                        MAX_LOGGED_REFUSALS);
    return turn == LogLineBudget::TURN::WRITE;
}

bool FileGate::FirstRefusal(const std::string& path)
{
    return FirstRefusal(path, CORE_LOGGER);
}

void FileGate::NameRefusalsAfresh()
{
    g_Refusals.Restart();
}

void FileGate::LogRefusedRead(const std::string& path, FILE_ACCESS verdict)
{
    SayRefusal(CORE_LOGGER, path, "Can not read %s: %s", path.c_str(), Describe(verdict));
}

void FileGate::SayRefusal(const std::string& logger, const std::string& path, const char* format, ...)
{
    if (!FirstRefusal(path, logger))
        return;
    va_list arguments;
    va_start(arguments, format);
    VeltaneLogSystem::LogErrorOrSayV(logger, format, arguments);
    va_end(arguments);
}

FileGate& FileGate::Game()
{
    static FileGate gate;
    return gate;
}

} // namespace ns_zarn

// FileGate: the one rule for which files of a game or project may be read, written or removed.
#pragma once

#include "VeltaneLock.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace ns_zarn {

// What the gate says of a path.
enum class FILE_ACCESS : uint8_t {
    ALLOWED,      // inside a served folder, and of the kind asked for
    MISSING,      // nothing there, or a folder on the way is missing
    OUTSIDE,      // once ".." and every link are followed, it lies outside the served folders
    NOT_A_FILE,   // a folder, a pipe, a device or a socket where a file is to be read
    NOT_A_FOLDER, // something other than a folder where a folder is to be listed
    UNREADABLE,   // there, but it could not be followed or opened (permissions, a loop of links)
};

// The folders a game or a project lives in ("the folders served") and the one rule
// every reader, writer and remover of their files keeps: a path is judged by where it
// really leads, after ".." and every symbolic link, never by how it is spelt, and only
// a regular file is read. A gate that serves no folder confines nothing: it judges
// only the kind of what it is asked to read.
//
// A path and a served folder may be relative: both are taken from the working folder
// as it is when they are judged and served. The opening calls judge what they opened
// (its kind, its identity and the place the system gives for it), so a name swapped
// for a link or a pipe between a look and the open is refused too.
//
// Serve is meant for start-up; judging is safe from any thread meanwhile.
class FileGate {
public:
    FileGate() = default;
    explicit FileGate(const std::vector<std::string>& folders);

    FileGate(const FileGate& other);
    FileGate& operator=(const FileGate& other);

    // Adds a folder: it and everything below it are inside. Where it leads is taken
    // now, once; an empty name serves nothing.
    void Serve(const std::string& folder);
    // Adds what descriptor opened, at the place the system gives for it: a name that
    // was looked at and then served again by name could lend the gate a link's end.
    void ServeOpened(int descriptor);
    // Whether what descriptor opened lies inside, by the place the system gives for it
    // (true for a gate that confines nothing, and where no place can be told).
    bool HoldsOpened(int descriptor) const;
    // The place the system gives for an open descriptor: absolute, with no link in it;
    // empty when it cannot tell.
    static std::filesystem::path OpenedPlace(int descriptor);
    // Whether any folder is served.
    bool Confines() const;
    // The served folders, as their links led when they were served.
    std::vector<std::filesystem::path> ServedFolders() const;

    // Whether path lies inside a served folder (or is one) once ".." and links are
    // followed; a missing end is judged by the part of the path that exists. True for
    // a gate that confines nothing.
    bool Holds(const std::string& path) const;

    // Whether path may be read: ALLOWED for a regular file inside.
    FILE_ACCESS JudgeRead(const std::string& path) const;
    // Whether a file may be written or removed under path: ALLOWED when the folder it
    // goes into lies inside. (What stands under the name itself is the writer's
    // business: a link there gives way to the new file, and is never written through.)
    FILE_ACCESS JudgeWrite(const std::string& path) const;
    // Whether folder may be listed and have entries removed: ALLOWED for a folder inside.
    FILE_ACCESS JudgeFolder(const std::string& folder) const;

    // Opens path for reading when JudgeRead allows it, without waiting (a pipe is
    // refused, never opened to wait for a writer; no device is opened at all), and
    // checks what was opened. The descriptor (the caller closes it), or -1 with the
    // verdict. status, when given, receives the opened file's status.
    int OpenForReading(const std::string& path, FILE_ACCESS& verdict, struct stat* status = nullptr) const;
    // Opens folder for listing and removal (O_DIRECTORY) when JudgeFolder allows it,
    // checked on what was opened; -1 with the verdict otherwise. Entries are then
    // removed relative to the descriptor (unlinkat), never again by path.
    int OpenFolder(const std::string& folder, FILE_ACCESS& verdict) const;

    // Words for a verdict, to follow a file's name in a message ("... is refused: it
    // leads out of the game's folders").
    static const char* Describe(FILE_ACCESS verdict);
    // Names a file whose read was refused, with why, when FirstRefusal allows it
    // (SayRefusal, under the core's logger).
    static void LogRefusedRead(const std::string& path, FILE_ACCESS verdict);
    // Names a refused read of path (a file, or a page's address) in the words given,
    // when FirstRefusal allows it, so that a game's own log configuration cannot hide
    // it: into the logger's log file when the configuration gives the logger one, on
    // standard error otherwise (VeltaneLogSystem::LogErrorOrSay). Every reader of a
    // game's files says its refusals here.
    static void SayRefusal(const std::string& logger, const std::string& path, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    // Whether a refused read of path is to be named now: each path once, as a game that
    // asks for it every frame would otherwise fill the log or standard error, and at
    // most MAX_LOGGED_REFUSALS paths in all, for every reader together (the first one
    // past them is said, under logger, to leave the rest unnamed). A game served afresh
    // (the game's gate given folders) has its refusals named afresh.
    static bool FirstRefusal(const std::string& path, const std::string& logger);
    // The same under the core's logger.
    static bool FirstRefusal(const std::string& path);
    static constexpr size_t MAX_LOGGED_REFUSALS = 100;

    // The gate of the game a player runs: the players serve the game's folders here
    // before they read any of its files, and every reader of a game's files (the file
    // system's streams, the music, the pages) asks it. The editor serves nothing here:
    // a designer's own files are read wherever they are.
    static FileGate& Game();

private:
    // Forgets the refused paths named so far.
    static void NameRefusalsAfresh();
    // Where path leads, as far as it exists (the rest taken as written); empty when it
    // cannot be told.
    static std::filesystem::path Resolved(const std::string& path);
    // Adds a place already resolved.
    void AddServed(std::filesystem::path resolved);
    bool HoldsResolved(const std::filesystem::path& resolved) const;
    // Judges path as an entry of kind (S_IFREG or S_IFDIR): where it leads (resolved
    // only when the gate confines), and its status there.
    FILE_ACCESS JudgeEntry(const std::string& path, mode_t kind, bool confined, std::filesystem::path& resolved,
                           struct stat& status) const;
    // Opens path as an entry of kind with flags when it is judged so, and checks what
    // was opened: OpenForReading and OpenFolder.
    int OpenEntry(const std::string& path, mode_t kind, int flags, FILE_ACCESS& verdict, struct stat* status) const;

    std::vector<std::filesystem::path> m_Folders;
    mutable VeltaneRWLock m_Lock;
};

} // namespace ns_zarn

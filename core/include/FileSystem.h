// FileSystem: the engine's case-insensitive file system on the local disk.
#pragma once

#include "FileGate.h"
#include "LogLineBudget.h"
#include "VeltaneFileSystem.h"

#include <functional>
#include <memory>

namespace ns_zarn {

class VeltanePreloadedFileStream;

// The engine's file system on the local disk. Names are compared without regard to
// case, but the disk is always reached under the spelling it stores: a path whose
// last name matches an existing entry in another case ("docs/readme.txt" for
// "docs/ReadMe.txt") reaches that entry; folders above it are taken as written. Entries whose name begins with "." are
// hidden and, while the ignore-hidden flag is set (the default), left out of listings, existence tests and searches. A
// file is read-only when its owner may not write it.
//
// Listings are depth-first: a folder's own entries (in the order the disk
// enumerates them) come before those of its sub-folders. Recursion never enters a
// folder reached through a symbolic link.
//
// A file system serves one folder, its root unless it is given another (a project's
// documents are rooted at its "json" folder and serve the project): every write, copy
// and removal asks the file system's gate (FileGate.h) and happens only in a folder
// that lies inside the served one once ".." and links are followed; a refusal is
// logged with the path and why. Reads are the game's to judge: a stream that only
// reads opens its file through FileGate::Game(), asked at the time of the read.
class FileSystem : public VeltaneFileSystem {
public:
    // served is the folder whose files may be written and removed; empty for the root.
    // Where it leads is taken now. A file system on no root confines nothing.
    FileSystem(const std::string& root, bool readOnly, ENUM_CODE code, const std::string& served = std::string());
    ~FileSystem() override = default;

    // Whether a file may be written or removed under path (below the root, or
    // absolute): FileGate::JudgeWrite of the served folder.
    FILE_ACCESS JudgeWrite(const std::string& path) const;
    // Whether the file under path may be read for the game (FileGate::Game()), under
    // the spelling the disk stores; a refusal other than a missing file is logged once.
    FILE_ACCESS JudgeRead(const std::string& path) const;

    void SetIngnoreHiden(bool ignore) { m_IgnoreHidden = ignore; }
    bool GetIngnoreHidden() const { return m_IgnoreHidden; }

    bool IsCaseSensitive() const override;
    void SetCode(ENUM_CODE code) override;
    // A closed stream on the path (null for an empty path, or for modes that only
    // write or only append to a file that is missing or read-only). A mode that writes
    // makes the file writable, and a link under the path gives way to a file of its
    // own first, so that what it led to is never written (null when it cannot).
    VeltaneDataStream* CreateFileStream(const std::string& path, uint8_t openMode) override;
    void DestoryFileStream(VeltaneDataStream* stream) override;
    // Creates (or truncates) the file, in a link's place when one stands under the
    // path; false when its folder is missing, the link stays or the file could not be
    // written.
    bool CreateNewFile(const std::string& path) override;
    // Creates every missing folder of the path; true when the folder exists afterwards.
    // A failure is logged once for each reason (a read-only folder refuses every
    // folder the resource types would make there): the first folder is named.
    bool CreateFolder(const std::string& path) override;
    // True when the file was there and is gone.
    bool DeleteExistedFile(const std::string& path) override;
    // Removes the folder, with onlyWhenEmpty only when it is empty, otherwise with
    // everything in it (hidden entries too). Symbolic links are removed, never
    // followed. True when the folder is gone afterwards.
    bool DeleteFolder(const std::string& path, bool onlyWhenEmpty) override;
    // With relative, entries are the folder as written + "/" + name; otherwise absolute.
    std::vector<std::string> GetFileList(const std::string& folder, bool recursive, bool relative) override;
    std::vector<std::string> GetFolderPathList(const std::string& folder, bool recursive, bool relative) override;
    std::vector<std::string> GetFileNameList(const std::string& folder) override;
    std::vector<std::string> GetFolderNameList(const std::string& folder) override;
    // Files, then folders, whose name equals name ignoring case.
    std::vector<std::string> SearchFile(const std::string& name, const std::string& folder, bool recursive,
                                        bool relative) override;
    bool IsFileExisted(const std::string& path) override;
    bool IsFileExisted(const std::string& name, const std::string& folder, bool recursive) override;
    bool IsFolderExisted(const std::string& name, const std::string& folder, bool recursive) override;
    std::string GetFileStreamAbsolutePathName(const VeltaneDataStream& stream) override;
    // The stream's name below the root ("/data/a.txt" for root "/game").
    std::string GetFileStreamRelativePathName(const VeltaneDataStream& stream) override;
    std::string GetFileStreamFileName(const VeltaneDataStream& stream) override;
    std::string GetFileStreamAbsoluteDirectoryPath(const VeltaneDataStream& stream) override;
    std::string GetFileStreamRelativeDirectoryPath(const VeltaneDataStream& stream) override;
    // Copies a file; into an existing folder it keeps its name. False, with the
    // destination untouched, when anything fails on the way.
    bool VeltaneCopyFile(const std::string& from, const std::string& to, bool overwrite) override;
    // Writes content as the whole file under path (WriteFileContents, FileCopy.h): a
    // link under the name gives way to the new file, and what it led to stays as it
    // was. False, with the old file untouched and errno telling why, otherwise.
    bool ReplaceFileContents(const std::string& path, const std::string& content, bool synced = true);
    // The same with the content written by write into a stream on a temporary file
    // beside the file (WriteFileThrough, FileCopy.h): the stream comes closed, as
    // CreateFileStream makes one for binary writing; write opens it, writes and closes
    // it, and answers whether all of that went well (a stream it leaves open is closed
    // after it, and a failed close fails the write). Only then does the file take the
    // written bytes, whole; otherwise it keeps its old content.
    bool ReplaceFileThroughStream(const std::string& path, const std::function<bool(VeltaneDataStream&)>& write,
                                  bool synced = true);
    // True when a regular file its owner may not write stands under path. A link is
    // none: a write puts a file in its place.
    bool IsReadOnlyFile(const std::string& path);
    // Copies a folder's files and sub-folders into to, replacing existing files.
    void VeltaneCopyFolder(const std::string& from, const std::string& to) override;
    // Removes what copies to path left beside it when they were killed before the
    // end (their temporary files); a copy that is still running keeps its own. Only a
    // folder inside the served one is listed and cleaned (FileGate::OpenFolder). The
    // number of files removed.
    size_t RemoveStaleCopies(const std::string& path);
    // The same for the files of a folder ("" for the root) that written names, given
    // each name as the folder lists it: the folder is listed once for all of them.
    size_t RemoveStaleCopiesIn(const std::string& folder, const std::function<bool(const std::string&)>& written);
    // All bits set for a file that cannot be read (JudgeRead).
    uint64_t GetFileSize(const std::string& path) override;
    uint64_t GetFolderSize(const std::string& folder, bool recursive) override;

    // A stream shared by every holder of the same path (see VeltanePreloadedFileStream);
    // null for an empty path, when refused as CreateFileStream refuses, or when the
    // path's stream has too many holders.
    VeltaneDataStream* CreatePreloadedFileStream(const std::string& path, uint8_t openMode);
    // Drops one holder; the last one closes and deletes the stream.
    void DestroyPreloadedFileStream(VeltaneDataStream* stream);
    // The same for the stream created for path; nothing when none is registered.
    void DestroyPreloadedFileStream(const std::string& path);

private:
    enum class EntryKind { FILE, FOLDER };

    // The path below the root, or the path itself when it is absolute.
    std::string JoinPath(const std::string& path) const;
    // The joined path of a file to replace, under the spelling the disk stores.
    std::string ReplacedPath(const std::string& path) const;
    std::vector<std::string> ListEntries(const std::string& folder, EntryKind kind, bool recursive,
                                         bool relative) const;
    void CollectEntries(const std::string& prefix, EntryKind kind, bool recursive, bool relative,
                        std::vector<std::string>& entries) const;
    // The listed entry (relative form) whose name equals name ignoring case, exact
    // spelling first; empty when there is none.
    std::string FindListedEntry(const std::string& name, const std::string& folder, EntryKind kind,
                                bool recursive) const;
    // Refusal rule shared by both stream kinds: output-only or append-only modes need
    // a file that exists and may be written.
    static bool RefusesMode(const std::string& joinedPath, uint8_t openMode);
    // Whether the gate lets a file be written or removed under the joined path; a
    // refusal is logged with what was to be done.
    bool MayWrite(const std::string& joinedPath, const char* what) const;
    // The joined path of a stream of the mode: for a mode that writes, one the gate
    // allows (empty otherwise), with a link under it given way to a file of its own.
    // replacesLink is false for the shared streams, which write where a link leads and
    // so are refused one that leads out.
    std::string StreamPath(const std::string& path, uint8_t openMode, bool replacesLink) const;
    void ReleasePreloaded(std::unique_ptr<VeltanePreloadedFileStream> stream);

    bool m_IgnoreHidden = true;
    ENUM_CODE m_Code;
    FileGate m_Gate; // of the served folder
    // The reasons folders could not be made for, each logged once.
    LockedNamedOnce m_FolderFailures{MAX_FOLDER_FAILURE_REASONS};
    static constexpr int MAX_FOLDER_FAILURE_REASONS = 10;
};

} // namespace ns_zarn

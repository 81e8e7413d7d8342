// VeltaneFileSystem: file and folder services relative to one root folder.
#pragma once

#include "VeltaneDataStream.h"
#include "VeltaneLock.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace ns_zarn {

// File and folder services relative to one root folder. Paths may use "/" or "\\";
// everything the file system builds uses "/". A path is taken as it is (not joined
// to the root) when it begins with a drive letter and a colon or with "/".
class VeltaneFileSystem {
public:
    // How the caller's paths are encoded. Paths are UTF-8 on this platform either way,
    // so no conversion takes place.
    enum ENUM_CODE : uint8_t { UTF8_CODE = 0, NATIVE_CODE = 1 };

    VeltaneFileSystem(const std::string& root, bool readOnly);
    virtual ~VeltaneFileSystem();

    VeltaneFileSystem(const VeltaneFileSystem&) = delete;
    VeltaneFileSystem& operator=(const VeltaneFileSystem&) = delete;

    const std::string& GetRootDirectoryPath() const { return m_Root; }

    virtual bool IsCaseSensitive() const = 0;
    virtual bool IsReadOnly() const;
    virtual void SetCode(ENUM_CODE code) = 0;
    virtual VeltaneDataStream* CreateFileStream(const std::string& path, uint8_t openMode) = 0;
    virtual void DestoryFileStream(VeltaneDataStream* stream) = 0;
    virtual bool CreateNewFile(const std::string& path) = 0;
    virtual bool CreateFolder(const std::string& path) = 0;
    virtual bool DeleteExistedFile(const std::string& path) = 0;
    virtual bool DeleteFolder(const std::string& path, bool onlyWhenEmpty) = 0;
    virtual std::vector<std::string> GetFileList(const std::string& folder, bool recursive, bool relative) = 0;
    virtual std::vector<std::string> GetFolderPathList(const std::string& folder, bool recursive, bool relative) = 0;
    virtual std::vector<std::string> GetFileNameList(const std::string& folder) = 0;
    virtual std::vector<std::string> GetFolderNameList(const std::string& folder) = 0;
    virtual std::vector<std::string> SearchFile(const std::string& name, const std::string& folder, bool recursive,
                                                bool relative) = 0;
    virtual bool IsFileExisted(const std::string& path) = 0;
    virtual bool IsFileExisted(const std::string& name, const std::string& folder, bool recursive) = 0;
    virtual bool IsFolderExisted(const std::string& name, const std::string& folder, bool recursive) = 0;
    virtual std::string GetFileStreamAbsolutePathName(const VeltaneDataStream& stream) = 0;
    virtual std::string GetFileStreamRelativePathName(const VeltaneDataStream& stream) = 0;
    virtual std::string GetFileStreamFileName(const VeltaneDataStream& stream) = 0;
    virtual std::string GetFileStreamAbsoluteDirectoryPath(const VeltaneDataStream& stream) = 0;
    virtual std::string GetFileStreamRelativeDirectoryPath(const VeltaneDataStream& stream) = 0;
    virtual bool VeltaneCopyFile(const std::string& from, const std::string& to, bool overwrite) = 0;
    virtual void VeltaneCopyFolder(const std::string& from, const std::string& to) = 0;
    virtual uint64_t GetFileSize(const std::string& path) = 0;
    virtual uint64_t GetFolderSize(const std::string& folder, bool recursive) = 0;

    // True for "/" and "\\".
    static bool IsGap(char byte);
    // Whether a stream may open the path: nothing is there yet, or a regular file
    // (also through a symbolic link). A folder, a device, a pipe or a socket is no
    // file: its size means nothing, and opening a pipe waits for a writer.
    static bool IsRegularFileOrAbsent(const std::string& path);
    // Whether path, every symbolic link on the way followed, ends outside folder (whose
    // own links are followed too), by the rule of FileGate: what is written there lands
    // outside the folder. False when either cannot be followed (something on the way is
    // missing): a write there then fails by itself and says why.
    static bool LeadsOutOf(const std::string& folder, const std::string& path);
    // Every "\\" turned into "/", and a "/" appended unless the path ends with one.
    static std::string StandardizingPath(const std::string& path);
    // Appends path to out with each ".." segment folded against the segment before it
    // (a/b/../c gives a/c, a/b/ gives a/b, a/b/.. gives a). ".." segments with nothing
    // left to fold against are kept (../../a stays), as are "." segments and doubled
    // separators; ".." never climbs above a leading "/".
    static void NormalizeFilePath(const char* path, std::string& out);
    // At the last separator: folder keeps it ("dir/sub/"), name is what follows.
    static void SplitFileName(const std::string& path, std::string& name, std::string& folder);
    // At the last ".": base before it, extension after it (empty when there is none).
    static void SplitBaseFileName(const std::string& name, std::string& base, std::string& extension);
    static void SplitFullFilename(const std::string& path, std::string& base, std::string& extension,
                                  std::string& folder);

protected:
    // Remembers a stream handed out / forgets it.
    void AddStream(VeltaneDataStream* stream);
    void RemoveStream(const VeltaneDataStream* stream);

    std::string m_Root;
    bool m_ReadOnly;

private:
    std::set<const VeltaneDataStream*> m_Streams;
    VeltaneLock m_StreamsLock;
};

} // namespace ns_zarn

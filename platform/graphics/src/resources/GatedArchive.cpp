// OGRE's resource folders, read only as the game's file gate allows.
#include "GatedArchive.h"

#include "FileGate.h"
#include "GatedOgreFile.h"
#include "GraphicsLog.h"
#include "ResourceFileBounds.h"

#include <OGRE/OgreException.h>

namespace ns_zarn {

const Ogre::String GatedArchiveFactory::TYPE = "GatedFileSystem";

namespace {

// A folder OGRE lists through its own archive and reads through the gate.
class GatedArchive : public Ogre::Archive {
public:
    GatedArchive(Ogre::Archive* folder, Ogre::ArchiveFactory& folders)
        : Ogre::Archive(folder->getName(), GatedArchiveFactory::TYPE), m_Folder(folder), m_Folders(folders)
    {
    }
    ~GatedArchive() override { m_Folders.destroyInstance(m_Folder); }
    GatedArchive(const GatedArchive&) = delete;
    GatedArchive& operator=(const GatedArchive&) = delete;

    bool isCaseSensitive() const override { return m_Folder->isCaseSensitive(); }
    void load() override { m_Folder->load(); }
    void unload() override { m_Folder->unload(); }

    Ogre::DataStreamPtr open(const Ogre::String& filename, bool readOnly) const override
    {
        if (!readOnly)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_CALL, "Cannot write " + filename + ": the folder is read-only",
                        "GatedArchive::open");
        std::string why;
        Ogre::DataStreamPtr stream = OpenGatedFile(PathOf(filename), filename, FileBoundOfName(filename), why);
        if (!stream) {
            Refused(filename, why);
            OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "Cannot open file " + filename + ": " + why,
                        "GatedArchive::open");
        }
        return stream;
    }

    Ogre::StringVectorPtr list(bool recursive, bool dirs) const override
    {
        return Names(listFileInfo(recursive, dirs));
    }
    Ogre::FileInfoListPtr listFileInfo(bool recursive, bool dirs) const override
    {
        return ReadableOf(m_Folder->listFileInfo(recursive, dirs), dirs);
    }
    Ogre::StringVectorPtr find(const Ogre::String& pattern, bool recursive, bool dirs) const override
    {
        return Names(findFileInfo(pattern, recursive, dirs));
    }
    Ogre::FileInfoListPtr findFileInfo(const Ogre::String& pattern, bool recursive, bool dirs) const override
    {
        return ReadableOf(m_Folder->findFileInfo(pattern, recursive, dirs), dirs);
    }
    bool exists(const Ogre::String& filename) const override
    {
        return m_Folder->exists(filename) && Readable(filename);
    }
    time_t getModifiedTime(const Ogre::String& filename) const override { return m_Folder->getModifiedTime(filename); }

private:
    // The file's path as OGRE's folder archive makes it.
    std::string PathOf(const Ogre::String& filename) const
    {
        const bool absolute = !filename.empty() && filename[0] == '/';
        return mName.empty() || absolute ? filename : mName + '/' + filename;
    }

    void Refused(const Ogre::String& filename, const std::string& why) const
    {
        const std::string path = PathOf(filename);
        FileGate::SayRefusal(GRAPHICS_LOGGER, path, "The file %s of OGRE's resource folders is refused: %s",
                             path.c_str(), why.c_str());
    }

    // Whether the file would be opened (logged when not): a texture OGRE does not find
    // in its folders is one it does not have, as when the file is missing.
    bool Readable(const Ogre::String& filename) const
    {
        std::string why;
        if (OpenGatedFile(PathOf(filename), filename, FileBoundOfName(filename), why))
            return true;
        Refused(filename, why);
        return false;
    }

    // The files of the list the gate lets be read, found in this archive (OGRE opens
    // a file found through the archive a list names); folders are listed as they are.
    Ogre::FileInfoListPtr ReadableOf(const Ogre::FileInfoListPtr& found, bool dirs) const
    {
        Ogre::FileInfoListPtr readable(new Ogre::FileInfoList());
        for (Ogre::FileInfo info : *found)
            if (dirs || Readable(info.filename)) {
                info.archive = this;
                readable->push_back(info);
            }
        return readable;
    }

    static Ogre::StringVectorPtr Names(const Ogre::FileInfoListPtr& files)
    {
        Ogre::StringVectorPtr names(new Ogre::StringVector());
        for (const Ogre::FileInfo& info : *files)
            names->push_back(info.filename);
        return names;
    }

    Ogre::Archive* m_Folder;
    Ogre::ArchiveFactory& m_Folders;
};

} // namespace

Ogre::Archive* GatedArchiveFactory::createInstance(const Ogre::String& name, bool)
{
    return new GatedArchive(m_Folders.createInstance(name, true), m_Folders);
}

void GatedArchiveFactory::destroyInstance(Ogre::Archive* archive)
{
    delete archive;
}

} // namespace ns_zarn

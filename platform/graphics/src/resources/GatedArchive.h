// OGRE's resource folders, read only as the game's file gate allows.
#pragma once

#include <OGRE/OgreArchiveFactory.h>
#include <OGRE/OgreFileSystem.h>

namespace ns_zarn {

// Makes the archives of OGRE's resource folders (the players' "./Model" and
// "./Model/GLSL", the editor's pictures): folders OGRE lists and reads as its own
// "FileSystem" archives do, except that a file is listed, found and opened only when
// the game's file gate lets it be read (FileGate::Game(): a regular file inside the
// game's folders, once ".." and links are followed; in the editor any regular file)
// and holds no more than the bound of its kind (ResourceFileBounds.h), nor a picture
// of more pixels than a picture may have (PictureLimit.h). A file refused is logged
// once. OGRE's archive manager keeps its factories by type and adds no second one of
// a type: this one has a type of its own, TYPE, which resource folders are added as;
// it must outlive OGRE's root, which destroys the archives through it.
class GatedArchiveFactory : public Ogre::ArchiveFactory {
public:
    static const Ogre::String TYPE;

    const Ogre::String& getType() const override { return TYPE; }
    using Ogre::ArchiveFactory::createInstance;
    Ogre::Archive* createInstance(const Ogre::String& name, bool readOnly) override;
    void destroyInstance(Ogre::Archive* archive) override;

private:
    // OGRE's own folder archives, which the gated ones list through.
    Ogre::FileSystemArchiveFactory m_Folders;
};

} // namespace ns_zarn

// SampleMeshGenerator <folder>: writes the sample meshes and skeleton into the folder.
#include "SampleMeshes.h"

#include <OGRE/OgreDefaultHardwareBufferManager.h>
#include <OGRE/OgreLogManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreRoot.h>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    // Exactly one argument, the folder, is accepted. A wrong count exits with 2, apart from the 1
    // of a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: SampleMeshGenerator <output folder>\n");
        return 2;
    }
    // The serialisers need OGRE's managers but no render system.
    Ogre::LogManager log;
    // The arguments make this the default log, with no debugger output and no log file written.
    log.createLog("SampleMeshGenerator.log", true, false, true);
    bool written = false;
    {
        // The inner block destroys the buffer manager and then the Root before the log manager,
        // which was created earlier and so outlives them.
        Ogre::Root root("", "", "");
        Ogre::DefaultHardwareBufferManager buffers;
        Ogre::MaterialManager::getSingleton().initialise();
        written = ns_zarn::samples::WriteSampleMeshes(argv[1]);
    }
    // The result is checked only after the block has shut OGRE down.
    if (!written) {
        std::fprintf(stderr, "SampleMeshGenerator: cannot write the meshes into %s\n", argv[1]);
        return 1;
    }
    std::printf("%s/{%s, %s, %s, %s}\n", argv[1], ns_zarn::samples::BOX_FILE, ns_zarn::samples::GROUND_FILE,
                ns_zarn::samples::CHARACTER_FILE, ns_zarn::samples::SKELETON_FILE);
    return 0;
}

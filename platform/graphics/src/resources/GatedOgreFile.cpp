// Files OGRE reads by path, opened only as the game's file gate allows and within the bound of their kind.
#include "GatedOgreFile.h"

#include "FileGate.h"
#include "PictureHeader.h"
#include "ResourceFileBounds.h"

#include <cstdint>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn {

Ogre::DataStreamPtr OpenGatedFile(const std::string& path, const std::string& streamName, const FileSizeBound& bound,
                                  std::string& why)
{
    FILE_ACCESS verdict = FILE_ACCESS::ALLOWED;
    struct stat status {};
    const int descriptor = FileGate::Game().OpenForReading(path, verdict, &status);
    if (descriptor < 0) {
        why = FileGate::Describe(verdict);
        return Ogre::DataStreamPtr();
    }
    why = FileSizeRefusal(static_cast<uint64_t>(status.st_size), bound);
    // Any file may be named as a texture, and the codecs tell pictures by their content.
    if (why.empty())
        why = PicturePixelRefusal(BytesOfFile(descriptor));
    FILE* file = why.empty() ? ::fdopen(descriptor, "rb") : nullptr;
    if (file == nullptr) {
        ::close(descriptor);
        if (why.empty())
            why = FileGate::Describe(FILE_ACCESS::UNREADABLE);
        return Ogre::DataStreamPtr();
    }
    return Ogre::DataStreamPtr(new Ogre::FileHandleDataStream(streamName, file, Ogre::DataStream::READ));
}

} // namespace ns_zarn

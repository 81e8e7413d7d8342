// Music and sounds as resources.
#include "audioconvertor.h"

#include "AudioFileBounds.h"

namespace ns_zarn {

bool AudioConvertor::Convert(std::string sourcePath, ConvertParam&, const std::string&)
{
    const std::string extension = GetExtension(sourcePath);
    if (extension != "mp3" && extension != "wav")
        return false;
    // The game plays a file as music or as a sound: what is past even music's bound
    // plays as neither.
    return copyIntoResource(sourcePath, MUSIC_FILE_BOUND, extension, sourcePath);
}

} // namespace ns_zarn

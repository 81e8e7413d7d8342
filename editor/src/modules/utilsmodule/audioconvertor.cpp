// Music and sounds as resources.
#include "audioconvertor.h"

namespace ns_zarn {

bool AudioConvertor::Convert(std::string sourcePath, ConvertParam&, const std::string&)
{
    const std::string extension = GetExtension(sourcePath);
    if (extension != "mp3" && extension != "wav")
        return false;
    return copyIntoResource(sourcePath, extension, sourcePath);
}

} // namespace ns_zarn

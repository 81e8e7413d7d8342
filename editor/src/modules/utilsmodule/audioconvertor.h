// The import of music and sound files.
#pragma once

#include "resourcefileconvertor.h"

namespace ns_zarn {

// An "mp3" or "wav" file becomes a resource of that type named by its source path; one
// larger than the game's audio takes as music (MUSIC_FILE_BOUND) is refused.
class AudioConvertor : public ResourceFileConvertor {
public:
    using ResourceFileConvertor::ResourceFileConvertor;

    // The parameters and the prefix are not used.
    bool Convert(std::string sourcePath, ConvertParam& param, const std::string& prefix) override;
};

} // namespace ns_zarn

// Finding the first header of a WAV or MPEG audio file, past the ID3v2 tags that may lead an MP3.
#include "MusicFileStart.h"

#include <cstring>

namespace ns_zarn {

namespace {

constexpr size_t RIFF_HEADER_SIZE = 12; // "RIFF", size, "WAVE"
constexpr size_t ID3_HEADER_SIZE = 10;
constexpr size_t FRAME_HEADER_SIZE = 4;
// More tags in a row than any tagger writes: a file of nothing but tags has no music.
constexpr unsigned MOST_LEADING_TAGS = 16;

bool IsMpegAudioFrameHeader(const unsigned char* header)
{
    if (header[0] != 0xFF || (header[1] & 0xE0) != 0xE0)
        return false;
    const unsigned version = (header[1] >> 3) & 3; // 1 is reserved
    const unsigned layer = (header[1] >> 1) & 3;   // 1 is layer III, 2 layer II, 3 layer I
    const unsigned bitrate = header[2] >> 4;       // 0 is free format, 15 forbidden
    const unsigned sampleRate = (header[2] >> 2) & 3;
    return version != 1 && (layer == 1 || layer == 2) && bitrate != 0 && bitrate != 15 && sampleRate != 3;
}

// The size of the ID3v2 tag whose header this is, footer included; 0 when it is none.
uint64_t Id3TagSize(const unsigned char* header)
{
    if (std::memcmp(header, "ID3", 3) != 0 || header[3] == 0xFF || header[4] == 0xFF)
        return 0;
    uint64_t size = 0;
    for (size_t at = 6; at < ID3_HEADER_SIZE; ++at) {
        if (header[at] & 0x80)
            return 0;
        size = size << 7 | header[at];
    }
    const bool footer = (header[5] & 0x10) != 0;
    return ID3_HEADER_SIZE + size + (footer ? ID3_HEADER_SIZE : 0);
}

} // namespace

MusicStart FindMusicStart(const GameAudioFile& file)
{
    unsigned char riff[RIFF_HEADER_SIZE] = {};
    if (file.ReadAt(0, riff, sizeof riff) == sizeof riff && std::memcmp(riff, "RIFF", 4) == 0 &&
        std::memcmp(riff + 8, "WAVE", 4) == 0)
        return {MUSIC_FORMAT::WAV, 0};
    uint64_t offset = 0;
    for (unsigned tags = 0; tags <= MOST_LEADING_TAGS; ++tags) {
        unsigned char header[ID3_HEADER_SIZE] = {};
        const size_t read = file.ReadAt(offset, header, sizeof header);
        if (read >= FRAME_HEADER_SIZE && IsMpegAudioFrameHeader(header))
            return {MUSIC_FORMAT::MPEG_AUDIO, offset};
        const uint64_t tag = read == sizeof header ? Id3TagSize(header) : 0;
        if (tag == 0)
            break;
        offset += tag;
    }
    return {};
}

} // namespace ns_zarn

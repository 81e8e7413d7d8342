// The size in pixels a picture file's header gives, for each format OGRE's image codecs decode.
#include "PictureHeader.h"

#include "PictureLimit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <unistd.h>

namespace ns_zarn {

namespace {

// The bytes of a file read through a buffer, for the headers that are walked (JPEG's
// segments, PNM's and HDR's lines), so that a walk of many small steps reads the file
// in blocks.
class Cursor {
public:
    Cursor(const PictureBytes& bytes, uint64_t at) : m_Bytes(bytes), m_At(at) {}

    bool Byte(uint8_t& value)
    {
        if (m_At < m_Start || m_At >= m_Start + m_Size) {
            m_Start = m_At;
            m_Size = m_Bytes(m_Start, m_Buffer, sizeof m_Buffer);
            if (m_Size == 0)
                return false;
        }
        value = m_Buffer[m_At++ - m_Start];
        return true;
    }
    bool Bytes(uint8_t* into, size_t count)
    {
        for (size_t index = 0; index < count; ++index)
            if (!Byte(into[index]))
                return false;
        return true;
    }
    void Skip(uint64_t count) { m_At += count; }

private:
    const PictureBytes& m_Bytes;
    uint8_t m_Buffer[4096];
    uint64_t m_Start = 0;
    size_t m_Size = 0;
    uint64_t m_At;
};

uint64_t BigEndian(const uint8_t* bytes, size_t count)
{
    uint64_t value = 0;
    for (size_t index = 0; index < count; ++index)
        value = value << 8 | bytes[index];
    return value;
}

uint64_t LittleEndian(const uint8_t* bytes, size_t count)
{
    uint64_t value = 0;
    for (size_t index = count; index > 0; --index)
        value = value << 8 | bytes[index - 1];
    return value;
}

// A signed 32-bit side (BMP keeps a picture stored top row first as a negative height).
uint64_t SignedSide(const uint8_t* bytes)
{
    const auto side = static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(bytes, 4)));
    return side < 0 ? uint64_t(-int64_t(side)) : uint64_t(side);
}

// The first bytes of the file, where each format has its mark and most their size.
struct Head {
    uint8_t bytes[128] = {};
    size_t size = 0;

    bool Holds(size_t count) const { return size >= count; }
    bool Starts(const void* mark, size_t count, size_t at = 0) const
    {
        return Holds(at + count) && std::memcmp(bytes + at, mark, count) == 0;
    }
};

bool Png(const Head& head, const PictureBytes& bytes, PictureSize& size)
{
    if (!head.Starts("\x89PNG\r\n\x1A\n", 8))
        return false;
    // The header is the first chunk, after the "CgBI" chunks of pictures made for phones.
    Cursor chunks(bytes, 8);
    uint8_t chunk[8];
    while (chunks.Bytes(chunk, 8)) {
        if (std::memcmp(chunk + 4, "IHDR", 4) == 0) {
            uint8_t sides[8];
            if (!chunks.Bytes(sides, 8))
                return false;
            size = {BigEndian(sides, 4), BigEndian(sides + 4, 4), 1};
            return true;
        }
        if (std::memcmp(chunk + 4, "CgBI", 4) != 0)
            return false;
        chunks.Skip(BigEndian(chunk, 4) + 4);
    }
    return false;
}

bool IsStartOfFrame(uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The segments before the frame's header are stepped over by their lengths; bytes
// between segments and fill bytes before a marker are passed as the codec passes them.
bool Jpeg(const Head& head, const PictureBytes& bytes, PictureSize& size)
{
    if (!head.Starts("\xFF\xD8", 2))
        return false;
    Cursor segments(bytes, 2);
    for (;;) {
        uint8_t marker = 0;
        do {
            if (!segments.Byte(marker))
                return false;
        } while (marker != 0xFF);
        do {
            if (!segments.Byte(marker))
                return false;
        } while (marker == 0xFF);
        if (marker == 0xD9)
            return false;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        uint8_t segment[7];
        if (!segments.Bytes(segment, IsStartOfFrame(marker) ? 7 : 2))
            return false;
        if (IsStartOfFrame(marker)) {
            size = {BigEndian(segment + 5, 2), BigEndian(segment + 3, 2), 1};
            return true;
        }
        const uint64_t length = BigEndian(segment, 2);
        if (length < 2)
            return false;
        segments.Skip(length - 2);
    }
}

bool Bmp(const Head& head, PictureSize& size)
{
    if (!head.Starts("BM", 2) || !head.Holds(26))
        return false;
    const uint64_t infoSize = LittleEndian(head.bytes + 14, 4);
    if (infoSize == 12) {
        size = {LittleEndian(head.bytes + 18, 2), LittleEndian(head.bytes + 20, 2), 1};
        return true;
    }
    if (infoSize != 40 && infoSize != 56 && infoSize != 108 && infoSize != 124)
        return false;
    size = {SignedSide(head.bytes + 18), SignedSide(head.bytes + 22), 1};
    return true;
}

// The logical screen, which the codec allocates whatever the frames hold.
bool Gif(const Head& head, PictureSize& size)
{
    if (!(head.Starts("GIF87a", 6) || head.Starts("GIF89a", 6)) || !head.Holds(10))
        return false;
    size = {LittleEndian(head.bytes + 6, 2), LittleEndian(head.bytes + 8, 2), 1};
    return true;
}

bool Psd(const Head& head, PictureSize& size)
{
    if (!head.Starts("8BPS\0\1", 6) || !head.Holds(22))
        return false;
    size = {BigEndian(head.bytes + 18, 4), BigEndian(head.bytes + 14, 4), 1};
    return true;
}

bool Pic(const Head& head, PictureSize& size)
{
    if (!head.Starts("\x53\x80\xF6\x34", 4) || !head.Starts("PICT", 4, 88) || !head.Holds(96))
        return false;
    size = {BigEndian(head.bytes + 92, 2), BigEndian(head.bytes + 94, 2), 1};
    return true;
}

bool PnmSpace(uint8_t byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// A number of PNM's text header after white space and comments; the byte after it is
// left in next. Saturated far past any side a picture may have.
bool PnmNumber(Cursor& text, uint8_t& next, uint64_t& number)
{
    for (;;) {
        while (PnmSpace(next))
            if (!text.Byte(next))
                return false;
        if (next != '#')
            break;
        while (next != '\n' && next != '\r')
            if (!text.Byte(next))
                return false;
    }
    if (next < '0' || next > '9')
        return false;
    number = 0;
    while (next >= '0' && next <= '9') {
        number = std::min<uint64_t>(number * 10 + (next - '0'), uint64_t(1) << 40);
        if (!text.Byte(next))
            break;
    }
    return true;
}

bool Pnm(const Head& head, const PictureBytes& bytes, PictureSize& size)
{
    if (!head.Starts("P5", 2) && !head.Starts("P6", 2))
        return false;
    Cursor text(bytes, 2);
    uint8_t next = 0;
    PictureSize read;
    if (!text.Byte(next) || !PnmNumber(text, next, read.width) || !PnmNumber(text, next, read.height))
        return false;
    size = read;
    return true;
}

// A line of the HDR header as the codec keeps it (its first 1023 bytes).
bool HdrLine(Cursor& text, std::string& line)
{
    line.clear();
    uint8_t byte = 0;
    bool any = false;
    while (text.Byte(byte)) {
        any = true;
        if (byte == '\n')
            return true;
        if (line.size() < 1023)
            line += char(byte);
    }
    return any;
}

// "#?RADIANCE", lines up to an empty one, then "-Y <height> +X <width>".
bool Hdr(const Head& head, const PictureBytes& bytes, PictureSize& size)
{
    if (!head.Starts("#?RADIANCE\n", 11) && !head.Starts("#?RGBE\n", 7))
        return false;
    Cursor text(bytes, 0);
    std::string line;
    HdrLine(text, line);
    do {
        if (!HdrLine(text, line))
            return false;
    } while (!line.empty());
    if (!HdrLine(text, line) || line.compare(0, 3, "-Y ") != 0)
        return false;
    char* rest = nullptr;
    const long height = std::strtol(line.c_str() + 3, &rest, 10);
    while (*rest == ' ')
        ++rest;
    if (std::strncmp(rest, "+X ", 3) != 0)
        return false;
    const long width = std::strtol(rest + 3, nullptr, 10);
    if (height <= 0 || width <= 0)
        return false;
    size = {uint64_t(width), uint64_t(height), 1};
    return true;
}

// TGA has no mark: the codec takes a file whose first fields are those of a picture.
bool Tga(const Head& head, PictureSize& size)
{
    if (!head.Holds(18))
        return false;
    const uint8_t* field = head.bytes;
    const uint8_t colourMap = field[1], type = field[2], bits = field[16];
    const auto oneOf = [](uint8_t value, std::initializer_list<uint8_t> values) {
        return std::find(values.begin(), values.end(), value) != values.end();
    };
    if (colourMap > 1 ||
        (colourMap == 1 && (!oneOf(type, {1, 9}) || !oneOf(field[7], {8, 15, 16, 24, 32}) || !oneOf(bits, {8, 16}))))
        return false;
    if ((colourMap == 0 && !oneOf(type, {2, 3, 10, 11})) || !oneOf(bits, {8, 15, 16, 24, 32}))
        return false;
    size = {LittleEndian(field + 12, 2), LittleEndian(field + 14, 2), 1};
    return size.width > 0 && size.height > 0;
}

bool Dds(const Head& head, PictureSize& size)
{
    if (!head.Starts("DDS ", 4) || !head.Holds(116))
        return false;
    // A volume counts its layers, a cube map its six faces: the codec makes room for all.
    const uint64_t caps2 = LittleEndian(head.bytes + 112, 4);
    const uint64_t layers = (caps2 & 0x200000) != 0 ? std::max<uint64_t>(LittleEndian(head.bytes + 24, 4), 1)
                            : (caps2 & 0x200) != 0  ? 6
                                                    : 1;
    size = {LittleEndian(head.bytes + 16, 4), LittleEndian(head.bytes + 12, 4), layers};
    return true;
}

bool Ktx(const Head& head, PictureSize& size)
{
    if (!head.Starts("\xABKTX 11\xBB\r\n\x1A\n", 12) || !head.Holds(56))
        return false;
    const bool little = LittleEndian(head.bytes + 12, 4) == 0x04030201;
    const auto field = [&head, little](size_t at) {
        return little ? LittleEndian(head.bytes + at, 4) : BigEndian(head.bytes + at, 4);
    };
    // Depth, array elements and faces each multiply the pixels the codec makes room for.
    size = {field(36), field(40),
            std::max<uint64_t>(field(44), 1) * std::max<uint64_t>(field(48), 1) * std::max<uint64_t>(field(52), 1)};
    return true;
}

// The picture's own size, after the size padded to whole blocks.
bool Pkm(const Head& head, PictureSize& size)
{
    if (!head.Starts("PKM ", 4) || !head.Holds(16))
        return false;
    size = {BigEndian(head.bytes + 12, 2), BigEndian(head.bytes + 14, 2), 1};
    return true;
}

bool Astc(const Head& head, PictureSize& size)
{
    if (!head.Starts("\x13\xAB\xA1\x5C", 4) || !head.Holds(16))
        return false;
    size = {LittleEndian(head.bytes + 7, 3), LittleEndian(head.bytes + 10, 3),
            std::max<uint64_t>(LittleEndian(head.bytes + 13, 3), 1)};
    return true;
}

// Whether the picture has more pixels than the limit, without overflowing.
bool PixelsPast(const PictureSize& size, uint64_t limit)
{
    uint64_t pixels = size.width;
    for (const uint64_t factor : {size.height, size.depth}) {
        if (factor != 0 && pixels > limit / factor)
            return true;
        pixels *= factor;
    }
    return pixels > limit;
}

} // namespace

std::string PictureSizeText(const PictureSize& size)
{
    std::string text = std::to_string(size.width) + " x " + std::to_string(size.height);
    return size.depth > 1 ? text + " x " + std::to_string(size.depth) : text;
}

PictureBytes BytesOfFile(int descriptor)
{
    return [descriptor](uint64_t offset, uint8_t* buffer, size_t count) {
        const ssize_t read = ::pread(descriptor, buffer, count, off_t(offset));
        return read > 0 ? size_t(read) : size_t(0);
    };
}

PictureBytes BytesInMemory(const uint8_t* data, size_t size)
{
    return [data, size](uint64_t offset, uint8_t* buffer, size_t count) {
        if (offset >= size)
            return size_t(0);
        const size_t read = std::min<uint64_t>(count, size - offset);
        std::memcpy(buffer, data + offset, read);
        return read;
    };
}

bool ReadPictureSize(const PictureBytes& bytes, PictureSize& size)
{
    Head head;
    head.size = bytes(0, head.bytes, sizeof head.bytes);
    return Png(head, bytes, size) || Jpeg(head, bytes, size) || Bmp(head, size) || Gif(head, size) || Psd(head, size) ||
           Pic(head, size) || Pnm(head, bytes, size) || Hdr(head, bytes, size) || Dds(head, size) || Ktx(head, size) ||
           Pkm(head, size) || Astc(head, size) || Tga(head, size);
}

std::string PicturePixelRefusal(const PictureBytes& bytes)
{
    PictureSize size;
    if (!ReadPictureSize(bytes, size) || !PixelsPast(size, PICTURE_PIXEL_LIMIT))
        return std::string();
    return "it is " + PictureSizeText(size) + " pixels, more than the " + std::to_string(PICTURE_SIDE_LIMIT) + " x " +
           std::to_string(PICTURE_SIDE_LIMIT) + " a picture may have";
}

} // namespace ns_zarn

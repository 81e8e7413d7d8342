// Whether an OGRE mesh or skeleton file is whole, told from its chunk lengths.
#include "OgreFileChunks.h"

#include "OgreChunkReader.h"
#include "OgreMeshCheck.h"
#include "OgreSkeletonCheck.h"

namespace ns_zarn {

namespace {
constexpr uint16_t BONE_CHUNK_ID = 0x2000;

bool BigEndian(const std::vector<uint8_t>& bytes)
{
    // Only the first byte is compared, since ChunksFillFile has already matched the whole header
    // id; this tells big from little endian.
    return bytes[0] == (OGRE_FILE_HEADER_ID >> 8);
}
} // namespace

bool ChunksFillFile(const std::vector<uint8_t>& bytes, OgreFileKind kind)
{
    if (bytes.size() < 2)
        return false;
    // The header id tells the byte order: numbers are read as the file writes them.
    const bool littleEndian = bytes[0] == (OGRE_FILE_HEADER_ID & 0xFF) && bytes[1] == (OGRE_FILE_HEADER_ID >> 8);
    const bool bigEndian = bytes[0] == (OGRE_FILE_HEADER_ID >> 8) && bytes[1] == (OGRE_FILE_HEADER_ID & 0xFF);
    if (!littleEndian && !bigEndian)
        return false;
    const OgreChunkReader reader(bytes, bigEndian);
    // Chunks begin after the version line; with no line end AfterLine gives one past the size, so
    // the loop is skipped and the final check fails.
    size_t at = reader.AfterLine(2);
    while (at < bytes.size()) {
        if (bytes.size() - at < OGRE_CHUNK_HEADER_SIZE)
            return false;
        const uint32_t id = reader.Number(at, 2);
        uint64_t length = reader.Number(at + 2, 4);
        // A length below six would not move past its own header, and a zero length would loop
        // forever.
        if (length < OGRE_CHUNK_HEADER_SIZE)
            return false;
        if (kind == OgreFileKind::SKELETON && id == BONE_CHUNK_ID)
            length += reader.AfterLine(at + OGRE_CHUNK_HEADER_SIZE) - (at + OGRE_CHUNK_HEADER_SIZE);
        if (length > bytes.size() - at)
            return false;
        at += length;
    }
    return at == bytes.size();
}

std::string OgreFileRefusal(const std::vector<uint8_t>& bytes, OgreFileKind kind)
{
    const OgreChunkReader reader(bytes, BigEndian(bytes));
    const size_t start = reader.AfterLine(2);
    return kind == OgreFileKind::SKELETON ? SkeletonFileRefusal(reader, start) : MeshFileRefusal(reader, start);
}

} // namespace ns_zarn

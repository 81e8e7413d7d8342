// Walking the records of a binary FBX file, and the properties of each.
#include "FbxBinaryRecords.h"

#include "FbxNodeTree.h"

namespace ns_zarn {

namespace {

// The first record starts after this header; the version is a 4-byte little-endian number at
// offset 23.
constexpr size_t BINARY_HEADER_BYTES = 27;
constexpr size_t BINARY_VERSION_AT = 23;
// From this version on, the numbers that open a binary record are 64 bits wide.
constexpr uint32_t BINARY_WIDE_VERSION = 7500;

// Builds the value from the last byte down, so the first byte is least significant: bytes 4C 1D
// give 0x1D4C, that is 7500.
uint64_t ReadLittleEndian(const uint8_t* at, size_t bytes)
{
    uint64_t value = 0;
    for (size_t i = bytes; i-- > 0;)
        value = (value << 8) | at[i];
    return value;
}

// The bytes of a property of a single value, by its type code; 0 for none of them.
size_t ValueBytes(uint8_t type)
{
    switch (type) {
    case 'C':
        return 1;
    case 'Y':
        return 2;
    case 'I':
    case 'F':
        return 4;
    case 'D':
    case 'L':
        return 8;
    default:
        return 0;
    }
}

bool IsArray(uint8_t type)
{
    return type == 'f' || type == 'd' || type == 'l' || type == 'i' || type == 'b' || type == 'c';
}

class RecordWalk {
public:
    // The number width is fixed once from the header's version; WalkFbxBinaryRecords makes sure
    // the header is there first.
    RecordWalk(const uint8_t* data, size_t size, const std::function<void(const FbxBinaryRecord&)>& visit)
        : m_Data(data), m_Size(size),
          m_NumberBytes(ReadLittleEndian(data + BINARY_VERSION_AT, 4) >= BINARY_WIDE_VERSION ? 8 : 4), m_Visit(visit)
    {
    }

    bool Walk(std::string& error) { return WalkList(BINARY_HEADER_BYTES, m_Size, 0, std::string(), error); }

private:
    bool WalkList(size_t at, size_t end, size_t depth, const std::string& parent, std::string& error)
    {
        if (depth > MAX_FBX_SCOPE_DEPTH) {
            error = "its scopes nest too deeply";
            return false;
        }
        // Three numbers and the name's length byte: 13 bytes before version 7500, 25 from it on.
        const size_t head = 3 * m_NumberBytes + 1;
        while (end - at >= head) {
            const uint64_t recordEnd = ReadLittleEndian(m_Data + at, m_NumberBytes);
            // A zero end offset marks the empty record that closes a list.
            if (recordEnd == 0)
                return true;
            const uint64_t propertyBytes = ReadLittleEndian(m_Data + at + 2 * m_NumberBytes, m_NumberBytes);
            const size_t nameAt = at + head;
            const size_t nameLength = m_Data[at + head - 1];
            // A record that does not fit ends the walk as a success; requiring its end beyond its
            // start also makes each step move forward.
            if (recordEnd <= at || recordEnd > end || nameLength > recordEnd - nameAt ||
                propertyBytes > recordEnd - nameAt - nameLength)
                return true;
            const std::string name(reinterpret_cast<const char*>(m_Data + nameAt), nameLength);
            const size_t propertiesAt = nameAt + nameLength;
            const size_t nestedAt = propertiesAt + propertyBytes;
            // The record holds references to name and parent, which live only during this call; a
            // visitor that keeps them must copy them.
            m_Visit(FbxBinaryRecord{parent, name, depth, FbxPropertyReader(m_Data + propertiesAt, m_Data + nestedAt)});
            // Nested records fill the bytes between the properties and the record's end; a depth
            // failure below stops the whole walk.
            if (nestedAt < recordEnd && !WalkList(nestedAt, recordEnd, depth + 1, name, error))
                return false;
            at = recordEnd;
        }
        return true;
    }

    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_NumberBytes;
    // The visitor outlives the walk, a temporary made and used within WalkFbxBinaryRecords.
    const std::function<void(const FbxBinaryRecord&)>& m_Visit;
};

} // namespace

bool FbxPropertyReader::SkipText()
{
    // A text is its type byte, a 4-byte length and the bytes: an 'S' of length 3 takes 8 bytes.
    if (m_End - m_At < 5 || (*m_At != 'S' && *m_At != 'R'))
        return false;
    const uint64_t length = ReadLittleEndian(m_At + 1, 4);
    if (length > static_cast<uint64_t>(m_End - m_At - 5))
        return false;
    m_At += 5 + length;
    return true;
}

bool FbxPropertyReader::ReadId(uint64_t& id)
{
    if (m_End - m_At < 9 || *m_At != 'L')
        return false;
    id = ReadLittleEndian(m_At + 1, 8);
    m_At += 9;
    return true;
}

bool FbxPropertyReader::Skip(uint64_t& arrayLength)
{
    if (m_At == m_End)
        return false;
    const uint8_t type = *m_At;
    arrayLength = 0;
    if (type == 'S' || type == 'R')
        return SkipText();
    if (IsArray(type)) {
        // Its length, its encoding (deflated or not) and the bytes it takes here.
        if (m_End - m_At < 13)
            return false;
        // Skipped by its stored byte count rather than count times width, since a deflated array
        // is shorter: 3 floats stored raw take 13 + 12 = 25 bytes.
        const uint64_t stored = ReadLittleEndian(m_At + 9, 4);
        if (stored > static_cast<uint64_t>(m_End - m_At - 13))
            return false;
        arrayLength = ReadLittleEndian(m_At + 1, 4);
        m_At += 13 + stored;
        return true;
    }
    const size_t bytes = ValueBytes(type);
    // An unknown type code has no known size, so reading stops rather than guessing.
    if (bytes == 0 || static_cast<size_t>(m_End - m_At) < 1 + bytes)
        return false;
    m_At += 1 + bytes;
    return true;
}

bool WalkFbxBinaryRecords(const uint8_t* data, size_t size, const std::function<void(const FbxBinaryRecord&)>& visit,
                          std::string& error)
{
    // Too short to hold a header: nothing is walked and no error is set.
    if (size < BINARY_HEADER_BYTES)
        return true;
    return RecordWalk(data, size, visit).Walk(error);
}

} // namespace ns_zarn

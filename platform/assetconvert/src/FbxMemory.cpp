// The memory an FBX file's import takes, from its size or its arrays' lengths.
#include "FbxMemory.h"

#include "FbxBinaryRecords.h"
#include "FbxFormat.h"

#include <string>

namespace ns_zarn {

namespace {

constexpr uint64_t TEXT_BYTE_SHARE = 20;
constexpr uint64_t BINARY_ELEMENT_BYTES = 80;
constexpr uint64_t IMPORTER_BYTES = uint64_t{32} << 20;

// The elements of every array of the binary file's records.
uint64_t ArrayElements(const uint8_t* data, size_t size)
{
    uint64_t total = 0;
    std::string ignored;
    WalkFbxBinaryRecords(
        data, size,
        [&total](const FbxBinaryRecord& record) {
            FbxPropertyReader properties = record.properties;
            for (uint64_t length = 0; properties.Skip(length);)
                total += length;
        },
        ignored);
    return total;
}

} // namespace

uint64_t FbxImportMemory(const uint8_t* data, size_t size)
{
    if (IsBinaryFbx(data, size))
        return IMPORTER_BYTES + BINARY_ELEMENT_BYTES * ArrayElements(data, size);
    return IMPORTER_BYTES + TEXT_BYTE_SHARE * size;
}

} // namespace ns_zarn

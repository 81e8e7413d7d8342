// The records of a binary FBX file walked in order, for the checks made before assimp reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace ns_zarn {

// The properties of one binary record, read in turn; every read stays inside them.
class FbxPropertyReader {
public:
    FbxPropertyReader(const uint8_t* at, const uint8_t* end) : m_At(at), m_End(end) {}

    // Steps over a text or raw bytes ('S', 'R'); false when the next is none.
    bool SkipText();
    // Reads a 64-bit id ('L'); false when the next is none.
    bool ReadId(uint64_t& id);
    // Steps over the next property of any type, giving an array's length (0 for a
    // property of one value); false when there is none left or it does not fit.
    bool Skip(uint64_t& arrayLength);

private:
    const uint8_t* m_At;
    const uint8_t* m_End;
};

// One record: its name, its parent's name (empty at the top), its depth (0 at the top)
// and its properties.
struct FbxBinaryRecord {
    const std::string& parent;
    const std::string& name;
    size_t depth;
    FbxPropertyReader properties;
};

// Calls visit for every record of the binary file, each before those nested in it. Each
// opens with its end offset, its property count, the bytes of its properties and its
// name (the numbers 64 bits wide from version 7500 on); records nested in it follow its
// properties, and a record of zeros ends a list. A record that does not fit ends the
// walk (assimp refuses the file then). False with the reason in error when the records
// nest deeper than MAX_FBX_SCOPE_DEPTH; true for a file too short for a binary header.
bool WalkFbxBinaryRecords(const uint8_t* data, size_t size, const std::function<void(const FbxBinaryRecord&)>& visit,
                          std::string& error);

} // namespace ns_zarn

// VeltaneStringHashMap: the engine-wide table of interned, reference-counted texts.
#pragma once

#include "HandleTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include "FlatHashSet.h"

namespace ns_zarn {

// The engine-wide table of interned, reference-counted texts. String values hold
// an id into it; equal texts share one id. Id 0 is the empty string.
class VeltaneStringHashMap {
public:
    struct STRING_ENTRY {
        int32_t refCount;
        std::string text;
    };

    static constexpr unsigned int CAPACITY = 64u * 64u * 64u;

    VeltaneStringHashMap();
    ~VeltaneStringHashMap();
    VeltaneStringHashMap(const VeltaneStringHashMap&) = delete;
    VeltaneStringHashMap& operator=(const VeltaneStringHashMap&) = delete;

    // The id of text, taking one reference. When every id is in use the text
    // cannot be interned: the empty string's id 0 is returned (referenced).
    unsigned int AddString(const std::string& text);
    void RemoveString(unsigned int id);
    unsigned int ReplaceString(unsigned int oldId, const std::string& text);
    // The entry of a live id; an id that is not live gives a shared empty entry.
    STRING_ENTRY& GetString(unsigned int id);
    bool IsStringExisted(unsigned int id) const;
    void AddReference(unsigned int id);
    void ReleaseReference(unsigned int id);
    void Clear();

private:
    STRING_ENTRY* Find(unsigned int id) const;
    void Remove(unsigned int id, STRING_ENTRY* entry);

    struct INDEXED {
        unsigned int id;
        STRING_ENTRY* entry;
    };

    HandleTable<STRING_ENTRY> m_IdTable{64, 3};
    std::unordered_map<std::string_view, INDEXED> m_TextIndex; // keys view the entries' texts
    FlatHashSet<unsigned int> m_Ids;
};

} // namespace ns_zarn

// VeltaneStringHashMap: interning texts and counting their references.
#include "VeltaneStringHashMap.h"

namespace ns_zarn {

VeltaneStringHashMap::VeltaneStringHashMap()
{
    // The empty string is interned first, when the table is built.
    AddString(std::string());
}

VeltaneStringHashMap::~VeltaneStringHashMap()
{
    Clear();
}

VeltaneStringHashMap::STRING_ENTRY* VeltaneStringHashMap::Find(unsigned int id) const
{
    // Ids beyond the capacity are refused before the table lookup.
    if (id >= CAPACITY)
        return nullptr;
    return m_IdTable.Get(id);
}

unsigned int VeltaneStringHashMap::AddString(const std::string& text)
{
    // A text that is already known gets one more reference and keeps its id.
    auto found = m_TextIndex.find(std::string_view(text));
    if (found != m_TextIndex.end()) {
        ++found->second.entry->refCount;
        return found->second.id;
    }
    auto* entry = new STRING_ENTRY{1, text};
    const unsigned int id = m_IdTable.Add(entry);
    if (id == HandleTable<STRING_ENTRY>::INVALID_ID) {
        // Every id is taken: hand out the empty string rather than an id that
        // names no entry.
        delete entry;
        AddReference(0);
        return 0;
    }
    m_Ids.insert(id);
    // The index key is a view into the entry's own text, not into the argument, so it stays valid
    // for as long as the entry lives.
    m_TextIndex.emplace(std::string_view(entry->text), INDEXED{id, entry});
    return id;
}

void VeltaneStringHashMap::RemoveString(unsigned int id)
{
    if (STRING_ENTRY* entry = Find(id))
        Remove(id, entry);
}

void VeltaneStringHashMap::Remove(unsigned int id, STRING_ENTRY* entry)
{
    m_IdTable.Remove(id);
    m_Ids.erase(id);
    // The index entry is erased before the entry is deleted, because its key points into the
    // entry's text.
    m_TextIndex.erase(std::string_view(entry->text));
    delete entry;
}

unsigned int VeltaneStringHashMap::ReplaceString(unsigned int oldId, const std::string& text)
{
    STRING_ENTRY* entry = Find(oldId);
    if (!entry)
        return oldId;
    // The same text for an id that others hold as well: releasing and adding
    // again would leave everything as it is.
    if (entry->refCount > 1 && entry->text == text)
        return oldId;
    // The caller's reference on the old text is dropped, removing the entry if it was the last
    // one, and the new text may come back under a different id.
    if (entry->refCount-- == 1)
        Remove(oldId, entry);
    return AddString(text);
}

VeltaneStringHashMap::STRING_ENTRY& VeltaneStringHashMap::GetString(unsigned int id)
{
    if (STRING_ENTRY* entry = Find(id))
        return *entry;
    // An unknown id gets a shared placeholder that is reset to an empty text with a count of 0 on
    // each call.
    static STRING_ENTRY missing{0, std::string()};
    missing = STRING_ENTRY{0, std::string()};
    return missing;
}

bool VeltaneStringHashMap::IsStringExisted(unsigned int id) const
{
    return Find(id) != nullptr;
}

void VeltaneStringHashMap::AddReference(unsigned int id)
{
    if (STRING_ENTRY* entry = Find(id))
        ++entry->refCount;
}

void VeltaneStringHashMap::ReleaseReference(unsigned int id)
{
    STRING_ENTRY* entry = Find(id);
    // The count is decremented after the comparison, so the entry is removed when its count was 1.
    if (entry && entry->refCount-- == 1)
        Remove(id, entry);
}

void VeltaneStringHashMap::Clear()
{
    // Every entry is deleted through the recorded ids before the tables are emptied.
    for (unsigned int id : m_Ids)
        delete Find(id);
    m_Ids.clear();
    m_IdTable.Clear();
    m_TextIndex.clear();
}

} // namespace ns_zarn

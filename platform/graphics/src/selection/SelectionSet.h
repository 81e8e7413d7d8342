// SelectionSet: the objects selected in the world editor and the gizmo's host.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace ns_zarn {

// The objects selected in the world editor, in the order they joined, and the
// gizmo's host: the object that joined last and is still selected.
class SelectionSet {
public:
    // An id that is not selected joins, one that is leaves. Answers the host.
    uint32_t Toggle(uint32_t id);
    void Remove(uint32_t id);
    void Clear()
    {
        m_Ids.clear();
        m_Members.clear();
    }
    bool Contains(uint32_t id) const;
    // The last id in the selection, none when it is empty.
    uint32_t GetHost() const;
    const std::vector<uint32_t>& GetIds() const { return m_Ids; }

private:
    std::vector<uint32_t> m_Ids;
    // The same ids, so that joining and asking take no walk through the order.
    std::unordered_set<uint32_t> m_Members;
};

} // namespace ns_zarn

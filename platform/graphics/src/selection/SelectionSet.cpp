// The ordered selection set and its host.
#include "SelectionSet.h"

#include "GraphicsTypes.h"

#include <algorithm>

namespace ns_zarn {

uint32_t SelectionSet::Toggle(uint32_t id)
{
    // insert reports a new id only when it was absent. The id then goes to the end and becomes the
    // host.
    if (m_Members.insert(id).second)
        m_Ids.push_back(id);
    else
        Remove(id);
    return GetHost();
}

void SelectionSet::Remove(uint32_t id)
{
    if (m_Members.erase(id) == 0)
        return;
    // Reached only when the id was in m_Members. Both containers hold the same ids, so find
    // locates it.
    m_Ids.erase(std::find(m_Ids.begin(), m_Ids.end(), id));
}

bool SelectionSet::Contains(uint32_t id) const
{
    return m_Members.count(id) != 0;
}

uint32_t SelectionSet::GetHost() const
{
    // Removing the host makes the member that joined before it the host.
    return m_Ids.empty() ? GRAPHICS_NONE_ID : m_Ids.back();
}

} // namespace ns_zarn

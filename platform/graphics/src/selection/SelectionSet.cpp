// The ordered selection set and its host.
#include "SelectionSet.h"

#include "GraphicsTypes.h"

#include <algorithm>

namespace ns_zarn {

uint32_t SelectionSet::Toggle(uint32_t id)
{
    auto found = std::find(m_Ids.begin(), m_Ids.end(), id);
    if (found != m_Ids.end())
        m_Ids.erase(found);
    else
        m_Ids.push_back(id);
    return GetHost();
}

void SelectionSet::Remove(uint32_t id)
{
    m_Ids.erase(std::remove(m_Ids.begin(), m_Ids.end(), id), m_Ids.end());
}

bool SelectionSet::Contains(uint32_t id) const
{
    return std::find(m_Ids.begin(), m_Ids.end(), id) != m_Ids.end();
}

uint32_t SelectionSet::GetHost() const
{
    return m_Ids.empty() ? GRAPHICS_NONE_ID : m_Ids.back();
}

} // namespace ns_zarn

// The render windows of the root, by id.
#include "RenderWindowSet.h"

#include "RenderWindow.h"

namespace ns_zarn {

RenderWindowSet::RenderWindowSet() = default;

RenderWindowSet::~RenderWindowSet() = default;

RenderWindow* RenderWindowSet::Create(const std::string& handleText, uint32_t mask, bool preview,
                                      Ogre::SceneManager* scene, int width, int height)
{
    // Ids come from a counter that Clear does not reset, so an id is never handed out twice.
    const uint32_t id = m_NextId++;
    auto window = std::make_unique<RenderWindow>(id, handleText, mask, preview, scene, width, height);
    RenderWindow* made = window.get();
    m_Windows[id] = std::move(window);
    m_Order.push_back(made);
    // Only ordinary windows add their mask to the joined mask. Preview masks stay out of it.
    if (!preview)
        m_OrdinaryMasks |= mask;
    return made;
}

RenderWindow* RenderWindowSet::Find(uint32_t id) const
{
    auto found = m_Windows.find(id);
    return found == m_Windows.end() ? nullptr : found->second.get();
}

RenderWindow* RenderWindowSet::GetMain() const
{
    for (RenderWindow* window : m_Order)
        if (!window->IsPreview())
            return window;
    // This is reached when every window is a preview, or when there are no windows at all.
    return m_Order.empty() ? nullptr : m_Order.front();
}

void RenderWindowSet::Clear()
{
    // Clearing m_Windows destroys every window. m_Order would dangle, so it is emptied with it.
    m_Order.clear();
    m_Windows.clear();
    m_OrdinaryMasks = 0;
}

} // namespace ns_zarn

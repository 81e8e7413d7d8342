// An object's animations handed out by name as controls to play.
#include "GraphicsAnimationContainer.h"

#include "GraphicsAnimationController.h"
#include "GraphicsLog.h"

namespace ns_zarn {

// The control keeps a reference to the controller and the name, and forwards every call by that
// name, so the controller must outlive each control made from it.
GraphicsAnimationCtrl::GraphicsAnimationCtrl(GraphicsAnimationController& animations, const std::string& name)
    : m_Animations(animations), m_Name(name)
{
}

bool GraphicsAnimationCtrl::Play(bool loop)
{
    return m_Animations.PlayAnimation(m_Name, loop);
}

bool GraphicsAnimationCtrl::Stop()
{
    return m_Animations.StopAnimation(m_Name);
}

bool GraphicsAnimationCtrl::IsPlaying() const
{
    return m_Animations.IsPlaying(m_Name);
}

GraphicsAnimationContainer::GraphicsAnimationContainer(GraphicsAnimationController& animations)
    : m_Animations(animations)
{
}

GraphicsAnimationContainer::~GraphicsAnimationContainer() = default;

GraphicsAnimationCtrl* GraphicsAnimationContainer::CreateAnimCtrl(const std::string& name)
{
    // Controls are cached by name: asking twice for one name returns the same pointer, owned by
    // m_Controls and valid while the container lives.
    auto known = m_Controls.find(name);
    if (known != m_Controls.end())
        return known->second.get();
    // A name is checked against the controller only on its first request; an unknown name logs,
    // returns null and adds no entry, so a later request checks it again.
    if (m_Animations.GetAnimationState(name) == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No animation \"%s\" to control", name.c_str());
        return nullptr;
    }
    auto& control = m_Controls[name];
    control = std::make_unique<GraphicsAnimationCtrl>(m_Animations, name);
    return control.get();
}

} // namespace ns_zarn

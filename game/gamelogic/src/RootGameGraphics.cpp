// The game logic's graphics through the graphics root of the player.
#include "RootGameGraphics.h"

#include "Character.h"
#include "GraphicsObject.h"
#include "GraphicsRoot.h"

namespace ns_zarn {

std::string RootGameGraphics::GetWindowHandle(uint32_t index)
{
    return m_Root ? m_Root->GetWindowHandle(index) : std::string();
}

GraphicsObject* RootGameGraphics::GetGraphicsObject(uint32_t graphicsId)
{
    return m_Root ? m_Root->GetGraphicsObject(graphicsId) : nullptr;
}

bool RootGameGraphics::GetTransform(GraphicsObject* object, Vector3& position, Vector4& orientation)
{
    if (!object)
        return false;
    position = object->GetPosition();
    const Quaternion rotation = object->GetOrientation();
    orientation = Vector4(rotation.x, rotation.y, rotation.z, rotation.w);
    return true;
}

void RootGameGraphics::PlayAnimation(GraphicsObject* object, const std::string& name, bool loop)
{
    if (Character* character = dynamic_cast<Character*>(object))
        character->GetAnimationController().PlayAnimation(name, loop);
}

uint32_t RootGameGraphics::PickObject(int32_t x, int32_t y)
{
    // Window 0: the main window.
    return m_Root ? m_Root->PickObject(x, y, 0) : NO_PICK;
}

} // namespace ns_zarn

// Whether the view's camera looks at a room, and turning it to one that it does not show.
#include "roomframing.h"

#include "GraphicsObject.h"
#include "GraphicsRoot.h"
#include "VeltaneMath.h"

#include <cmath>

namespace ns_zarn {

namespace {
// Half the angle of the view's middle: well inside the editor camera's field of view,
// so that a centre there shows a good part of what stands round it.
constexpr float MIDDLE_OF_VIEW_DEGREES = 20.0f;
} // namespace

bool cameraShowsBox(const GraphicsRoot& root, unsigned int renderWindow, const Vector3& low, const Vector3& high)
{
    const Vector3 camera = root.GetCameraPosition(renderWindow);
    if (camera.x >= low.x && camera.x <= high.x && camera.z >= low.z && camera.z <= high.z)
        return true;
    const Vector3 toCentre = (low + high) * 0.5f - camera;
    const Vector3 direction = root.GetCameraDirection(renderWindow);
    const float lengths = toCentre.Length() * direction.Length();
    if (lengths <= 0.0f)
        return false;
    return toCentre.DotProduct(direction) / lengths >= std::cos(MIDDLE_OF_VIEW_DEGREES * Math::DEGREE_TO_RADIAN);
}

bool frameObject(GraphicsRoot& root, unsigned int renderWindow, unsigned int objectId, bool onlyWhenUnseen)
{
    const GraphicsObject* object = root.GetGraphicsObject(objectId);
    Vector3 low;
    Vector3 high;
    if (object == nullptr || !object->GetWorldBounds(low, high))
        return false;
    if (onlyWhenUnseen && cameraShowsBox(root, renderWindow, low, high))
        return true;
    return root.FocusObject(objectId, renderWindow);
}

} // namespace ns_zarn

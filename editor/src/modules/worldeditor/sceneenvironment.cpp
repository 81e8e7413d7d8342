// A scene's stored fog and depth of field, shown in the view.
#include "sceneenvironment.h"

#include "GraphicsRoot.h"
#include "IObject.h"
#include "DesignRecordIds.h"

namespace ns_zarn {

namespace {
// A missing property gives the fallback instead of reading an absent value; for example, a missing
// fog start gives 0.
float RealOr(const IObject& scene, ENUM_OBJECT_PROPERTY property, float fallback)
{
    return scene.HaveProperty(property) ? scene[property].AsReal() : fallback;
}

// A missing switch counts as off, so a scene without the property shows no fog or depth of field.
bool IsOn(const IObject& scene, ENUM_OBJECT_PROPERTY property)
{
    return scene.HaveProperty(property) && scene[property].AsBool();
}
} // namespace

void showSceneFogAndDepthOfField(GraphicsRoot& root, const IObject& scene)
{
    using namespace design;
    // White serves both as the colour of a fog whose colour is missing and as the colour passed
    // when fog is switched off.
    const Vector4 white(1.0f, 1.0f, 1.0f, 1.0f);
    if (IsOn(scene, SCENE_FOG))
        root.SetSceneFog(true, RealOr(scene, SCENE_FOG_START, 0.0f), RealOr(scene, SCENE_FOG_RANGE, 0.0f),
                         scene.HaveProperty(SCENE_FOG_COLOUR) ? scene[SCENE_FOG_COLOUR].AsVector4() : white);
    else
        root.SetSceneFog(false, 0.0f, 0.0f, white);
    // With depth of field off, the loop's condition ends it at once, and the root still gets an
    // explicit off call with four zeros.
    float depths[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const bool depthOfField = IsOn(scene, SCENE_DEPTH_OF_FIELD);
    for (int i = 0; depthOfField && i < 4; ++i)
        depths[i] = RealOr(scene, PROPERTY(SCENE_DEPTH_OF_FIELD_NEAR_DEPTH + i), 0.0f);
    root.ToggleSceneDOF(depthOfField, depths[0], depths[1], depths[2], depths[3]);
}

} // namespace ns_zarn

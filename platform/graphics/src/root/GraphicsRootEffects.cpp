// The graphics root's 2D effects and their resources.
#include "GraphicsRoot.h"

#include "BillboardEffect.h"
#include "BoardEffect.h"
#include "CylinderEffect.h"
#include "EffectValueCheck.h"
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "JsonResource.h"
#include "RequestRefusals.h"
#include "Resource.h"
#include "ResourceManager.h"

namespace ns_zarn {

// Creates an empty 2D effect resource, an empty JsonResource that is dumped to disk. The name must
// be unique among effect resources only. A dump failure destroys the new resource and returns
// GRAPHICS_NONE_ID, while a failed script save is only logged and the id is still returned.
uint32_t GraphicsRoot::Create2DEffect(const std::string& name)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (resources == nullptr)
        return GRAPHICS_NONE_ID;
    // Only matches of the effect type block the name. For example, an existing mesh named "spark"
    // does not stop a 2D effect named "spark".
    for (uint32_t existing : resources->GetResourceByName(name))
        if (resources->GetResourceTypeName(resources->GetResourceType(existing)) == RESOURCE_TYPE_EFFECT) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A 2D effect named %s exists", name.c_str());
            return GRAPHICS_NONE_ID;
        }
    const uint32_t id = resources->CreateResource(RESOURCE_TYPE_EFFECT, name, false);
    if (id == resources->InvalidResourceId())
        return GRAPHICS_NONE_ID;
    // The new effect starts with an empty JSON document; AddEffect later reads its settings from
    // this document.
    delete resources->SetResourceEntity(id, new JsonResource(RESOURCE_TYPE_EFFECT));
    if (!resources->DumpResource(id, false, 1)) {
        resources->DestoryResource(id);
        return GRAPHICS_NONE_ID;
    }
    if (!resources->Save())
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER,
                          "The resource script was not written: the 2D effect %s is on disk but only "
                          "listed once a later save of the script succeeds",
                          name.c_str());
    return id;
}

// Shared path for the cylinder, board and billboard effects. numbers holds, in order: width or
// radius, height, texture offset U and V, and texture extent U and V. The resource must be
// effect-typed and loadable. Every value that gets checked must pass AcceptEffectValue, and the
// first refusal ends the call with GRAPHICS_NONE_ID. The effect is then built with the resource's
// JSON as settings.
uint32_t GraphicsRoot::AddEffect(ENUM_OBJECT_TYPE kind, uint32_t resourceId, const float numbers[6], uint32_t mask,
                                 uint32_t renderWindow)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // The conditions short-circuit, so the load is only tried for an existing effect-typed
    // resource whose entity is not yet in memory.
    if (resources == nullptr || !resources->HaveResource(resourceId) ||
        resources->GetResourceTypeName(resources->GetResourceType(resourceId)) != RESOURCE_TYPE_EFFECT ||
        (resources->GetResourceEntity(resourceId) == nullptr && !resources->LoadResource(resourceId, false, 1))) {
        LogRequestRefusal("Resource " + std::to_string(resourceId) + " is no 2D effect");
        return GRAPHICS_NONE_ID;
    }
    const std::string name = resources->GetResource(resourceId)->GetName();
    // A size of 0 or below takes the kind's own; a larger one, and every texture
    // place, must lie inside its bounds.
    const char* const what[6] = {kind == OBJECT_TYPE_CYLINDER_EFFECT ? "radius" : "width",
                                 "height",
                                 "texture offset",
                                 "texture offset",
                                 "texture extent",
                                 "texture extent"};
    // Indexes 0 and 1 are checked as shape sizes; indexes 2 to 5 are checked as texture places.
    for (int i = 0; i < 6; ++i) {
        const VALUE_KIND measure = i < 2 ? VALUE_KIND::SHAPE_SIZE : VALUE_KIND::TEXTURE_PLACE;
        // Sizes of 0 or below skip the check, so a width of -1 goes through unchecked while 2.5 is
        // checked. A NaN size also reaches the check, because NaN <= 0 is false.
        if ((i >= 2 || !(numbers[i] <= 0.0f)) && !AcceptEffectValue(resourceId, name, what[i], measure, numbers[i]))
            return GRAPHICS_NONE_ID;
    }
    auto* document = dynamic_cast<JsonResource*>(resources->GetResourceEntity(resourceId));
    // The settings are copied into a local value before AddMade runs. If the entity is not a
    // JsonResource, an empty JSON object is used instead.
    const Json::Value settings = document != nullptr ? document->GetDocument() : Json::Value(Json::objectValue);
    return AddMade("Adding a 2D effect", [&](uint32_t id) {
        const uint32_t owner = OwnerOf(renderWindow);
        std::unique_ptr<GraphicsEffect> effect;
        // Any kind other than cylinder or board falls through to a billboard.
        if (kind == OBJECT_TYPE_CYLINDER_EFFECT)
            effect.reset(
                new CylinderEffect(*m_Scene, id, mask, owner, resourceId, name, settings, numbers[0], numbers[1]));
        else if (kind == OBJECT_TYPE_BOARD_EFFECT)
            effect.reset(
                new BoardEffect(*m_Scene, id, mask, owner, resourceId, name, settings, numbers[0], numbers[1]));
        else
            effect.reset(
                new BillboardEffect(*m_Scene, id, mask, owner, resourceId, name, settings, numbers[0], numbers[1]));
        // The texture offset and extent are set after construction, and ApplyChange is called once
        // afterwards, so the effect is built with all six values in place.
        effect->SetTextureOffset(numbers[2], numbers[3]);
        effect->SetTextureExtent(numbers[4], numbers[5]);
        effect->ApplyChange();
        return effect;
    });
}

// Packs its arguments into the six-value layout that AddEffect expects, with the radius in the
// width slot.
uint32_t GraphicsRoot::AddCylinderShapeEffect(uint32_t resourceId, float radius, float height, float offsetU,
                                              float offsetV, float extentU, float extentV, uint32_t mask,
                                              uint32_t renderWindow)
{
    const float numbers[6] = {radius, height, offsetU, offsetV, extentU, extentV};
    return AddEffect(OBJECT_TYPE_CYLINDER_EFFECT, resourceId, numbers, mask, renderWindow);
}

// Same packing as the cylinder adder, with the width first, for a board effect.
uint32_t GraphicsRoot::AddBoardShapeEffect(uint32_t resourceId, float width, float height, float offsetU, float offsetV,
                                           float extentU, float extentV, uint32_t mask, uint32_t renderWindow)
{
    const float numbers[6] = {width, height, offsetU, offsetV, extentU, extentV};
    return AddEffect(OBJECT_TYPE_BOARD_EFFECT, resourceId, numbers, mask, renderWindow);
}

// The unnamed bool is accepted and ignored; the other arguments are packed for a billboard effect.
uint32_t GraphicsRoot::AddBillboardEffect(uint32_t resourceId, bool, float width, float height, float offsetU,
                                          float offsetV, float extentU, float extentV, uint32_t mask,
                                          uint32_t renderWindow)
{
    const float numbers[6] = {width, height, offsetU, offsetV, extentU, extentV};
    return AddEffect(OBJECT_TYPE_BILLBOARD_EFFECT, resourceId, numbers, mask, renderWindow);
}

} // namespace ns_zarn

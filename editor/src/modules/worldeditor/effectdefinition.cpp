// Reading a 2D effect's definition and adding its graphics object.
#include "effectdefinition.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "GraphicsEffect.h"
#include "SceneEntityRecord.h"
#include "worldeditorlog.h"

namespace ns_zarn {

namespace {

// Indexes into the six texts, in the order effectNumberTexts returns them.
enum EffectNumber { OFFSET_U, OFFSET_V, EXTENT_U, EXTENT_V, FIRST_SIZE, SECOND_SIZE };

} // namespace

QStringList effectNumberTexts(const IObject& definition)
{
    QStringList texts;
    for (const std::string& text : design::ReadEffectNumberTexts(definition))
        texts.append(QString::fromStdString(text));
    return texts;
}

uint32_t addEffectObject(GraphicsRoot& root, uint32_t kind, uint32_t resourceId, const std::array<float, 6>& numbers,
                         uint32_t mask, uint32_t renderWindow)
{
    const auto& n = numbers;
    // Each kind takes the same six numbers; the billboard adder takes an extra false before them.
    switch (kind) {
    case OBJECT_TYPE_CYLINDER_EFFECT:
        return root.AddCylinderShapeEffect(resourceId, n[0], n[1], n[2], n[3], n[4], n[5], mask, renderWindow);
    case OBJECT_TYPE_BOARD_EFFECT:
        return root.AddBoardShapeEffect(resourceId, n[0], n[1], n[2], n[3], n[4], n[5], mask, renderWindow);
    case OBJECT_TYPE_BILLBOARD_EFFECT:
        return root.AddBillboardEffect(resourceId, false, n[0], n[1], n[2], n[3], n[4], n[5], mask, renderWindow);
    default:
        return design::NONE;
    }
}

uint32_t addDefinedEffectObject(GraphicsRoot& root, uint32_t kind, uint32_t resourceId, const QStringList& texts,
                                uint32_t mask, uint32_t renderWindow)
{
    // A missing index reads as an empty text and an empty or non-numeric text converts to 0, so a
    // list of four texts gives both sizes 0.
    const auto number = [&](int which) { return texts.value(which).toFloat(); };
    // Offset and extent are applied only when both texts of the pair are non-empty: "12" with ""
    // keeps the adder's whole-texture values.
    const auto held = [&](int first, int second) {
        return !texts.value(first).isEmpty() && !texts.value(second).isEmpty();
    };
    // A size of 0 leaves the shape its own.
    const std::array<float, 6> numbers = {number(FIRST_SIZE), number(SECOND_SIZE), 0.0f, 0.0f, 1.0f, 1.0f};
    const uint32_t id = addEffectObject(root, kind, resourceId, numbers, mask, renderWindow);
    auto* effect = dynamic_cast<GraphicsEffect*>(root.GetGraphicsObject(id));
    // Without an effect object (NONE, or not a GraphicsEffect) the id is returned with no texture
    // offset or extent applied.
    if (effect == nullptr)
        return id;
    if (held(OFFSET_U, OFFSET_V))
        effect->SetTextureOffsetInPixels(number(OFFSET_U), number(OFFSET_V));
    if (held(EXTENT_U, EXTENT_V))
        effect->SetTextureExtentInPixels(number(EXTENT_U), number(EXTENT_V));
    // The pixel offset and extent take effect only after ApplyChange.
    effect->ApplyChange();
    return id;
}

} // namespace ns_zarn

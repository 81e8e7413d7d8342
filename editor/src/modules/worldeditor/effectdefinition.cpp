// Reading a 2D effect's definition and adding its graphics object.
#include "effectdefinition.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "SceneEntityRecord.h"

namespace ns_zarn {

QStringList effectNumberTexts(const IObject& definition)
{
    QStringList texts;
    for (const std::string& text : design::ReadEffectNumberTexts(definition))
        texts.append(QString::fromStdString(text));
    return texts;
}

std::array<float, 6> effectAdderNumbers(const QStringList& texts)
{
    std::array<float, 6> numbers{};
    for (int i = 0; i < design::EFFECT_NUMBER_COUNT && i < texts.size(); ++i)
        numbers[(i + 2) % design::EFFECT_NUMBER_COUNT] = texts[i].toFloat();
    return numbers;
}

uint32_t addEffectObject(GraphicsRoot& root, uint32_t kind, uint32_t resourceId, const std::array<float, 6>& numbers,
                         uint32_t mask, uint32_t renderWindow)
{
    const auto& n = numbers;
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

} // namespace ns_zarn

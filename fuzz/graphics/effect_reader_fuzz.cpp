// Arbitrary bytes as the file of a 2D effect resource, shown as a cylinder, a board
// and a billboard that play and are drawn: a file that does not read is refused;
// whatever the bytes, nothing crashes, throws or leaks.
#include "GraphicsEffect.h"
#include "GraphicsFuzzRoot.h"

using namespace ns_zarn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GraphicsFuzzRoot& fuzz = GraphicsFuzzRoot::Get();
    fuzz.Write(GraphicsFuzzRoot::INPUT_EFFECT, data, size);
    GraphicsRoot& root = fuzz.Root();
    const uint32_t effect = GraphicsFuzzRoot::INPUT_EFFECT;
    const uint32_t shapes[] = {
        root.AddCylinderShapeEffect(effect, 1, 2, 0, 0, 1, 1, VISIABLE_MASK_SCENE_ENTITY),
        root.AddBoardShapeEffect(effect, 2, 1, 0.25f, 0, 0.5f, 1, VISIABLE_MASK_SCENE_ENTITY),
        root.AddBillboardEffect(effect, true, 1, 1, 0, 0.5f, 1, 0.5f, VISIABLE_MASK_SCENE_ENTITY),
    };
    for (uint32_t id : shapes)
        if (auto* shown = dynamic_cast<GraphicsEffect*>(root.GetGraphicsObject(id))) {
            shown->PlayEffect(true);
            shown->Update(0.7f);
        }
    fuzz.Frame();
    fuzz.Reset();
    return 0;
}

// Arbitrary bytes as the file of a material resource, shown on the sample box and
// drawn: a file that does not read is refused; whatever the bytes, nothing crashes,
// throws or leaks.
#include "GraphicsFuzzRoot.h"

using namespace ns_zarn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GraphicsFuzzRoot& fuzz = GraphicsFuzzRoot::Get();
    fuzz.Write(GraphicsFuzzRoot::INPUT_MATERIAL, data, size);
    GraphicsRoot& root = fuzz.Root();
    if (root.LoadResource(GraphicsFuzzRoot::INPUT_MATERIAL)) {
        const uint32_t box = root.AddEntity(GraphicsFuzzRoot::BOX_MESH, true, false, VISIABLE_MASK_SCENE_ENTITY, true);
        root.BindMaterial(box, GraphicsFuzzRoot::INPUT_MATERIAL);
        fuzz.Frame();
        root.RebindMaterial(GraphicsFuzzRoot::INPUT_MATERIAL);
        fuzz.Frame();
    }
    fuzz.Reset();
    return 0;
}

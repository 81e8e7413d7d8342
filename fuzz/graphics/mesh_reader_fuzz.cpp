// Arbitrary bytes as the file of a mesh resource, added to the scene as an object
// with a material, scaled and drawn: a file that does not read whole or that OGRE
// refuses makes no object; whatever the bytes, nothing crashes, throws or leaks.
#include "GraphicsFuzzRoot.h"

using namespace ns_zarn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GraphicsFuzzRoot& fuzz = GraphicsFuzzRoot::Get();
    fuzz.Write(GraphicsFuzzRoot::INPUT_MESH, data, size);
    GraphicsRoot& root = fuzz.Root();
    const uint32_t id = root.AddEntity(GraphicsFuzzRoot::INPUT_MESH, true, false, VISIABLE_MASK_SCENE_ENTITY, true);
    if (id != GRAPHICS_NONE_ID) {
        root.BindMaterial(id, GraphicsFuzzRoot::RED_MATERIAL);
        root.SetObjectScale(id, 2.0f);
        uint32_t faces = 0;
        root.GetObjectFaceNumber(id, faces);
        fuzz.Frame();
    }
    fuzz.Reset();
    return 0;
}

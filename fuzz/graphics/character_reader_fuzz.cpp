// Arbitrary bytes as the file of a character resource (components, parts naming
// the sample meshes, skeleton and material, clips), made into a character whose
// every clip plays, and drawn: a file that does not read is refused; whatever the
// bytes, nothing crashes, throws or leaks.
#include "Character.h"
#include "GraphicsFuzzRoot.h"

using namespace ns_zarn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GraphicsFuzzRoot& fuzz = GraphicsFuzzRoot::Get();
    fuzz.Write(GraphicsFuzzRoot::INPUT_CHARACTER, data, size);
    GraphicsRoot& root = fuzz.Root();
    auto* character = dynamic_cast<Character*>(
        root.GetGraphicsObject(root.AddCharacter(GraphicsFuzzRoot::INPUT_CHARACTER, VISIABLE_MASK_SCENE_ENTITY)));
    if (character != nullptr) {
        for (const std::string& clip : character->GetAllClips()) {
            uint32_t low = 0, high = 0;
            character->GetStartEndKeyframe(clip, low, high);
            character->ClipPreview(clip, false);
            character->Update(0.3f);
        }
        fuzz.Frame();
    }
    fuzz.Reset();
    return 0;
}

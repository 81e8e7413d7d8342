// Arbitrary bytes as the file of a skeleton resource, read alone, then shown as
// the skeleton of the sample character's mesh in a character whose every clip
// plays: a file that does not read whole or that OGRE refuses leaves the character
// without that body; whatever the bytes, nothing crashes, throws or leaks.
#include "Character.h"
#include "GraphicsFuzzRoot.h"

using namespace ns_zarn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GraphicsFuzzRoot& fuzz = GraphicsFuzzRoot::Get();
    fuzz.Write(GraphicsFuzzRoot::INPUT_SKELETON, data, size);
    GraphicsRoot& root = fuzz.Root();
    // Read alone first, as a resource list loads it, and forgotten again: what it
    // read must go with it.
    root.LoadResource(GraphicsFuzzRoot::INPUT_SKELETON);
    fuzz.Reset();
    auto* character = dynamic_cast<Character*>(
        root.GetGraphicsObject(root.AddCharacter(GraphicsFuzzRoot::SKINNED_CHARACTER, VISIABLE_MASK_SCENE_ENTITY)));
    if (character != nullptr) {
        for (const std::string& clip : character->GetAllClips()) {
            character->ClipPreview(clip, true);
            character->Update(0.4f);
            fuzz.Frame();
        }
    }
    fuzz.Reset();
    return 0;
}

// Arbitrary bytes as the file of a particle-system template, made into a particle
// system that runs for a while, has its values restored from the template and is
// drawn: a file that does not read is refused and values OGRE cannot take are left
// out; whatever the bytes, nothing crashes, aborts, throws or leaks.
#include "GraphicsFuzzRoot.h"
#include "ParticleSystem.h"

#include <OGRE/OgreParticleSystem.h>

using namespace ns_zarn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GraphicsFuzzRoot& fuzz = GraphicsFuzzRoot::Get();
    fuzz.Write(GraphicsFuzzRoot::INPUT_PARTICLE, data, size);
    GraphicsRoot& root = fuzz.Root();
    auto* system = dynamic_cast<ParticleSystem*>(
        root.GetGraphicsObject(root.AddParticleSystem(GraphicsFuzzRoot::INPUT_PARTICLE, VISIABLE_MASK_PARTICLE_SCENE)));
    if (system != nullptr) {
        system->GetOgreSystem()->fastForward(1.0f, 0.1f);
        fuzz.Frame();
        system->RestoreParticleSystemParameter();
        for (uint32_t emitter : system->GetAllEmitterIds())
            system->RestoreEmitterParameters(emitter);
        for (uint32_t affector : system->GetAllAffectorIds())
            system->RestoreAffectorParameters(affector);
        system->GetOgreSystem()->fastForward(0.5f, 0.1f);
        fuzz.Frame();
    }
    fuzz.Reset();
    return 0;
}

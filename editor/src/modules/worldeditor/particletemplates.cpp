// The built-in particle templates and loading a particle system's resource.
#include "particletemplates.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "ResourceManager.h"

#include <vector>

namespace ns_zarn {

namespace {
struct ParticleTemplate {
    quint32 id;
    const char* material;
    const char* particleSystem;
};

constexpr ParticleTemplate PARTICLE_TEMPLATES[] = {
    {10011, "PSMat0", "PSFireWork"},
    {10013, "Examples/FlarePointSprite", "Examples/GreenyNimbus"},
    {10015, "Examples/Droplet", "Examples/Rain"},
    {10017, "Examples/Aureola", "Examples/AureolaParticleSystem"},
    {10019, "Examples/Smoke", "PS/Smoke"},
};

const ParticleTemplate* templateOf(quint32 id)
{
    for (const ParticleTemplate& candidate : PARTICLE_TEMPLATES)
        if (candidate.id == id)
            return &candidate;
    return nullptr;
}

// Loads the first resource of that name for the graphics library; its handle, or
// all bits set when there is none or it does not load.
quint32 loadNamedResource(GraphicsRoot& root, const char* name)
{
    const std::vector<uint32_t> handles = ResourceManager::GetSingletonPtr()->GetResourceByName(name);
    if (handles.empty() || !root.LoadResource(handles.front()))
        return design::NONE;
    return handles.front();
}
} // namespace

quint32 loadParticleSystemResource(GraphicsRoot& root, quint32 resourceId)
{
    if (const ParticleTemplate* builtIn = templateOf(resourceId)) {
        if (loadNamedResource(root, builtIn->material) == design::NONE)
            return design::NONE;
        return loadNamedResource(root, builtIn->particleSystem);
    }
    return root.LoadResource(resourceId) ? resourceId : design::NONE;
}

} // namespace ns_zarn

// Particle systems in the scene: the built-in templates and particle-system resources, and their entity objects.
#include "generalimpliment.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "VeltaneObjectEngine.h"
#include "worldeditorlog.h"

#include <vector>

namespace ns_zarn {

namespace {
// Every project offers these templates; each is built from a material and a
// particle-system resource found by name.
struct ParticleTemplate {
    // The id is matched against the resourceId given to addParticleSystem.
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

// This is a linear search over the table. Null means the id is no template and is loaded as an
// ordinary resource.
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
    // Only the first handle of the name is used; any others are ignored.
    const std::vector<uint32_t> handles = ResourceManager::GetSingletonPtr()->GetResourceByName(name);
    if (handles.empty() || !root.LoadResource(handles.front()))
        return design::NONE;
    return handles.front();
}
} // namespace

// The result is the new graphics entity, or EntityObjectMap::NONE when loading or adding fails.
// For a template the material is loaded first, and the particle system is only loaded if that
// works; for example, 10015 loads "Examples/Droplet" and then "Examples/Rain". m_hashResource
// keeps the id that was passed in, the template id for a template, and later placement looks that
// id up.
quint32 GeneralImpliment::addParticleSystem(quint32 resourceId, bool)
{
    GraphicsRoot* root = graphicsRoot();
    quint32 particleResource = resourceId;
    if (const ParticleTemplate* builtIn = templateOf(resourceId)) {
        const quint32 material = loadNamedResource(*root, builtIn->material);
        particleResource = material == design::NONE ? design::NONE : loadNamedResource(*root, builtIn->particleSystem);
    } else if (!root->LoadResource(resourceId)) {
        particleResource = design::NONE;
    }
    if (particleResource == design::NONE)
        return EntityObjectMap::NONE;
    // Particles never cast shadows.
    const quint32 entityId = root->AddParticleSystem(particleResource, VISIABLE_MASK_PARTICLE_SCENE, 0);
    if (entityId == EntityObjectMap::NONE)
        return entityId;
    root->SetCastShadow(false, entityId);
    qCDebug(lcWorldEditor) << "add particle sysytem particle res id is" << entityId;
    m_hashResource.insert(entityId, resourceId);
    return entityId;
}

// The entity name comes from the first definition of the resource that has a node name, and is
// empty if none has one. If the resource has no definitions at all, no object is written.
void GeneralImpliment::placeParticleSystem(quint32 entityId, quint32 resourceId)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    std::vector<unsigned int> definitions;
    engine->Search(design::RESOURCE_ID, static_cast<unsigned int>(resourceId), definitions);
    if (definitions.empty())
        return;
    QString name;
    for (unsigned int id : definitions) {
        const IObject* definition = engine->GetIObjectPtr(id);
        if (definition != nullptr && definition->HaveProperty(design::RESOURCE_NODE_NAME)) {
            name = QString::fromStdString((*definition)[design::RESOURCE_NODE_NAME].AsString());
            break;
        }
    }
    addParticleSystemToObjectBase(entityId, resourceId, name);
}

void GeneralImpliment::addParticleSystemToObjectBase(quint32 entityId, quint32 resourceId, const QString& name)
{
    // The object's own id is written into it once CreateIObject has assigned one.
    writeEntityObject(design::SCENE_ENTITY, entityId, name, [&](IObject& object) {
        object.SetProperty(design::ENTITY_SCENE, currentSceneID());
        object.SetProperty(design::ENTITY_OBJECT_ID, object.GetId());
        object.SetProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_PARTICLE_SYSTEM));
        object.SetProperty(design::ENTITY_NAME, name.toStdString());
        object.SetProperty(design::RESOURCE_ID, resourceId);
        writeEntityTransform(object, entityId);
    });
    // The edit sphere is refreshed so it shows the new object.
    refreshEditSphere(currentSphereID());
}

} // namespace ns_zarn

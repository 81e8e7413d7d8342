// The graphics root's particle systems and their template resources.
#include "GraphicsRoot.h"

#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "JsonResource.h"
#include "ObjectRegistry.h"
#include "ParticleSystem.h"
#include "ResourceManager.h"
#include "SceneMaterials.h"

namespace ns_zarn {

namespace {
// The loaded template document of a particle resource, or null (logged).
JsonResource* TemplateDocument(uint32_t templateId)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // Refused unless the id is an existing resource whose type name is the particle type.
    if (resources == nullptr || !resources->HaveResource(templateId) ||
        resources->GetResourceTypeName(resources->GetResourceType(templateId)) != RESOURCE_TYPE_PARTICLE) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Resource %u is no particle-system template", templateId);
        return nullptr;
    }
    // A resource that is not yet in memory is loaded; a failed load returns null without its own
    // log.
    if (resources->GetResourceEntity(templateId) == nullptr && !resources->LoadResource(templateId, false, 1))
        return nullptr;
    // The result can still be null when the loaded entity is not a JsonResource.
    return dynamic_cast<JsonResource*>(resources->GetResourceEntity(templateId));
}

// A fountain of warm sparks: one point emitter and a fading colour.
Json::Value DefaultTemplate()
{
    Json::Value document(Json::objectValue);
    Json::Value& system = document["system"];
    // Every value in this template is stored as a JSON string, numbers included.
    system["quota"] = "200";
    system["material"] = SceneMaterials::PARTICLE;
    system["particle_width"] = "0.3";
    system["particle_height"] = "0.3";
    Json::Value emitter(Json::objectValue);
    emitter["type"] = "Point";
    Json::Value& parameters = emitter["parameters"];
    parameters["name"] = "default";
    parameters["emission_rate"] = "40";
    parameters["direction"] = "0 1 0";
    parameters["angle"] = "20";
    parameters["velocity"] = "3";
    parameters["time_to_live"] = "2";
    parameters["colour"] = "1 0.7 0.3 1";
    // Emitters and affectors are JSON arrays; this default has one of each.
    document["emitters"].append(emitter);
    Json::Value fader(Json::objectValue);
    fader["type"] = "ColourFader";
    fader["parameters"]["red"] = "-0.3";
    fader["parameters"]["green"] = "-0.4";
    fader["parameters"]["blue"] = "-0.2";
    document["affectors"].append(fader);
    return document;
}
} // namespace

// Builds a particle system from a template's JSON. It fails with GRAPHICS_NONE_ID when there is no
// scene or the template cannot be found, loaded or read as JSON. The system is owned by the render
// window when that window exists.
uint32_t GraphicsRoot::AddParticleSystem(uint32_t templateId, uint32_t mask, uint32_t renderWindow)
{
    JsonResource* document = HasScene() ? TemplateDocument(templateId) : nullptr;
    if (document == nullptr)
        return GRAPHICS_NONE_ID;
    return AddMade("Adding a particle system", [&](uint32_t id) {
        return std::make_unique<ParticleSystem>(*m_Scene, id, mask, OwnerOf(renderWindow), templateId,
                                                document->GetDocument());
    });
}

// Creates a particle template resource under a name not yet used by any particle template. Its
// JSON is copied from templateId when that resolves to a readable particle template; otherwise,
// including for a missing or wrong-typed id, the built-in default is used. A failed dump destroys
// the new resource, and a failed script save is only logged.
uint32_t GraphicsRoot::CreateParticleSystemTemplateResource(const std::string& name, uint32_t templateId)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (resources == nullptr)
        return GRAPHICS_NONE_ID;
    for (uint32_t existing : resources->GetResourceByName(name))
        if (resources->GetResourceTypeName(resources->GetResourceType(existing)) == RESOURCE_TYPE_PARTICLE) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A particle-system template named %s exists", name.c_str());
            return GRAPHICS_NONE_ID;
        }
    // The source is resolved before CreateResource, so the new resource can never be its own
    // source.
    JsonResource* source = resources->HaveResource(templateId) ? TemplateDocument(templateId) : nullptr;
    const uint32_t id = resources->CreateResource(RESOURCE_TYPE_PARTICLE, name, false);
    if (id == resources->InvalidResourceId())
        return GRAPHICS_NONE_ID;
    auto* document = new JsonResource(RESOURCE_TYPE_PARTICLE);
    // The JSON value is assigned by copy, so the new template does not change when the source
    // does.
    document->GetDocument() = source != nullptr ? source->GetDocument() : DefaultTemplate();
    delete resources->SetResourceEntity(id, document);
    if (!resources->DumpResource(id, false, 1)) {
        resources->DestoryResource(id);
        return GRAPHICS_NONE_ID;
    }
    if (!resources->Save())
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER,
                          "The resource script was not written: the particle-system template %s is on disk but only "
                          "listed once a later save of the script succeeds",
                          name.c_str());
    return id;
}

bool GraphicsRoot::DeleteParticleSystemTemplateResource(uint32_t templateId)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // Only particle-typed resources are deleted through this call; anything else returns false
    // before DeleteResource is reached.
    if (resources == nullptr || !resources->HaveResource(templateId) ||
        resources->GetResourceTypeName(resources->GetResourceType(templateId)) != RESOURCE_TYPE_PARTICLE)
        return false;
    return DeleteResource(templateId);
}

// Makes every particle system built from templateId reload its template, except the object
// exceptObject.
void GraphicsRoot::RefreshParticleSystems(uint32_t templateId, uint32_t exceptObject)
{
    if (!HasScene())
        return;
    for (const auto& entry : m_Objects->GetAll()) {
        auto* system = dynamic_cast<ParticleSystem*>(entry.second.get());
        if (system != nullptr && entry.first != exceptObject && system->GetTemplateId() == templateId)
            system->ReloadTemplate();
    }
}

} // namespace ns_zarn

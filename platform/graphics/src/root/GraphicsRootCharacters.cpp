// The graphics root's characters.
#include "GraphicsRoot.h"

#include "Character.h"
#include "CharacterClipSet.h"
#include "CharacterJson.h"
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "JsonResource.h"
#include "ResourceManager.h"

namespace ns_zarn {

// Makes a character resource whose file holds the JSON of a default CharacterResourceData with an
// empty CharacterClipSet. The resource is registered first, its document is built, and then it is
// dumped to disk. If the dump fails, the resource is destroyed, so no id is left pointing at a
// character with no file. A failed save of the resource script is only logged: the id is still
// returned and the file stays on disk.
uint32_t GraphicsRoot::CreateCharacterResource(const std::string& name)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // Without a manager the id falls back to GRAPHICS_NONE_ID, so the single check below covers
    // both a missing manager and a refused CreateResource.
    const uint32_t id =
        resources != nullptr ? resources->CreateResource(RESOURCE_TYPE_CHARACTER, name, false) : GRAPHICS_NONE_ID;
    if (resources == nullptr || id == resources->InvalidResourceId()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No character resource %s could be made", name.c_str());
        return GRAPHICS_NONE_ID;
    }
    auto* document = new JsonResource(RESOURCE_TYPE_CHARACTER);
    WriteCharacterJson(CharacterResourceData(), CharacterClipSet(), document->GetDocument());
    // The new document is handed to the manager as the resource's entity, and whatever
    // SetResourceEntity returns is deleted here.
    delete resources->SetResourceEntity(id, document);
    if (!resources->DumpResource(id, false, 1)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Character resource %s could not be written", name.c_str());
        resources->DestoryResource(id);
        return GRAPHICS_NONE_ID;
    }
    // This failure undoes nothing, because the character file is already written; only the listing
    // in the script waits for a later successful Save.
    if (!resources->Save())
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER,
                          "The resource script was not written: the character %s is on disk but only "
                          "listed once a later save of the script succeeds",
                          name.c_str());
    return id;
}

// Puts a character from a character-typed resource into the scene. The type is compared by its
// type name, so an id of any other resource type is refused with a log. The character's entity is
// loaded on demand before the Character is built through AddMade, which supplies the new object
// id.
uint32_t GraphicsRoot::AddCharacter(uint32_t resourceId, uint32_t mask, uint32_t renderWindow)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (resources == nullptr || !resources->HaveResource(resourceId) ||
        resources->GetResourceTypeName(resources->GetResourceType(resourceId)) != RESOURCE_TYPE_CHARACTER) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Resource %u is no character", resourceId);
        return GRAPHICS_NONE_ID;
    }
    // A character file that does not read makes no character (not an empty one).
    if (resources->GetResourceEntity(resourceId) == nullptr && !resources->LoadResource(resourceId, false, 1)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The character resource %u does not read", resourceId);
        return GRAPHICS_NONE_ID;
    }
    // The lambda runs inside AddMade before it returns, so capturing by reference is enough.
    // OwnerOf turns an unknown render window into GRAPHICS_NONE_ID, which leaves the character
    // unowned.
    return AddMade("Adding a character", [&](uint32_t id) {
        return std::make_unique<Character>(*m_Scene, id, mask, OwnerOf(renderWindow), resourceId, *m_Loader);
    });
}

} // namespace ns_zarn

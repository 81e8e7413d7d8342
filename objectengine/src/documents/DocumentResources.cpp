// The resource side of the object documents: loading, finding and saving "json" resources.
#include "DocumentResources.h"

#include "GuardedJson.h"
#include "ObjectDocumentKeys.h"
#include "ObjectEngineLog.h"
#include "ObjectJsonValue.h"
#include "ResourceManager.h"
#include "VeltaneJsoncppEntity.h"

namespace ns_zarn::DocumentResources {

std::string Name(uint32_t resourceId)
{
    return "resource " + std::to_string(resourceId);
}

VeltaneJsoncppEntity* Load(ResourceManager& manager, uint32_t resourceId, bool& loaded)
{
    // LoadResource also answers false for a resource that is loaded already
    // (the host may have loaded it first): what counts is that it is loaded now.
    loaded = manager.LoadResource(resourceId, false, SYNCHRONOUS_PRIORITY) || manager.IsLoaded(resourceId);
    if (!loaded)
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Resource %u failed to load; it will not be saved in this session",
                          resourceId);
    return dynamic_cast<VeltaneJsoncppEntity*>(manager.GetResourceEntity(resourceId));
}

VeltaneJsoncppEntity* LoadMember(ResourceManager& manager, VeltaneJsoncppEntity* root, const std::string& member,
                                 uint32_t& resourceId, bool& loaded)
{
    const Json::Value& rootMember =
        GuardedJson::Find(root ? *root->GetEntityPtr() : Json::Value::nullSingleton(), ObjectDocumentKeys::ROOT);
    const Json::Value& value = GuardedJson::Find(rootMember, member);
    if (value.isNull())
        return nullptr;
    uint32_t id = 0;
    if (!ObjectJson::Read(value, id)) {
        VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER, "Root member [%s] is not a resource id; it is ignored", member.c_str());
        return nullptr;
    }
    resourceId = id;
    return Load(manager, id, loaded);
}

} // namespace ns_zarn::DocumentResources

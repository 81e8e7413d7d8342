#include "DocumentResources.h"

#include "ObjectDocumentKeys.h"
#include "ObjectJsonValue.h"
#include "ResourceManager.h"
#include "VeltaneJsoncppEntity.h"
#include "VeltaneLogSystem.h"

namespace ns_zarn::DocumentResources {

VeltaneJsoncppEntity* Load(ResourceManager& manager, uint32_t resourceId, bool& loaded)
{
    // LoadResource also answers false for a resource that is loaded already
    // (the host may have loaded it first): what counts is that it is loaded now.
    loaded = manager.LoadResource(resourceId, false, SYNCHRONOUS_PRIORITY) || manager.IsLoaded(resourceId);
    if (!loaded)
        VELTANE_LOG_ERROR(ObjectJson::LOGGER, "Resource %u failed to load; it will not be saved in this session",
                          resourceId);
    return dynamic_cast<VeltaneJsoncppEntity*>(manager.GetResourceEntity(resourceId));
}

VeltaneJsoncppEntity* LoadMember(ResourceManager& manager, VeltaneJsoncppEntity* root, const std::string& member,
                                 uint32_t& resourceId, bool& loaded)
{
    const Json::Value& rootMember =
        ObjectJson::Member(root ? *root->GetEntityPtr() : Json::Value::nullSingleton(), ObjectDocumentKeys::ROOT);
    const Json::Value& value = ObjectJson::Member(rootMember, member);
    if (value.isNull())
        return nullptr;
    uint32_t id = 0;
    if (!ObjectJson::Read(value, id)) {
        VELTANE_LOG_ERROR(ObjectJson::LOGGER, "Root member [%s] is not a resource id; it is ignored", member.c_str());
        return nullptr;
    }
    resourceId = id;
    return Load(manager, id, loaded);
}

} // namespace ns_zarn::DocumentResources

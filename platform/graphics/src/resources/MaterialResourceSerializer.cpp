// Material resources written with the settings their materials have.
#include "MaterialResourceSerializer.h"

#include "GraphicsResourceTypes.h"
#include "MaterialManager.h"
#include "ResourceManager.h"

namespace ns_zarn {

MaterialResourceSerializer::MaterialResourceSerializer()
    : JsonResourceSerializer(std::vector<std::string>{RESOURCE_TYPE_MATERIAL})
{
}

bool MaterialResourceSerializer::DumpResourceImpl(const std::string& typeName, VeltaneDataStream& stream,
                                                  ResourceEntity* entity)
{
    if (ResourceManager* resources = ResourceManager::GetSingletonPtr())
        MaterialManager::GetSingleton().WriteChangesIntoResource(resources->GetResourceByEntity(entity));
    return JsonResourceSerializer::DumpResourceImpl(typeName, stream, entity);
}

} // namespace ns_zarn

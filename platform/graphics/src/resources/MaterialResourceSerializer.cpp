// Material resources written with the settings their materials have.
#include "MaterialResourceSerializer.h"

#include "GraphicsResourceTypes.h"
#include "MaterialManager.h"
#include "Resource.h"

namespace ns_zarn {

MaterialResourceSerializer::MaterialResourceSerializer()
    : JsonResourceSerializer(std::vector<std::string>{RESOURCE_TYPE_MATERIAL})
{
}

bool MaterialResourceSerializer::IsWrittenAlreadyImpl(Resource* resource, const std::string& file)
{
    // The material's pending setting changes go into the document first, so the base check looks
    // at current contents rather than the document as last loaded.
    MaterialManager::GetSingleton().WriteChangesIntoResource(resource->GetId());
    return JsonResourceSerializer::IsWrittenAlreadyImpl(resource, file);
}

} // namespace ns_zarn

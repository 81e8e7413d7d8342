// Looking game-design objects up for the handlers.
#include "ObjectLookups.h"

#include "VeltaneObjectEngine.h"

namespace ns_zarn {

IObject* FindObject(uint32_t id)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    return engine ? engine->GetIObjectPtr(id) : nullptr;
}

IObject* ReferencedObject(const IObject& holder, uint32_t property)
{
    return holder.HaveProperty(property) ? holder[property].AsObjectPtr() : nullptr;
}

} // namespace ns_zarn

// The checks the script functions make before they touch an object.
#include "ScriptedObjects.h"

#include "ObjectScriptBindingLog.h"
#include "VeltaneObjectRuleController.h"

namespace ns_zarn {

IObject* FindObject(unsigned int objectId)
{
    IObject* object = LookUpObject(objectId);
    if (!object)
        LogObjectMissing(objectId);
    return object;
}

IObject* FindObjectWithProperty(unsigned int objectId, unsigned int propertyId)
{
    IObject* object = FindObject(objectId);
    // The object is checked first, so a missing one is logged only once, by FindObject, and never
    // also reported as lacking the property.
    if (object && !object->HaveProperty(propertyId)) {
        LogObjectLacksProperty(propertyId, objectId);
        return nullptr;
    }
    return object;
}

IObject* FindObjectForWriting(unsigned int objectId, unsigned int propertyId)
{
    IObject* object = FindObject(objectId);
    // Unlike FindObjectWithProperty, the object need not hold the property yet; only the engine's
    // metadata is asked.
    if (object && !EngineDefines(propertyId)) {
        LogPropertyNotInEngineForWriting(propertyId);
        return nullptr;
    }
    return object;
}

bool MayHold(IObject* object, unsigned int propertyId, const unsigned int* ids, unsigned int count)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    const VeltaneObjectRuleController* rules = engine ? engine->GetRuleController() : nullptr;
    // With no engine or rule controller there is nothing to check against, so the write is allowed
    // rather than refused.
    if (!rules)
        return true;
    const unsigned int owner =
        rules->FindOwnerAmong(object->GetId(), static_cast<ENUM_OBJECT_PROPERTY>(propertyId), ids, count);
    // The null object id means FindOwnerAmong found no conflict among the count ids; any other id
    // it gives is logged with the object and property.
    if (owner == NULL_OBJECT_ID)
        return true;
    LogOwnerCircle(object->GetId(), owner, propertyId);
    return false;
}

} // namespace ns_zarn

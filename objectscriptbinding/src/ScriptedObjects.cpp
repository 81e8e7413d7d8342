// The checks the script functions make before they touch an object.
#include "ScriptedObjects.h"

#include "ObjectScriptBindingLog.h"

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
    if (object && !object->HaveProperty(propertyId)) {
        LogObjectLacksProperty(propertyId, objectId);
        return nullptr;
    }
    return object;
}

IObject* FindObjectForWriting(unsigned int objectId, unsigned int propertyId)
{
    IObject* object = FindObject(objectId);
    if (object && !EngineDefines(propertyId)) {
        LogPropertyNotInEngineForWriting(propertyId);
        return nullptr;
    }
    return object;
}

} // namespace ns_zarn

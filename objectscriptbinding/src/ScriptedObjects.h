// How the binding finds the objects and properties a script names.
#pragma once

#include "IObject.h"
#include "ObjectPropertyCollectionManager.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectManager.h"

#include <vector>

namespace ns_zarn {

// The object with the id, or null when the process has no engine or the engine no
// such object; the caller logs.
// Inline down to the id table: every script function call looks its object up.
inline IObject* LookUpObject(unsigned int objectId)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    VeltaneObjectManager* objects = engine ? engine->GetObjectManager() : nullptr;
    return objects ? objects->GetIObject(objectId) : nullptr;
}

// The value the engine holds for the object's property, or null: the read behind
// VeltaneObject::operator[] (every engine object keeps its values in the property
// columns). Made beside the object's look-up instead of through the object, the
// two look-ups overlap.
inline const VeltaneObjectProperty* LookUpValue(unsigned int objectId, unsigned int propertyId)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    const ObjectPropertyCollectionManager* columns = engine ? engine->GetObjectPropertyCollectionManager() : nullptr;
    return columns ? columns->GetValue(propertyId, objectId) : nullptr;
}

// True when the engine's metadata defines the property id.
inline bool EngineDefines(unsigned int propertyId)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    return engine && engine->HaveProperty(propertyId);
}

// The engine's type of a property id it defines.
inline ENUM_VELTANE_OBJECT_PROPERTY_TYPE EngineTypeOf(unsigned int propertyId)
{
    return VeltaneObjectEngine::GetSingleton().GetPropertyType(static_cast<ENUM_OBJECT_PROPERTY>(propertyId));
}

// The checks of the script functions; each gives null, with its message logged,
// when it fails.
// The object exists.
IObject* FindObject(unsigned int objectId);
// The object exists and holds the property.
IObject* FindObjectWithProperty(unsigned int objectId, unsigned int propertyId);
// The object exists and the engine defines the property (which the writers add
// when the object lacks it).
IObject* FindObjectForWriting(unsigned int objectId, unsigned int propertyId);
// The object may hold the ids in the property: none of them is the object itself or
// one of its owners, where the property owns what it refers to (the engine refuses
// such a write). Checked before a writer changes anything.
bool MayHold(IObject* object, unsigned int propertyId, const unsigned int* ids, unsigned int count);
inline bool MayHold(IObject* object, unsigned int propertyId, unsigned int id)
{
    return MayHold(object, propertyId, &id, 1);
}
inline bool MayHold(IObject* object, unsigned int propertyId, const std::vector<unsigned int>& ids)
{
    return MayHold(object, propertyId, ids.data(), static_cast<unsigned int>(ids.size()));
}
// Values of other types hold no object ids.
template <typename T>
bool MayHold(IObject*, unsigned int, const T&)
{
    return true;
}

} // namespace ns_zarn

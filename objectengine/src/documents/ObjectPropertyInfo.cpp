// ObjectPropertyInfo: the property facts of the world editor and of the game.
#include "ObjectPropertyInfo.h"

#include "GuardedJson.h"
#include "ObjectJsonValue.h"

namespace ns_zarn {

namespace {

// Returned whenever no valid type is known; it lies outside the accepted type range.
constexpr auto NO_TYPE = static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(10);

} // namespace

// The base knows no types, so every id gives NO_TYPE.
ENUM_VELTANE_OBJECT_PROPERTY_TYPE ObjectPropertyInfo::GetPropertyType(unsigned int)
{
    return NO_TYPE;
}

const Json::Value* WorldEditorObjectPropertyInfo::Entry(unsigned int propertyId) const
{
    // The entry is the member named by the id's decimal text; anything but a JSON object counts as
    // no entry.
    const Json::Value& entry = GuardedJson::Find(m_Properties, ObjectJson::IdName(propertyId));
    return entry.isObject() ? &entry : nullptr;
}

bool WorldEditorObjectPropertyInfo::IsOwned(unsigned int propertyId) const
{
    const Json::Value* entry = Entry(propertyId);
    bool own = false;
    // True only when the entry exists and "own" reads as true; a null "own" reads as false, and a
    // non-boolean one fails the Read.
    return entry && ObjectJson::Read(GuardedJson::Find(*entry, OWN), own) && own;
}

std::string WorldEditorObjectPropertyInfo::GetPropertyText(unsigned int propertyId)
{
    const Json::Value* entry = Entry(propertyId);
    std::string text;
    // A missing entry or a text that is neither string nor null gives an empty string.
    if (!entry || !ObjectJson::Read(GuardedJson::Find(*entry, TEXT), text))
        return std::string();
    return text;
}

ENUM_VELTANE_OBJECT_PROPERTY_TYPE WorldEditorObjectPropertyInfo::GetPropertyType(unsigned int propertyId)
{
    const Json::Value* entry = Entry(propertyId);
    unsigned int type = 0;
    // A type outside the value range is treated like a missing one, so callers see only valid
    // types or NO_TYPE.
    if (!entry || !ObjectJson::Read(GuardedJson::Find(*entry, TYPE), type) || type < PROPERTY_TYPE_ANY_OBJECT ||
        type > PROPERTY_TYPE_VECTOR4_ARRAY)
        return NO_TYPE;
    return static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(type);
}

void GameObjectPropertyInfo::InsertOwned(unsigned int propertyId, bool own)
{
    // A later call for the same id replaces the earlier flag.
    m_Owned[propertyId] = own;
}

bool GameObjectPropertyInfo::IsOwned(unsigned int propertyId) const
{
    auto found = m_Owned.find(propertyId);
    // An id never inserted counts as not owned.
    return found != m_Owned.end() && found->second;
}

} // namespace ns_zarn

// ObjectMetaData: reading the metadata document and the object records.
#include "ObjectMetaData.h"

#include "DocumentRecords.h"
#include "DocumentValueTypes.h"
#include "GuardedJson.h"
#include "IObject.h"
#include "ObjectEngineLog.h"
#include "ObjectJsonValue.h"
#include "ObjectPropertyFactory.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectManager.h"

#include <vector>

namespace ns_zarn {

namespace {

// Every parse step registers its properties in the engine-wide factory, not in this object.
ObjectPropertyFactory& Factory()
{
    return *VeltaneObjectEngine::GetSingleton().GetObjectPropertyFactory();
}

bool IsValueType(unsigned int type)
{
    // Accepts only the declared range of property types; any number outside it makes the
    // definition invalid.
    return type >= PROPERTY_TYPE_ANY_OBJECT && type <= PROPERTY_TYPE_VECTOR4_ARRAY;
}

// Reads one array element; a null element of an object-id array is the null id.
template <typename T>
bool ReadElement(const Json::Value& element, unsigned int type, T& out)
{
    // Only unsigned elements can hold object ids, so only they get the null-to-null-id rule; any
    // other null goes through the scalar Read.
    if constexpr (std::is_same_v<T, unsigned int>) {
        if (IsObjectArrayType(type) && element.isNull()) {
            out = NULL_OBJECT_ID;
            return true;
        }
    }
    return ObjectJson::Read(element, out);
}

// The elements of a JSON array that convert to T; the others are skipped.
template <typename T>
bool ReadElements(const Json::Value& array, unsigned int type, unsigned int propertyId, std::vector<T>& out)
{
    // A non-array is refused as a whole and out stays empty, which callers treat as "no value".
    if (!array.isArray()) {
        VELTANE_LOG_WARNING(OBJECT_ENGINE_LOGGER, "Property %u: an array was expected, the value is skipped",
                            propertyId);
        return false;
    }
    out.reserve(array.size());
    // A bad element is logged and dropped rather than failing the array, so [1, "x", 3] read as
    // unsigned gives [1, 3] and later indices shift down.
    for (Json::ArrayIndex i = 0; i < array.size(); ++i) {
        T element{};
        if (ReadElement(array[i], type, element))
            out.push_back(element);
        else
            VELTANE_LOG_WARNING(OBJECT_ENGINE_LOGGER,
                                "Property %u: element %u has the wrong type or does not fit it and is skipped",
                                propertyId, i);
    }
    return true;
}

} // namespace

// Each member is one property definition; the member name is used only in warnings, while the "id"
// member gives the property's id.
void ObjectMetaData::ParsePropertyMetaData(const Json::Value& properties)
{
    if (!properties.isObject())
        return;
    for (const std::string& name : properties.getMemberNames()) {
        const Json::Value& entry = GuardedJson::Find(properties, name);
        unsigned int type = 0;
        unsigned int id = 0;
        // Definitions missing a readable id or type, or whose type falls outside the value range,
        // are skipped before anything reaches the factory.
        if (!ObjectJson::Read(GuardedJson::Find(entry, TYPE), type) ||
            !ObjectJson::Read(GuardedJson::Find(entry, ID), id) || !IsValueType(type)) {
            VELTANE_LOG_WARNING(OBJECT_ENGINE_LOGGER, "Property definition [%s] has no valid id or type and is skipped",
                                name.c_str());
            continue;
        }
        Factory().InsertProperyMetaData(id, {static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(type)});
        const Json::Value& defaultValue = GuardedJson::Find(entry, DEFAULT);
        // No default is built when the member is absent or null, or when the factory did not take
        // the id.
        if (defaultValue.isNull() || !Factory().HaveProperty(id))
            continue;
        // A second definition of the id keeps the first one's type and default.
        VeltaneObjectProperty* made = Factory().CreateDefaultProperty(id, Factory().GetPropertyType(id));
        // A default that fails to read is handed back to the factory, so the property keeps no
        // half-filled default.
        if (made && !MakeDefaultValue(made, defaultValue)) {
            VELTANE_LOG_WARNING(
                OBJECT_ENGINE_LOGGER,
                "Property %u: the default value has the wrong type or does not fit it; it has no default", id);
            Factory().DestoryDefaultProperty(id, made);
        }
    }
}

// Reads every set first and resolves inheritance only afterwards, so a set may name a parent that
// is defined in a later member.
void ObjectMetaData::ParsePropertySetMetaData(const Json::Value& propertySets)
{
    if (!propertySets.isObject())
        return;
    for (const std::string& name : propertySets.getMemberNames()) {
        const Json::Value& entry = GuardedJson::Find(propertySets, name);
        unsigned int id = 0;
        // An id seen before is refused, so the first set to use an id wins and later ones are only
        // logged.
        if (!ObjectJson::Read(GuardedJson::Find(entry, ID), id) || m_PropertySets.count(id) != 0) {
            VELTANE_LOG_WARNING(OBJECT_ENGINE_LOGGER, "Property set [%s] has no valid id or repeats one and is skipped",
                                name.c_str());
            continue;
        }
        PROPERTY_SET& set = m_PropertySets[id];
        const Json::Value& inherit = GuardedJson::Find(entry, INHERIT);
        // A missing or null "inherit" leaves parent at the all-bits-set null id; only a present
        // but unreadable one is logged.
        if (!inherit.isNull() && !ObjectJson::Read(inherit, set.parent)) {
            VELTANE_LOG_WARNING(OBJECT_ENGINE_LOGGER,
                                "Property set [%s] has an invalid \"inherit\"; it inherits nothing", name.c_str());
            set.parent = NULL_OBJECT_ID;
        }
        const Json::Value& properties = GuardedJson::Find(entry, PROPERTIES);
        // Non-array "properties" adds nothing; elements that are not unsigned ids are dropped
        // without a warning, and repeats collapse in the set.
        for (Json::ArrayIndex i = 0; properties.isArray() && i < properties.size(); ++i) {
            unsigned int propertyId = 0;
            if (ObjectJson::Read(properties[i], propertyId))
                set.propertyIds.insert(propertyId);
        }
    }
    // Sets resolved as the parent of an earlier set are already initialized, so calling for them
    // again does no work.
    for (const auto& entry : m_PropertySets)
        InitializePropertySet(entry.first);
}

// Example: sets 3 inherits 2, 2 inherits 1, 1 inherits nothing. The walk from 3 collects [3, 2, 1]
// and stops at 1's null parent; merging from the end leaves 1 as is, gives 2 the ids of 1, then 3
// the ids of 2 (which already include 1's).
void ObjectMetaData::InitializePropertySet(unsigned int setId)
{
    // Walk up to the first ancestor that is resolved already (or missing), then
    // merge downwards. A chain that comes back to itself is cut where it closes.
    std::vector<unsigned int> chain;
    std::set<unsigned int> onChain;
    for (unsigned int current = setId; current != NULL_OBJECT_ID;) {
        auto found = m_PropertySets.find(current);
        if (found == m_PropertySets.end() || found->second.initialized)
            break;
        // For a cycle 1 to 2 to 1 the walk collects [1, 2] and stops when 1 repeats. Merging then
        // finds 2's parent 1 not yet initialized, so 2 keeps only its own ids, while 1 takes 2's.
        if (!onChain.insert(current).second) {
            VELTANE_LOG_WARNING(OBJECT_ENGINE_LOGGER,
                                "Property set %u inherits from itself through its parents; the cycle is cut", current);
            break;
        }
        chain.push_back(current);
        current = found->second.parent;
    }
    // Counts down so each set is merged after its parent; the parent must already be initialized,
    // which a missing parent or a cut cycle never is.
    for (size_t i = chain.size(); i-- > 0;) {
        PROPERTY_SET& set = m_PropertySets[chain[i]];
        auto parent = m_PropertySets.find(set.parent);
        if (parent != m_PropertySets.end() && parent->second.initialized)
            set.propertyIds.insert(parent->second.propertyIds.begin(), parent->second.propertyIds.end());
        set.initialized = true;
    }
}

// Runs after the property and set parsing, since it reads the sets through GetPropertySet.
void ObjectMetaData::ParseObjectMetaData(const Json::Value& objectClasses)
{
    if (!objectClasses.isObject())
        return;
    VeltaneObjectManager& manager = *VeltaneObjectEngine::GetSingleton().GetObjectManager();
    for (const std::string& name : objectClasses.getMemberNames()) {
        const Json::Value& entry = GuardedJson::Find(objectClasses, name);
        unsigned int classId = 0;
        if (!ObjectJson::Read(GuardedJson::Find(entry, ID), classId)) {
            VELTANE_LOG_WARNING(OBJECT_ENGINE_LOGGER, "Object class [%s] has no valid id and is skipped", name.c_str());
            continue;
        }
        // The manager may refuse a class id; the class is then skipped with no warning.
        IObject* defaults = manager.CreateDefaultObject(classId);
        if (!defaults)
            continue;
        // A property named both in the list and in the set, or twice in the list, is added to the
        // default object only once.
        auto addOnce = [defaults](unsigned int propertyId) {
            const auto prop = static_cast<ENUM_OBJECT_PROPERTY>(propertyId);
            if (!defaults->HaveProperty(prop))
                defaults->AddDefaultProperty(prop);
        };
        const Json::Value& properties = GuardedJson::Find(entry, PROPERTIES);
        for (Json::ArrayIndex i = 0; properties.isArray() && i < properties.size(); ++i) {
            unsigned int propertyId = 0;
            if (ObjectJson::Read(properties[i], propertyId))
                addOnce(propertyId);
        }
        const Json::Value& setMember = GuardedJson::Find(entry, OBJECT_PROPERTY_SET);
        unsigned int setId = 0;
        // A missing or unreadable "objectPropertySet" leaves the class with just its listed
        // properties; an unknown set id adds nothing.
        if (setMember.isNull() || !ObjectJson::Read(setMember, setId))
            continue;
        if (const std::set<unsigned int>* set = GetPropertySet(setId))
            for (unsigned int propertyId : *set)
                addOnce(propertyId);
    }
}

void ObjectMetaData::Clear()
{
    m_PropertySets.clear();
}

// The pointer stays valid until Clear, or until a new set is inserted into the map does not move
// it, since std::map nodes keep their place.
const std::set<unsigned int>* ObjectMetaData::GetPropertySet(unsigned int setId) const
{
    auto found = m_PropertySets.find(setId);
    return found != m_PropertySets.end() ? &found->second.propertyIds : nullptr;
}

bool ObjectMetaData::MakeDefaultValue(VeltaneObjectProperty* property, const Json::Value& json)
{
    // A null property or null JSON counts as success, so callers only warn on a default that is
    // present and wrong.
    if (!property || json.isNull())
        return true;
    bool made = false;
    // The visitor picks T from the property's declared type, so the JSON must match that type; a
    // float property given "abc" fails here.
    VisitDocumentValueType(property->GetPropertyType(), [&](auto tag, bool isArray) {
        using T = typename decltype(tag)::Type;
        if (!isArray) {
            T value{};
            made = ObjectJson::Read(json, value);
            if (made)
                property->SetProperty(value);
            return;
        }
        std::vector<T> elements;
        // Every element of a default id array is a number; null reads as 0 here.
        made = ReadElements(json, PROPERTY_TYPE_UINT_ARRAY, 0, elements);
        // An array default is reported as made even when some elements were dropped; only a
        // non-array fails.
        property->Reserve(static_cast<unsigned int>(elements.size()));
        for (const T& element : elements)
            property->PushBack(element);
    });
    return made;
}

// Must run before FillObject, which looks objects up and skips every record whose object does not
// exist yet.
void ObjectMetaData::ParseObjectData(const Json::Value* document, unsigned int settingWhenNull)
{
    if (!document || !document->isObject())
        return;
    VeltaneObjectManager& manager = *VeltaneObjectEngine::GetSingleton().GetObjectManager();
    for (const std::string& name : document->getMemberNames()) {
        const Json::Value& record = GuardedJson::Find(*document, name);
        unsigned int classId = 0;
        unsigned int id = 0;
        unsigned int setting = settingWhenNull;
        const Json::Value& settingValue = GuardedJson::Find(record, SETTING);
        // A record is skipped without a warning when the builder does not take its id, its class
        // does not read, or a present "setting" does not read.
        if (!TakenRecordId(name, record, id) || !ObjectJson::Read(GuardedJson::Find(record, CLASS), classId) ||
            (!settingValue.isNull() && !ObjectJson::Read(settingValue, setting)))
            continue;
        // The id decides the party.
        if (IObject* object = manager.CreateEmptyObject(id, classId))
            object->SetSetting(setting);
    }
}

// Properties are filled only into objects made by ParseObjectData; member names that are not plain
// decimal ids are ignored.
void ObjectMetaData::FillObject(const Json::Value* document, ObjectListener* mirror)
{
    if (!document || !document->isObject())
        return;
    VeltaneObjectManager& manager = *VeltaneObjectEngine::GetSingleton().GetObjectManager();
    for (const std::string& name : document->getMemberNames()) {
        const Json::Value& record = GuardedJson::Find(*document, name);
        unsigned int id = NULL_OBJECT_ID;
        IObject* object = TakenRecordId(name, record, id) ? manager.GetIObject(id) : nullptr;
        if (!object)
            continue;
        const Json::Value& data = GuardedJson::Find(record, PROPERTY_DATA);
        for (const std::string& propertyName : data.isObject() ? data.getMemberNames() : Json::Value::Members()) {
            unsigned int propertyId = 0;
            if (ObjectJson::ParseIdName(propertyName, propertyId))
                ParseSingleProperty(object, propertyId, GuardedJson::Find(data, propertyName));
        }
        // The mirror is attached only after every property of the record has been added, so those
        // loading adds are made before it listens.
        if (mirror)
            object->AddListener(mirror);
    }
}

void ObjectMetaData::ParseSingleProperty(IObject* object, unsigned int propertyId, const Json::Value& value)
{
    // A property id without a factory definition is ignored, since its type decides how the JSON
    // is read.
    if (!Factory().HaveProperty(propertyId))
        return;
    const unsigned int type = Factory().GetPropertyType(propertyId);
    const auto prop = static_cast<ENUM_OBJECT_PROPERTY>(propertyId);
    VisitDocumentValueType(type, [&](auto tag, bool isArray) {
        using T = typename decltype(tag)::Type;
        // A null for a single value of a non-object type adds no property at all.
        if (value.isNull()) {
            // The writer gives null for an empty array and for the null object id.
            if (isArray)
                object->AddEmptyProperty(prop);
            else if (IsSingleObjectType(type))
                object->AddProperty(prop, NULL_OBJECT_ID);
            return;
        }
        if (!isArray) {
            T single{};
            if (ObjectJson::Read(value, single))
                object->AddProperty(prop, single);
            else
                VELTANE_LOG_WARNING(OBJECT_ENGINE_LOGGER,
                                    "Property %u of object %u has the wrong type or does not fit it and is skipped",
                                    propertyId, object->GetId());
            return;
        }
        std::vector<T> elements;
        // A non-array value adds nothing (ReadElements logs it); otherwise the elements that read
        // are added, possibly fewer than written.
        if (ReadElements(value, type, propertyId, elements))
            object->AddProperty(prop, elements);
    });
}

} // namespace ns_zarn

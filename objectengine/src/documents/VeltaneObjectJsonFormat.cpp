// VeltaneObjectJsonFormat: mirroring every object change into the object-data document.
#include "VeltaneObjectJsonFormat.h"

#include "DocumentValueTypes.h"
#include "FormerValueForms.h"
#include "GuardedJson.h"
#include "ObjectEngineLog.h"
#include "ObjectJsonValue.h"
#include "ObjectPropertyFactory.h"
#include "PropertyValueAccess.h"
#include "VeltaneJsoncppEntity.h"
#include "VeltaneObjectEngine.h"

#include <type_traits>
#include <vector>

namespace ns_zarn {

namespace {

// Asks the engine's factory each time, so a type registered after construction is seen.
unsigned int DeclaredType(ENUM_OBJECT_PROPERTY prop)
{
    return VeltaneObjectEngine::GetSingleton().GetObjectPropertyFactory()->GetPropertyType(prop);
}

// Both int and unsigned values may carry object ids, so both get the null-id check.
template <typename T>
constexpr bool IsIdValue = std::is_same_v<T, unsigned int> || std::is_same_v<T, int>;

// A value as the document stores it; with nullIds, the null id (all bits set,
// -1 as int) becomes null.
template <typename T>
Json::Value ToDocument(const T& value, bool nullIds)
{
    // Example: an int of -1 casts to 0xFFFFFFFF, the null id, so with nullIds it is written as
    // null; with nullIds false the number is kept.
    if constexpr (IsIdValue<T>) {
        if (nullIds && static_cast<unsigned int>(value) == NULL_OBJECT_ID)
            return Json::Value();
    }
    return ObjectJson::ToJson(value);
}

// Used where the document's shape differs from what the change needs; the change is then dropped
// and the object and document disagree until rewritten.
void LogShape(const char* what, IObject* object, ENUM_OBJECT_PROPERTY prop)
{
    VELTANE_LOG_WARNING(OBJECT_ENGINE_LOGGER, "Document of object %u, property %u: %s; the change is not mirrored",
                        object->GetId(), static_cast<unsigned int>(prop), what);
}

} // namespace

// The document pointer and change count are taken once here; KnownRecordOf compares later counts
// against this one.
VeltaneObjectJsonFormat::VeltaneObjectJsonFormat(VeltaneJsoncppEntity* entity)
    : m_Entity(entity), m_Document(entity ? entity->GetEntityPtr() : nullptr),
      m_KnownChangeCount(entity ? entity->GetChangeCount() : 0), m_FormerForms(std::make_unique<FormerValueForms>())
{
}

VeltaneObjectJsonFormat::~VeltaneObjectJsonFormat() = default;

// For property types FormerValueForms holds, the member is handed to Keep before the change and to
// Restore after it, so whatever Restore puts back is applied over the freshly written value; other
// types just run the change.
template <typename CHANGE>
void VeltaneObjectJsonFormat::Rewrite(IObject* object, ENUM_OBJECT_PROPERTY prop, Json::Value& member, CHANGE&& change)
{
    if (!FormerValueForms::Holds(DeclaredType(prop))) {
        change();
        return;
    }
    const unsigned int id = object->GetId();
    m_FormerForms->Keep(id, prop, member);
    change();
    m_FormerForms->Restore(id, prop, member);
}

// Asks the entity each time rather than returning the pointer kept at construction.
Json::Value* VeltaneObjectJsonFormat::GetJsonValuePtr() const
{
    return m_Entity ? m_Entity->GetEntityPtr() : nullptr;
}

VeltaneObjectJsonFormat::KnownRecord* VeltaneObjectJsonFormat::KnownRecordOf(unsigned int id)
{
    // Code outside the mirror may have replaced records or the whole document,
    // which frees what the table points at: then everything is looked up afresh.
    const uint64_t changeCount = m_Entity ? m_Entity->GetChangeCount() : 0;
    // Returning null sends the caller down the slow path, which looks the record up and remembers
    // it again under the new count.
    if (changeCount != m_KnownChangeCount) {
        ForgetAll();
        m_KnownChangeCount = changeCount;
        return nullptr;
    }
    return m_Known.Get(id);
}

void VeltaneObjectJsonFormat::Remember(unsigned int id, Json::Value* data, ENUM_OBJECT_PROPERTY prop,
                                       Json::Value* member)
{
    // A freed slot is reused before the store grows, so an id that is forgotten and remembered
    // again does not add a new slot.
    KnownRecord* known = m_Known.Get(id);
    if (!known) {
        if (m_FreeKnown.empty()) {
            known = &m_KnownStore.emplace_back();
        } else {
            known = m_FreeKnown.back();
            m_FreeKnown.pop_back();
        }
        m_Known.Insert(id, known);
    }
    *known = KnownRecord{data, prop, member};
}

void VeltaneObjectJsonFormat::Forget(unsigned int id)
{
    if (KnownRecord* known = m_Known.Remove(id))
        m_FreeKnown.push_back(known);
}

void VeltaneObjectJsonFormat::ForgetAll()
{
    // The table, the store and the free list are cleared together, so no table or free-list entry
    // is left pointing into a cleared slot.
    m_Known.Clear();
    m_KnownStore.clear();
    m_FreeKnown.clear();
}

Json::Value* VeltaneObjectJsonFormat::Record(unsigned int id)
{
    // A missing record is created as null, which counts as usable; AddObject fills a null record,
    // and other callers add members to it.
    Json::Value* record = m_Document ? GuardedJson::FindOrCreate(*m_Document, ObjectJson::IdName(id)) : nullptr;
    if (record && (record->isObject() || record->isNull()))
        return record;
    VELTANE_LOG_WARNING(OBJECT_ENGINE_LOGGER,
                        "Document record of object %u is not a JSON object; the change is not mirrored", id);
    return nullptr;
}

// Gives the JSON member of one property, creating the record, its "propertyData" and the member
// when absent, and caches where it was found.
Json::Value* VeltaneObjectJsonFormat::PropertyValue(IObject* object, ENUM_OBJECT_PROPERTY prop)
{
    const unsigned int id = object->GetId();
    // Fast path: a repeated change to the same property of the same object returns the cached
    // member with no lookups.
    if (KnownRecord* known = KnownRecordOf(id)) {
        // A member stays where it is until it is removed, which the mirror itself
        // does (and then forgets it); the record's other members may come and go.
        if (known->lastMember && known->lastProperty == prop)
            return known->lastMember;
        // Another property of a known record is reached straight from the cached "propertyData";
        // operator[] creates the member if absent.
        if (known->data->isObject()) {
            known->lastProperty = prop;
            known->lastMember = &(*known->data)[ObjectJson::IdName(prop)];
            return known->lastMember;
        }
    }
    Json::Value* record = Record(id);
    Json::Value* data = record ? GuardedJson::FindOrCreate(*record, PROPERTY_DATA) : nullptr;
    Json::Value* value = data ? GuardedJson::FindOrCreate(*data, ObjectJson::IdName(prop)) : nullptr;
    // Only a record whose "propertyData" or member could not be reached is logged; a missing
    // record was already logged by Record.
    if (!value && record)
        LogShape("\"propertyData\" is not a JSON object", object, prop);
    if (value)
        Remember(id, data, prop, value);
    return value;
}

Json::Value* VeltaneObjectJsonFormat::ArrayValue(IObject* object, ENUM_OBJECT_PROPERTY prop)
{
    Json::Value* value = PropertyValue(object, prop);
    // Null is accepted because empty arrays are written as null; callers turn it into an array
    // before adding elements.
    if (!value || value->isArray() || value->isNull())
        return value;
    LogShape("the value is not an array", object, prop);
    return nullptr;
}

void VeltaneObjectJsonFormat::AddObject(IObject* object)
{
    Json::Value* record = object ? Record(object->GetId()) : nullptr;
    // Only a fresh (null) record is filled; an object whose record already exists keeps it as it
    // is.
    if (!record || !record->isNull())
        return;
    // The record is rebuilt, so any cached member pointer for this id is dropped before the old
    // members are overwritten.
    Forget(object->GetId());
    (*record)[ID] = ObjectJson::ToJson(object->GetId());
    (*record)[NAME] = "WorldEditor";
    (*record)[CLASS] = ObjectJson::ToJson(static_cast<unsigned int>(object->GetClass()));
    (*record)[SETTING] = ToDocument(object->GetSetting(), true);
    Json::Value& data = (*record)[PROPERTY_DATA] = Json::Value(Json::objectValue);
    std::vector<ENUM_OBJECT_PROPERTY> properties;
    object->GetAllProperties(properties);
    for (ENUM_OBJECT_PROPERTY prop : properties) {
        // Each member starts as null so that properties written as nothing (an empty array) stay
        // null.
        Json::Value& value = data[ObjectJson::IdName(prop)] = Json::Value();
        ParseVeltaneObjectProperty(&(*object)[prop], value);
        // Forms kept by RemoveObject or DeletePropertyComplete for this id and property are put
        // back here, once the new value is written.
        if (FormerValueForms::Holds(DeclaredType(prop)))
            m_FormerForms->Restore(object->GetId(), prop, value);
    }
}

void VeltaneObjectJsonFormat::RemoveObject(unsigned int id)
{
    // Forgotten first, since removing the record frees the members the cache points at.
    Forget(id);
    if (!m_Document || !m_Document->isObject())
        return;
    const std::string name = ObjectJson::IdName(id);
    Json::Value* record = GuardedJson::FindExisting(*m_Document, name);
    Json::Value* data = record ? GuardedJson::FindExisting(*record, PROPERTY_DATA) : nullptr;
    if (data && data->isObject()) {
        for (auto member = data->begin(); member != data->end(); ++member) {
            unsigned int prop = 0;
            // Held members are moved out before the record is removed, so a later AddObject with
            // the same id can restore them.
            if (ObjectJson::ParseIdName(member.name(), prop) &&
                FormerValueForms::Holds(DeclaredType(static_cast<ENUM_OBJECT_PROPERTY>(prop))))
                m_FormerForms->Keep(id, prop, std::move(*member));
        }
    }
    m_Document->removeMember(name);
}

void VeltaneObjectJsonFormat::SettingChangedComplete(IObject* object, unsigned int, unsigned int newSetting)
{
    // The old setting is not needed; a null id setting is written as null, as AddObject writes it.
    if (Json::Value* record = Record(object->GetId()))
        (*record)[SETTING] = ToDocument(newSetting, true);
}

void VeltaneObjectJsonFormat::AddPropertyComplete(IObject* object, ENUM_OBJECT_PROPERTY prop,
                                                  const VeltaneObjectProperty* property)
{
    if (Json::Value* value = PropertyValue(object, prop)) {
        // The member is reset to null before writing, so a property that writes nothing (an empty
        // array) ends as null rather than keeping an old value.
        Rewrite(object, prop, *value, [&] {
            *value = Json::Value();
            ParseVeltaneObjectProperty(property, *value);
        });
    }
}

void VeltaneObjectJsonFormat::DeletePropertyComplete(IObject* object, ENUM_OBJECT_PROPERTY prop,
                                                     const VeltaneObjectProperty*)
{
    // FindExisting is used so that deleting a property never creates a record or "propertyData"
    // that was not there.
    Json::Value* record =
        m_Document ? GuardedJson::FindExisting(*m_Document, ObjectJson::IdName(object->GetId())) : nullptr;
    Json::Value* data = record ? GuardedJson::FindExisting(*record, PROPERTY_DATA) : nullptr;
    if (data && data->isObject()) {
        // The cached member is about to be removed from the document, so it is dropped here; this
        // is the removal that PropertyValue relies on.
        if (KnownRecord* known = m_Known.Get(object->GetId()); known && known->lastProperty == prop)
            known->lastMember = nullptr;
        const std::string name = ObjectJson::IdName(prop);
        // A held form is moved out before removeMember, so the value survives for a later re-add
        // of the property.
        if (FormerValueForms::Holds(DeclaredType(prop)))
            if (Json::Value* removed = GuardedJson::FindExisting(*data, name))
                m_FormerForms->Keep(object->GetId(), prop, std::move(*removed));
        data->removeMember(name);
    }
}

void VeltaneObjectJsonFormat::ClearArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop,
                                                 const VeltaneObjectProperty*)
{
    // An empty array is written as null, the same form ParseVeltaneObjectProperty and
    // RemoveValueFromJsonArray give.
    if (Json::Value* value = PropertyValue(object, prop))
        Rewrite(object, prop, *value, [&] { *value = Json::Value(); });
}

template <typename T>
void VeltaneObjectJsonFormat::InsertElements(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                             const T* elements, unsigned int count, bool nullIds)
{
    // A zero count or no elements leaves the document untouched, including not creating the
    // property's member.
    if (count == 0 || !elements)
        return;
    Json::Value* value = ArrayValue(object, prop);
    if (!value)
        return;
    Rewrite(object, prop, *value, [&] {
        if (value->isNull())
            *value = Json::Value(Json::arrayValue);
        const unsigned int oldSize = value->size();
        // Shifts the tail up by count from the end so nothing is overwritten before it is copied.
        // Example: size 3, index 1, count 2 moves [2] to [4] and [1] to [3], then writes the new
        // elements at [1] and [2], giving size 5.
        for (unsigned int i = oldSize; i-- > index;)
            (*value)[i + count] = (*value)[i];
        for (unsigned int i = 0; i < count; ++i)
            (*value)[index + i] = ToDocument(elements[i], nullIds);
    });
}

template <typename T>
void VeltaneObjectJsonFormat::InsertElement(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                            const T& element)
{
    Json::Value* array = ArrayValue(object, prop);
    // An index past the end is ignored, as inserting there would leave null holes in the array.
    if (array && index <= array->size())
        InsertElements(object, prop, index, &element, 1, IsObjectArrayType(DeclaredType(prop)));
}

template <typename T>
void VeltaneObjectJsonFormat::ChangeValue(IObject* object, ENUM_OBJECT_PROPERTY prop, const T& value)
{
    // Single object-id values write the null id as null, as ParseVeltaneObjectProperty does.
    if (Json::Value* member = PropertyValue(object, prop))
        Rewrite(object, prop, *member, [&] { *member = ToDocument(value, IsSingleObjectType(DeclaredType(prop))); });
}

template <typename T>
void VeltaneObjectJsonFormat::ChangeElement(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                            const T& value)
{
    Json::Value* array = ArrayValue(object, prop);
    if (!array)
        return;
    // Changing an element the document lacks is logged and dropped, rather than growing the array
    // with null holes.
    if (index >= array->size()) {
        LogShape("the element does not exist", object, prop);
        return;
    }
    // Only the int member writes the null id as null; the unsigned one keeps the
    // number, which reads back as the null id all the same.
    Rewrite(object, prop, *array, [&] {
        (*array)[index] = ToDocument(value, std::is_same_v<T, int> && IsObjectArrayType(DeclaredType(prop)));
    });
}

void VeltaneObjectJsonFormat::RemoveValueFromJsonArray(Json::Value& array, unsigned int index)
{
    // An out-of-range index or a non-array, including a null empty array, is ignored.
    if (!array.isArray() || index >= array.size())
        return;
    Json::Value removed;
    array.removeIndex(index, &removed);
    // A now empty array is written as null, the same form as an array that was never filled.
    if (array.size() == 0)
        array = Json::Value();
}

// The erase goes through Rewrite, so held forms are kept and restored as for any other change.
void VeltaneObjectJsonFormat::PropertyEraseElement(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index)
{
    if (Json::Value* array = ArrayValue(object, prop))
        Rewrite(object, prop, *array, [&] { RemoveValueFromJsonArray(*array, index); });
}

// Each InsertComplete overload forwards to InsertElement; T is fixed by the overload, so the
// element is written with that type's ToJson.
void VeltaneObjectJsonFormat::InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                             const Vector4& element)
{
    InsertElement(object, prop, index, element);
}

void VeltaneObjectJsonFormat::InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                             const Vector3& element)
{
    InsertElement(object, prop, index, element);
}

void VeltaneObjectJsonFormat::InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                             const Vector2& element)
{
    InsertElement(object, prop, index, element);
}

void VeltaneObjectJsonFormat::InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                             bool element)
{
    InsertElement(object, prop, index, element);
}

void VeltaneObjectJsonFormat::InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                             const std::string& element)
{
    InsertElement(object, prop, index, element);
}

void VeltaneObjectJsonFormat::InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                             unsigned int element)
{
    InsertElement(object, prop, index, element);
}

void VeltaneObjectJsonFormat::InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                             int element)
{
    InsertElement(object, prop, index, element);
}

void VeltaneObjectJsonFormat::InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                             float element)
{
    InsertElement(object, prop, index, element);
}

// Each InsertArrayComplete overload forwards the whole block, so the document array shifts once
// for all count elements.
void VeltaneObjectJsonFormat::InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                  const Vector4* elements, unsigned int count)
{
    InsertElements(object, prop, index, elements, count, IsObjectType(DeclaredType(prop)));
}

void VeltaneObjectJsonFormat::InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                  const Vector3* elements, unsigned int count)
{
    InsertElements(object, prop, index, elements, count, IsObjectType(DeclaredType(prop)));
}

void VeltaneObjectJsonFormat::InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                  const Vector2* elements, unsigned int count)
{
    InsertElements(object, prop, index, elements, count, IsObjectType(DeclaredType(prop)));
}

void VeltaneObjectJsonFormat::InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                  const bool* elements, unsigned int count)
{
    InsertElements(object, prop, index, elements, count, IsObjectType(DeclaredType(prop)));
}

void VeltaneObjectJsonFormat::InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                  const std::string* elements, unsigned int count)
{
    InsertElements(object, prop, index, elements, count, IsObjectType(DeclaredType(prop)));
}

void VeltaneObjectJsonFormat::InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                  const unsigned int* elements, unsigned int count)
{
    InsertElements(object, prop, index, elements, count, IsObjectType(DeclaredType(prop)));
}

void VeltaneObjectJsonFormat::InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                  const int* elements, unsigned int count)
{
    InsertElements(object, prop, index, elements, count, IsObjectType(DeclaredType(prop)));
}

void VeltaneObjectJsonFormat::InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                  const float* elements, unsigned int count)
{
    InsertElements(object, prop, index, elements, count, IsObjectType(DeclaredType(prop)));
}

// Each EraseComplete overload ignores the erased value; only the index is needed to remove the
// element.
void VeltaneObjectJsonFormat::EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                            const Vector4&)
{
    PropertyEraseElement(object, prop, index);
}

void VeltaneObjectJsonFormat::EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                            const Vector3&)
{
    PropertyEraseElement(object, prop, index);
}

void VeltaneObjectJsonFormat::EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                            const Vector2&)
{
    PropertyEraseElement(object, prop, index);
}

void VeltaneObjectJsonFormat::EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, bool)
{
    PropertyEraseElement(object, prop, index);
}

void VeltaneObjectJsonFormat::EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                            const std::string&)
{
    PropertyEraseElement(object, prop, index);
}

void VeltaneObjectJsonFormat::EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                            unsigned int)
{
    PropertyEraseElement(object, prop, index);
}

void VeltaneObjectJsonFormat::EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, int)
{
    PropertyEraseElement(object, prop, index);
}

void VeltaneObjectJsonFormat::EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, float)
{
    PropertyEraseElement(object, prop, index);
}

// Each ValueChangedComplete overload ignores the old value and writes the new one over the member.
void VeltaneObjectJsonFormat::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, const Vector4&,
                                                   const Vector4& value)
{
    ChangeValue(object, prop, value);
}

void VeltaneObjectJsonFormat::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, const Vector3&,
                                                   const Vector3& value)
{
    ChangeValue(object, prop, value);
}

void VeltaneObjectJsonFormat::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, const Vector2&,
                                                   const Vector2& value)
{
    ChangeValue(object, prop, value);
}

void VeltaneObjectJsonFormat::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, bool, bool value)
{
    ChangeValue(object, prop, value);
}

void VeltaneObjectJsonFormat::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, const std::string&,
                                                   const std::string& value)
{
    ChangeValue(object, prop, value);
}

void VeltaneObjectJsonFormat::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int,
                                                   unsigned int value)
{
    ChangeValue(object, prop, value);
}

void VeltaneObjectJsonFormat::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, int, int value)
{
    ChangeValue(object, prop, value);
}

void VeltaneObjectJsonFormat::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, float, float value)
{
    ChangeValue(object, prop, value);
}

// Each ArrayValueChangedComplete overload ignores the old element and replaces only the one at
// index.
void VeltaneObjectJsonFormat::ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                        const Vector4&, const Vector4& value)
{
    ChangeElement(object, prop, index, value);
}

void VeltaneObjectJsonFormat::ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                        const Vector3&, const Vector3& value)
{
    ChangeElement(object, prop, index, value);
}

void VeltaneObjectJsonFormat::ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                        const Vector2&, const Vector2& value)
{
    ChangeElement(object, prop, index, value);
}

void VeltaneObjectJsonFormat::ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                        bool, bool value)
{
    ChangeElement(object, prop, index, value);
}

void VeltaneObjectJsonFormat::ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                        const std::string&, const std::string& value)
{
    ChangeElement(object, prop, index, value);
}

void VeltaneObjectJsonFormat::ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                        unsigned int, unsigned int value)
{
    ChangeElement(object, prop, index, value);
}

void VeltaneObjectJsonFormat::ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                        int, int value)
{
    ChangeElement(object, prop, index, value);
}

void VeltaneObjectJsonFormat::ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                                        float, float value)
{
    ChangeElement(object, prop, index, value);
}

void VeltaneObjectJsonFormat::ParseVeltaneObjectProperty(const VeltaneObjectProperty* property, Json::Value& value)
{
    // A null property writes nothing and leaves value as the caller set it.
    if (!property)
        return;
    const unsigned int type = property->GetPropertyType();
    VisitDocumentValueType(type, [&](auto tag, bool isArray) {
        using T = typename decltype(tag)::Type;
        if (!isArray) {
            // A single object-id property writes the null id as null, which ParseSingleProperty
            // reads back as the null id.
            value = ToDocument(ReadPropertyValue<T>(*property), IsSingleObjectType(type));
            return;
        }
        const unsigned int size = property->Size();
        // An empty array of any other type leaves value unchanged, which is null when called from
        // AddObject or AddPropertyComplete.
        if (size == 0) {
            // Of the empty arrays only a Vector2 array is written as [].
            if (type == PROPERTY_TYPE_VECTOR2_ARRAY)
                value = Json::Value(Json::arrayValue);
            return;
        }
        // Resizes once to the final size and then fills each index, rather than appending element
        // by element.
        value = Json::Value(Json::arrayValue);
        value.resize(size);
        for (unsigned int i = 0; i < size; ++i)
            value[i] = ToDocument(ReadPropertyValue<T>((*property)[i]), IsObjectArrayType(type));
    });
}

} // namespace ns_zarn

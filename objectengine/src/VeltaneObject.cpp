// VeltaneObject: its typed operations on the property collections, with their notifications.
#include "VeltaneObject.h"

#include "ObjectEngineLog.h"
#include "ObjectPropertyCollection.h"
#include "ObjectPropertyCollectionManager.h"
#include "ObjectPropertyFactory.h"
#include "ObjectPropertyInfo.h"
#include "PropertyValueAccess.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectManager.h"
#include "VeltaneObjectRuleController.h"

#include <algorithm>

namespace ns_zarn {

namespace {

// Every helper below reaches the engine's parts through this singleton, so the property operations
// in this file need an engine whose parts exist, that is between BuildParts and TearDownParts.
VeltaneObjectEngine& Engine()
{
    return VeltaneObjectEngine::GetSingleton();
}

// The factory pointer is dereferenced without a check; callers rely on the engine's parts being
// built.
ObjectPropertyFactory& Factory()
{
    return *Engine().GetObjectPropertyFactory();
}

// Whether object references held in prop own the objects they refer to, as the
// metadata says through the engine's property info.
bool IsOwnedProperty(ENUM_OBJECT_PROPERTY prop)
{
    const ObjectPropertyInfo* info = Engine().GetObjectPropertyInfo();
    // With no property info yet, every property counts as not owned. The info is only made in
    // BuildWorld, after the parts, so a column created before then is never an owning one.
    return info && info->IsOwned(prop);
}

// Only unsigned int and int values go through the ownership check and the string-array handling
// below; floats, vectors, bools and strings never do.
template <typename T>
constexpr bool IsIdType = std::is_same_v<T, unsigned int> || std::is_same_v<T, int>;

// Holds back what a write on an owning collection releases until the write has
// told every listener: releasing may destroy the object written (see
// VeltaneObjectRuleController::ReleaseHold). Nothing for other collections.
VeltaneObjectRuleController::ReleaseHold HoldReleases(const ObjectPropertyColumn* collection)
{
    // The hold comes back by value and lives in the caller's const local until the caller returns,
    // which is after its last notification and after any GiveUp it makes.
    return VeltaneObjectRuleController::ReleaseHold(collection->IsOwnObject() ? Engine().GetRuleController() : nullptr);
}

} // namespace

// The steps of every property operation, kept inline: they run on every read
// and write of a property.
inline ObjectPropertyColumn* VeltaneObject::FindCollection(ENUM_OBJECT_PROPERTY prop) const
{
    // Null when no column has been made for prop yet; FindOrCreateCollection is the path that
    // makes one.
    return Engine().GetObjectPropertyCollectionManager()->GetPropertyColumn(prop);
}

inline VeltaneObjectProperty* VeltaneObject::HeldValue(ENUM_OBJECT_PROPERTY prop,
                                                       ObjectPropertyColumn** collection) const
{
    // The column is written out whether or not this object holds a value in it, so a null return
    // alone does not tell a missing column from a missing value.
    ObjectPropertyColumn* found = FindCollection(prop);
    if (collection)
        *collection = found;
    return found ? found->GetProperty(m_Id) : nullptr;
}

inline VeltaneObjectProperty* VeltaneObject::HeldArray(ENUM_OBJECT_PROPERTY prop,
                                                       ObjectPropertyColumn** collection) const
{
    VeltaneObjectProperty* value = HeldValue(prop, collection);
    // A scalar value counts as absent here, so every element operation does nothing on a non-array
    // property; the column is still reported.
    return value && value->IsArray() ? value : nullptr;
}

inline void VeltaneObject::NotifyPrechange(ENUM_OBJECT_PROPERTY prop)
{
    // Sent before each in-place change, while the old value is still readable; the matching
    // completion event follows the change.
    NotifyListeners([&](ObjectListener* listener) { listener->PropertyPrechange(this, prop); });
}

// The object starts with no values; m_PropertyIds fills as the Add methods store them.
VeltaneObject::VeltaneObject(unsigned int id, ENUM_OBJECT_CLASS cls, unsigned int setting)
    : m_Id(id), m_Class(cls), m_Setting(setting)
{
}

// Copies each of the defaults object's values into the same columns under the new id, keeping the
// defaults' property order. A property is skipped when its column is gone or the factory makes no
// copy; a copy the column refuses is destroyed. No listener hears of these values and no ownership
// check is made.
VeltaneObject::VeltaneObject(unsigned int id, const VeltaneObject& defaults)
    : m_Id(id), m_Class(defaults.m_Class), m_Setting(defaults.m_Setting)
{
    m_PropertyIds.reserve(defaults.m_PropertyIds.size());
    ObjectPropertyFactory& factory = Factory();
    for (ENUM_OBJECT_PROPERTY prop : defaults.m_PropertyIds) {
        ObjectPropertyColumn* column = FindCollection(prop);
        VeltaneObjectProperty* copy = column ? factory.CreateProperty(column->GetProperty(defaults.m_Id)) : nullptr;
        if (!copy)
            continue;
        if (column->AddProperty(m_Id, copy))
            m_PropertyIds.push_back(prop);
        else
            GiveUp(copy);
    }
}

// Takes each held value out of its column and destroys it, with no listener notification and no
// release hold. Properties whose column no longer exists are passed over.
VeltaneObject::~VeltaneObject()
{
    for (ENUM_OBJECT_PROPERTY prop : m_PropertyIds) {
        if (ObjectPropertyColumn* column = FindCollection(prop))
            GiveUp(column->DeleteProperty(m_Id));
    }
}

void VeltaneObject::SetSetting(unsigned int setting)
{
    // An equal setting returns early, so listeners only hear of real changes, with the old and new
    // setting.
    if (setting == m_Setting)
        return;
    const unsigned int old = m_Setting;
    m_Setting = setting;
    NotifyListeners([&](ObjectListener* listener) { listener->SettingChangedComplete(this, old, setting); });
}

// Makes the column on first use of a property the factory knows; an unknown property gives null,
// which makes every Add path do nothing. The new column is made per value type and owns object
// references when IsOwnedProperty says so.
ObjectPropertyColumn* VeltaneObject::FindOrCreateCollection(ENUM_OBJECT_PROPERTY prop) const
{
    if (ObjectPropertyColumn* collection = FindCollection(prop))
        return collection;
    if (!Factory().HaveProperty(prop))
        return nullptr;
    Engine().GetObjectPropertyCollectionManager()->CreatePropertyCollection(
        prop, Factory().GetPropertyType(prop), ObjectPropertyCollectionManager::COLLECTION_BY_VALUE_TYPE,
        IsOwnedProperty(prop));
    // Looked up again because CreatePropertyCollection's result is not used; still null if that
    // creation made nothing.
    return FindCollection(prop);
}

VeltaneObjectProperty* VeltaneObject::NewEmptyValue(ENUM_OBJECT_PROPERTY prop) const
{
    // Null when the factory makes no value of that type; callers pass it on to StoreNewValue,
    // where Store rejects it.
    return Factory().CreateLiveProperty(Factory().GetPropertyType(prop));
}

// Checks run in order: null value, ownership refusal, then the column's own refusal. Only on true
// does the column hold value; on false the caller still has it and must destroy or keep it. prop
// joins m_PropertyIds only after the column accepted it, so the list names exactly what the
// destructor deletes.
bool VeltaneObject::Store(ENUM_OBJECT_PROPERTY prop, ObjectPropertyColumn* collection, VeltaneObjectProperty* value)
{
    if (!value || RefusesToOwn(prop, collection, *value) || !collection->AddProperty(m_Id, value))
        return false;
    m_PropertyIds.push_back(prop);
    NotifyListeners([&](ObjectListener* listener) { listener->AddPropertyComplete(this, prop, value); });
    return true;
}

void VeltaneObject::StoreNewValue(ENUM_OBJECT_PROPERTY prop, ObjectPropertyColumn* collection,
                                  VeltaneObjectProperty* value)
{
    // For values made in this file: a refused value is handed straight to GiveUp.
    if (!Store(prop, collection, value))
        GiveUp(value);
}

void VeltaneObject::GiveUp(VeltaneObjectProperty* value) const
{
    // Values go back to the factory that made them rather than being deleted here.
    Factory().DestoryProperty(value);
}

bool VeltaneObject::RefusesToOwn(ENUM_OBJECT_PROPERTY prop, const ObjectPropertyColumn* collection,
                                 const unsigned int* ids, unsigned int count) const
{
    // Only owning columns are checked. The rule controller looks among the ids for one that is
    // this object itself or one of its owners; the first such id is logged and the whole write
    // refused. Without a rule controller nothing is refused.
    if (!collection->IsOwnObject())
        return false;
    const VeltaneObjectRuleController* rules = Engine().GetRuleController();
    const unsigned int owner = rules ? rules->FindOwnerAmong(m_Id, prop, ids, count) : NULL_OBJECT_ID;
    if (owner == NULL_OBJECT_ID)
        return false;
    VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER,
                      "Object %u cannot own object %u through property %u: it is the object itself or one of its "
                      "owners; the change is refused",
                      m_Id, owner, static_cast<unsigned int>(prop));
    return true;
}

bool VeltaneObject::RefusesToOwn(ENUM_OBJECT_PROPERTY prop, const ObjectPropertyColumn* collection,
                                 const VeltaneObjectProperty& value) const
{
    if (!collection->IsOwnObject())
        return false;
    // A scalar is read as one id and an array element by element, all through AsUint32. Example:
    // an array holding 7, 9 and 12 becomes ids {7, 9, 12}, count 3, checked in one call.
    if (!value.IsArray()) {
        const unsigned int id = value.AsUint32();
        return RefusesToOwn(prop, collection, &id, 1);
    }
    std::vector<unsigned int> ids;
    ids.reserve(value.Size());
    for (unsigned int i = 0; i < value.Size(); ++i)
        ids.push_back(value[i].AsUint32());
    return RefusesToOwn(prop, collection, ids.data(), static_cast<unsigned int>(ids.size()));
}

template <typename T>
bool VeltaneObject::RefusesToOwn(ENUM_OBJECT_PROPERTY prop, const ObjectPropertyColumn* collection, const T* values,
                                 unsigned int count) const
{
    // An int is an object id's 32 bits read as signed.
    if constexpr (IsIdType<T>)
        return values && RefusesToOwn(prop, collection, reinterpret_cast<const unsigned int*>(values), count);
    else
        return false;
}

template <typename T>
void VeltaneObject::AddValue(ENUM_OBJECT_PROPERTY prop, const T& value)
{
    // Adds only while the object holds no value for prop; an existing value is left untouched and
    // nothing is sent. The ownership check happens in Store, after the value is made.
    ObjectPropertyColumn* collection = FindOrCreateCollection(prop);
    if (!collection || collection->IsPropertyExisted(m_Id))
        return;
    VeltaneObjectProperty* made = NewEmptyValue(prop);
    if (made)
        made->SetProperty(value);
    StoreNewValue(prop, collection, made);
}

template <typename T>
void VeltaneObject::AddVector(ENUM_OBJECT_PROPERTY prop, const std::vector<T>& values)
{
    // The vector reaches AddRun as a pointer and count, through WithRun.
    WithRun(values, [&](const T* run, unsigned int count) { AddRun(prop, run, count); });
}

template <typename T>
void VeltaneObject::AddRun(ENUM_OBJECT_PROPERTY prop, const T* values, unsigned int count)
{
    // A null or empty run still stores an empty array value, so the property exists afterwards
    // with size 0 and listeners get AddPropertyComplete.
    ObjectPropertyColumn* collection = FindOrCreateCollection(prop);
    if (!collection || collection->IsPropertyExisted(m_Id))
        return;
    VeltaneObjectProperty* made = NewEmptyValue(prop);
    if (made && values && count > 0) {
        // Reserving first lets the whole run go in with one allocation.
        made->Reserve(count);
        made->Insert(made->Begin(), values, count);
    }
    StoreNewValue(prop, collection, made);
}

template <typename T>
void VeltaneObject::InsertValue(ENUM_OBJECT_PROPERTY prop, unsigned int index, const T& value)
{
    ObjectPropertyColumn* collection = nullptr;
    VeltaneObjectProperty* array = HeldArray(prop, &collection);
    // index may equal Size(), which appends; anything larger, or a non-array property, does
    // nothing. Example: with 3 elements, index 3 appends and index 4 is ignored.
    if (!array || index > array->Size() || RefusesToOwn(prop, collection, &value, 1))
        return;
    NotifyPrechange(prop);
    collection->Insert(m_Id, index, value);
    // When the array holds strings, an id-typed value is reported to listeners as the text the
    // array holds at index after the insert, not as the number passed in.
    if constexpr (IsIdType<T>) {
        if (array->GetPropertyType() == PROPERTY_TYPE_STRING_ARRAY) {
            const std::string text = (*array)[index].AsString();
            NotifyListeners([&](ObjectListener* listener) { listener->InsertComplete(this, prop, index, text); });
            return;
        }
    }
    NotifyListeners([&](ObjectListener* listener) { listener->InsertComplete(this, prop, index, value); });
}

template <typename T>
void VeltaneObject::InsertRun(ENUM_OBJECT_PROPERTY prop, unsigned int index, const T* values, unsigned int count)
{
    ObjectPropertyColumn* collection = nullptr;
    VeltaneObjectProperty* array = HeldArray(prop, &collection);
    // The whole run is checked for ownership before anything changes. Listeners get the caller's
    // own pointer and count, with no string conversion, and a count of zero still sends prechange
    // and completion.
    if (!array || index > array->Size() || RefusesToOwn(prop, collection, values, count))
        return;
    NotifyPrechange(prop);
    collection->Insert(m_Id, index, values, count);
    NotifyListeners([&](ObjectListener* listener) { listener->InsertArrayComplete(this, prop, index, values, count); });
}

template <typename T>
void VeltaneObject::SetElementValue(ENUM_OBJECT_PROPERTY prop, unsigned int index, const T& value)
{
    ObjectPropertyColumn* collection = nullptr;
    VeltaneObjectProperty* array = HeldArray(prop, &collection);
    // Unlike inserts, index must name an existing element: with 3 elements, index 2 is the last
    // one accepted.
    if (!array || index >= array->Size() || RefusesToOwn(prop, collection, &value, 1))
        return;
    // Overwriting an owned reference can release the object it pointed to; the hold keeps that
    // object until listeners have been told.
    const auto hold = HoldReleases(collection);
    NotifyPrechange(prop);
    // element refers into the held array, so reading it again after the write yields the new
    // value.
    const VeltaneObjectProperty& element = (*array)[index];
    if constexpr (IsIdType<T>) {
        if (element.IsString()) {
            // Old text is copied before the write; for string elements listeners get the text
            // before and after rather than the id-typed value passed in.
            const std::string oldText = element.AsString();
            collection->SetArrayProperty(m_Id, index, value);
            const std::string newText = element.AsString();
            NotifyListeners([&](ObjectListener* listener) {
                listener->ArrayValueChangedComplete(this, prop, index, oldText, newText);
            });
            return;
        }
    }
    // Read before the write so listeners get both old and new values.
    const T old = ReadPropertyValue<T>(element);
    collection->SetArrayProperty(m_Id, index, value);
    NotifyListeners(
        [&](ObjectListener* listener) { listener->ArrayValueChangedComplete(this, prop, index, old, value); });
}

template <typename T>
void VeltaneObject::SetValue(ENUM_OBJECT_PROPERTY prop, const T& value)
{
    ObjectPropertyColumn* collection = nullptr;
    VeltaneObjectProperty* held = HeldValue(prop, &collection);
    // With no value held this becomes AddValue, so listeners get AddPropertyComplete rather than
    // ValueChangedComplete.
    if (!held) {
        AddValue(prop, value);
        return;
    }
    // An array value is never overwritten by a scalar. No equality check is made: writing the
    // value already held still sends prechange and a change event.
    if (held->IsArray() || RefusesToOwn(prop, collection, &value, 1))
        return;
    const auto hold = HoldReleases(collection);
    NotifyPrechange(prop);
    if constexpr (IsIdType<T>) {
        if (held->IsString()) {
            const std::string oldText = held->AsString();
            collection->SetProperty(m_Id, value);
            const std::string newText = held->AsString();
            NotifyListeners(
                [&](ObjectListener* listener) { listener->ValueChangedComplete(this, prop, oldText, newText); });
            return;
        }
    }
    const T old = ReadPropertyValue<T>(*held);
    collection->SetHeldValue(m_Id, *held, value);
    NotifyListeners([&](ObjectListener* listener) { listener->ValueChangedComplete(this, prop, old, value); });
}

template <typename T>
void VeltaneObject::SetRun(ENUM_OBJECT_PROPERTY prop, const T* values, unsigned int count)
{
    ObjectPropertyColumn* collection = nullptr;
    // With no value held the run is added as a new array value.
    if (!HeldValue(prop, &collection)) {
        AddRun(prop, values, count);
        return;
    }
    // Refused before the clear, so that a refused list leaves the old one; the
    // objects the clear releases live until the new list is in.
    if (RefusesToOwn(prop, collection, values, count))
        return;
    // The outer hold spans both steps, so objects released by the clear survive until the new list
    // is inserted and reported. Listeners see ClearArrayComplete, then InsertArrayComplete at
    // index 0.
    const auto hold = HoldReleases(collection);
    ClearArray(prop);
    InsertRun(prop, 0, values, count);
}

// The typed overloads from here on only choose a template; each family keeps its template's rules.
void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<Vector4>& values)
{
    AddVector(prop, values);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<Vector3>& values)
{
    AddVector(prop, values);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<Vector2>& values)
{
    AddVector(prop, values);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<bool>& values)
{
    AddVector(prop, values);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<std::string>& values)
{
    AddVector(prop, values);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<unsigned int>& values)
{
    AddVector(prop, values);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<int>& values)
{
    AddVector(prop, values);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<float>& values)
{
    AddVector(prop, values);
}

// Pointer-and-count adds: a null pointer or zero count still adds an empty array value.
void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const Vector4* values, unsigned int count)
{
    AddRun(prop, values, count);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const Vector3* values, unsigned int count)
{
    AddRun(prop, values, count);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const Vector2* values, unsigned int count)
{
    AddRun(prop, values, count);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const bool* values, unsigned int count)
{
    AddRun(prop, values, count);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const std::string* values, unsigned int count)
{
    AddRun(prop, values, count);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const unsigned int* values, unsigned int count)
{
    AddRun(prop, values, count);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const int* values, unsigned int count)
{
    AddRun(prop, values, count);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const float* values, unsigned int count)
{
    AddRun(prop, values, count);
}

// Single-value adds do nothing if the object already holds prop; SetProperty changes an existing
// value.
void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const Vector4& value)
{
    AddValue<Vector4>(prop, value);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const Vector3& value)
{
    AddValue<Vector3>(prop, value);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const Vector2& value)
{
    AddValue<Vector2>(prop, value);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, bool value)
{
    AddValue<bool>(prop, value);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, const std::string& value)
{
    AddValue<std::string>(prop, value);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, unsigned int value)
{
    AddValue<unsigned int>(prop, value);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, int value)
{
    AddValue<int>(prop, value);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, float value)
{
    AddValue<float>(prop, value);
}

// Runs inserted at index, which may equal the current size to append.
void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector4* values, unsigned int count)
{
    InsertRun(prop, index, values, count);
}

void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector3* values, unsigned int count)
{
    InsertRun(prop, index, values, count);
}

void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector2* values, unsigned int count)
{
    InsertRun(prop, index, values, count);
}

void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const bool* values, unsigned int count)
{
    InsertRun(prop, index, values, count);
}

void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::string* values, unsigned int count)
{
    InsertRun(prop, index, values, count);
}

void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const unsigned int* values,
                           unsigned int count)
{
    InsertRun(prop, index, values, count);
}

void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const int* values, unsigned int count)
{
    InsertRun(prop, index, values, count);
}

void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const float* values, unsigned int count)
{
    InsertRun(prop, index, values, count);
}

// Single inserts; an id inserted into a string array is reported to listeners as text.
void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector4& value)
{
    InsertValue<Vector4>(prop, index, value);
}

void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector3& value)
{
    InsertValue<Vector3>(prop, index, value);
}

void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector2& value)
{
    InsertValue<Vector2>(prop, index, value);
}

void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, bool value)
{
    InsertValue<bool>(prop, index, value);
}

void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::string& value)
{
    InsertValue<std::string>(prop, index, value);
}

void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, unsigned int value)
{
    InsertValue<unsigned int>(prop, index, value);
}

void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, int value)
{
    InsertValue<int>(prop, index, value);
}

void VeltaneObject::Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, float value)
{
    InsertValue<float>(prop, index, value);
}

// Element writes: index must be below the array's size, otherwise nothing happens.
void VeltaneObject::SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector4& value)
{
    SetElementValue<Vector4>(prop, index, value);
}

void VeltaneObject::SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector3& value)
{
    SetElementValue<Vector3>(prop, index, value);
}

void VeltaneObject::SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector2& value)
{
    SetElementValue<Vector2>(prop, index, value);
}

void VeltaneObject::SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, bool value)
{
    SetElementValue<bool>(prop, index, value);
}

void VeltaneObject::SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::string& value)
{
    SetElementValue<std::string>(prop, index, value);
}

void VeltaneObject::SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, unsigned int value)
{
    SetElementValue<unsigned int>(prop, index, value);
}

void VeltaneObject::SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, int value)
{
    SetElementValue<int>(prop, index, value);
}

void VeltaneObject::SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, float value)
{
    SetElementValue<float>(prop, index, value);
}

// Whole-list writes: a list refused for ownership leaves the old list in place.
void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, const Vector4* values, unsigned int count)
{
    SetRun(prop, values, count);
}

void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, const Vector3* values, unsigned int count)
{
    SetRun(prop, values, count);
}

void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, const Vector2* values, unsigned int count)
{
    SetRun(prop, values, count);
}

void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, const bool* values, unsigned int count)
{
    SetRun(prop, values, count);
}

void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, const std::string* values, unsigned int count)
{
    SetRun(prop, values, count);
}

void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, const unsigned int* values, unsigned int count)
{
    SetRun(prop, values, count);
}

void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, const int* values, unsigned int count)
{
    SetRun(prop, values, count);
}

void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, const float* values, unsigned int count)
{
    SetRun(prop, values, count);
}

// Scalar writes: added when missing, ignored when the held value is an array.
void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, const Vector4& value)
{
    SetValue<Vector4>(prop, value);
}

void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, const Vector3& value)
{
    SetValue<Vector3>(prop, value);
}

void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, const Vector2& value)
{
    SetValue<Vector2>(prop, value);
}

void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, bool value)
{
    SetValue<bool>(prop, value);
}

void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, const std::string& value)
{
    SetValue<std::string>(prop, value);
}

void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, unsigned int value)
{
    SetValue<unsigned int>(prop, value);
}

void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, int value)
{
    SetValue<int>(prop, value);
}

void VeltaneObject::SetProperty(ENUM_OBJECT_PROPERTY prop, float value)
{
    SetValue<float>(prop, value);
}

void VeltaneObject::AddProperty(ENUM_OBJECT_PROPERTY prop, VeltaneObjectProperty* property)
{
    // Takes a value made elsewhere. When the column is missing, prop is already held, or Store
    // refuses, the caller keeps the value; Clone checks this by looking the value up afterwards.
    ObjectPropertyColumn* collection = FindOrCreateCollection(prop);
    if (collection && !collection->IsPropertyExisted(m_Id))
        Store(prop, collection, property);
}

bool VeltaneObject::AddDefaultProperty(ENUM_OBJECT_PROPERTY prop)
{
    ObjectPropertyColumn* collection = FindOrCreateCollection(prop);
    // False when the property is unknown, already held, or has no default.
    if (!collection || collection->IsPropertyExisted(m_Id) || !Factory().HaveDefaultProperty(prop))
        return false;
    VeltaneObjectProperty* copy = Factory().CreateProperty(prop, true);
    if (!Store(prop, collection, copy)) {
        // A refused default copy was made here, so it is destroyed here.
        GiveUp(copy);
        return false;
    }
    return true;
}

void VeltaneObject::AddEmptyProperty(ENUM_OBJECT_PROPERTY prop)
{
    ObjectPropertyColumn* collection = FindOrCreateCollection(prop);
    // Stores an empty value of the property's type; for an array type this is an empty array.
    if (collection && !collection->IsPropertyExisted(m_Id))
        StoreNewValue(prop, collection, NewEmptyValue(prop));
}

void VeltaneObject::DeleteProperty(ENUM_OBJECT_PROPERTY prop)
{
    ObjectPropertyColumn* collection = FindCollection(prop);
    if (!collection || !collection->IsPropertyExisted(m_Id))
        return;
    // Order: hold releases, send PropertyPredelete while the value is still in place, take it out
    // of the column and the id list, tell listeners with the removed value still alive, then
    // destroy it. The hold ends only after GiveUp, when the function returns.
    const auto hold = HoldReleases(collection);
    NotifyListeners([&](ObjectListener* listener) { listener->PropertyPredelete(this, prop); });
    VeltaneObjectProperty* removed = collection->DeleteProperty(m_Id);
    // Removes the first entry equal to prop.
    auto found = std::find(m_PropertyIds.begin(), m_PropertyIds.end(), prop);
    if (found != m_PropertyIds.end())
        m_PropertyIds.erase(found);
    NotifyListeners([&](ObjectListener* listener) { listener->DeletePropertyComplete(this, prop, removed); });
    GiveUp(removed);
}

void VeltaneObject::Reserve(ENUM_OBJECT_PROPERTY prop, unsigned int count)
{
    // Does nothing when no column exists for prop.
    if (ObjectPropertyColumn* collection = FindCollection(prop))
        collection->Reserve(m_Id, static_cast<int>(count));
}

unsigned int VeltaneObject::Erase(ENUM_OBJECT_PROPERTY prop, unsigned int index)
{
    ObjectPropertyColumn* collection = nullptr;
    VeltaneObjectProperty* array = HeldArray(prop, &collection);
    // NULL_OBJECT_ID means nothing was erased; otherwise the result is whatever the column's Erase
    // returns.
    if (!array || index >= array->Size())
        return NULL_OBJECT_ID;
    const auto hold = HoldReleases(collection);
    NotifyPrechange(prop);
    // The element is copied before the erase so EraseComplete can be given its old value once it
    // is gone; the copy is destroyed afterwards.
    VeltaneObjectProperty* erased = Factory().CreateProperty(&(*array)[index]);
    const unsigned int result = collection->Erase(m_Id, index);
    if (erased)
        EraseComplete(prop, index, *erased);
    GiveUp(erased);
    return result;
}

IObject::iterator VeltaneObject::Erase(ENUM_OBJECT_PROPERTY prop, const iterator& it)
{
    ObjectPropertyColumn* collection = nullptr;
    VeltaneObjectProperty* array = HeldArray(prop, &collection);
    // An iterator whose index is at or past the size gives a default iterator and changes nothing.
    if (!array || array->IteratorToIndex(it) >= array->Size())
        return iterator();
    const auto hold = HoldReleases(collection);
    NotifyPrechange(prop);
    // The index is taken from it again for each use.
    VeltaneObjectProperty* erased = Factory().CreateProperty(&(*array)[array->IteratorToIndex(it)]);
    const iterator result = collection->Erase(m_Id, it);
    if (erased)
        EraseComplete(prop, array->IteratorToIndex(it), *erased);
    GiveUp(erased);
    return result;
}

const VeltaneObjectProperty& VeltaneObject::operator[](ENUM_OBJECT_PROPERTY prop) const
{
    const VeltaneObjectProperty* value = Engine().GetObjectPropertyCollectionManager()->GetValue(prop, m_Id);
    // A missing value reads as the shared empty value, so callers never get a null reference.
    return value ? *value : VeltaneObjectProperty::EmptyValue();
}

bool VeltaneObject::HaveProperty(ENUM_OBJECT_PROPERTY prop) const
{
    return Engine().GetObjectPropertyCollectionManager()->GetValue(prop, m_Id) != nullptr;
}

void VeltaneObject::GetAllProperties(std::vector<ENUM_OBJECT_PROPERTY>& properties) const
{
    // The ids come in the order they were stored, less any deleted since.
    properties = m_PropertyIds;
}

void VeltaneObject::GetAllPropertyValues(std::vector<ObjectPropertyValue>& values) const
{
    // In batches, every column of a batch first and then every value: the loads of
    // one pass do not wait for each other, so they overlap instead of following in
    // turn, and each column's lookup starts loading where its value's lookup reads.
    const ObjectPropertyCollectionManager& collections = *Engine().GetObjectPropertyCollectionManager();
    const size_t count = m_PropertyIds.size();
    values.resize(count);
    const VeltaneObjectProperty* empty = &VeltaneObjectProperty::EmptyValue();
    const unsigned int self = m_Id; // not read again after each write of a value
    // 128 column pointers per batch keep the array on the stack. Example: 300 properties run as
    // batches of 128, 128 and 44.
    constexpr size_t BATCH = 128;
    const ObjectPropertyColumn* columns[BATCH];
    for (size_t first = 0; first < count; first += BATCH) {
        const size_t batch = std::min(BATCH, count - first);
        const ENUM_OBJECT_PROPERTY* ids = m_PropertyIds.data() + first;
        for (size_t i = 0; i < batch; ++i) {
            columns[i] = collections.GetPropertyColumn(ids[i]);
            if (columns[i])
                columns[i]->PrefetchProperty(self);
        }
        ObjectPropertyValue* out = values.data() + first;
        for (size_t i = 0; i < batch; ++i) {
            const VeltaneObjectProperty* value = columns[i] ? columns[i]->GetProperty(self) : nullptr;
            // Only a hint to the processor; it changes no result.
            if (value)
                __builtin_prefetch(value);
            // A missing value becomes the empty value, so every entry has a non-null pointer.
            out[i] = {ids[i], value ? value : empty};
        }
    }
}

void VeltaneObject::ClearArray(ENUM_OBJECT_PROPERTY prop)
{
    ObjectPropertyColumn* collection = FindCollection(prop);
    // The fresh value is made first, so when it cannot be made nothing changes and nothing is
    // sent. Any held value is cleared this way, array or not.
    VeltaneObjectProperty* fresh = collection && collection->IsPropertyExisted(m_Id) ? NewEmptyValue(prop) : nullptr;
    if (!fresh)
        return;
    const auto hold = HoldReleases(collection);
    NotifyPrechange(prop);
    // The array is emptied by swapping in the fresh value rather than erasing elements one by one;
    // listeners get the old value, destroyed only after they are told.
    VeltaneObjectProperty* old = collection->DeleteProperty(m_Id);
    collection->AddProperty(m_Id, fresh);
    NotifyListeners([&](ObjectListener* listener) { listener->ClearArrayComplete(this, prop, old); });
    GiveUp(old);
}

IObject* VeltaneObject::Clone() const
{
    // The copy has the same class and party and gets the setting before any value.
    IObject* copy = Engine().GetObjectManager()->CreateEmptyObject(m_Class, GetParty());
    if (!copy)
        return nullptr;
    copy->SetSetting(m_Setting);
    for (ENUM_OBJECT_PROPERTY prop : m_PropertyIds) {
        ObjectPropertyColumn* collection = FindCollection(prop);
        // The column copies the value under the copy's id; properties with no column or no copy
        // are skipped.
        VeltaneObjectProperty* value = collection ? collection->Clone(m_Id, copy->GetId()) : nullptr;
        if (!value)
            continue;
        copy->AddProperty(prop, value);
        // If the copy's column does not hold this exact value afterwards, the copy's AddProperty
        // refused it, and it is destroyed here.
        if (collection->GetProperty(copy->GetId()) != value)
            GiveUp(value);
    }
    return copy;
}

} // namespace ns_zarn

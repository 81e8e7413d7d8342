// VeltaneObject: the engine's object, its values kept in the property collections.
#pragma once

#include "IObject.h"

namespace ns_zarn {

// The object reaches each property's collection only by pointer, so a declaration is enough here.
class ObjectPropertyColumn;

// The engine's object. It stores no values itself: each property's value lives
// in that property's collection under this object's id. Every typed operation
// is one keyed collection operation wrapped in listener notifications.
// Operations whose requirements fail (property missing or undefined, index out
// of range, a single value addressed as an array) change nothing and notify nobody;
// so does a write that would make the object own itself or one of its owners
// (logged). Objects released by a write are destroyed once it has told every listener.
class VeltaneObject : public IObject {
public:
    // Stores the id, class and setting. Values arrive later through the add operations, each
    // stored in its property's collection under id.
    VeltaneObject(unsigned int id, ENUM_OBJECT_CLASS cls, unsigned int setting);
    // A copy of a class's default object under a new id; nobody is notified.
    VeltaneObject(unsigned int id, const VeltaneObject& defaults);
    // Copying is deleted because a member-wise copy would carry the same m_Id and so address the
    // very same collection entries. A second object goes through Clone, or through the defaults
    // constructor with a new id.
    ~VeltaneObject() override;
    VeltaneObject(const VeltaneObject&) = delete;
    VeltaneObject& operator=(const VeltaneObject&) = delete;

    unsigned int GetId() const override { return m_Id; }
    ENUM_OBJECT_CLASS GetClass() const override { return m_Class; }
    unsigned int GetSetting() const override { return m_Setting; }
    void SetSetting(unsigned int setting) override;
    // Empty means the object holds no property at all, whatever its class or setting.
    bool Empty() const override { return m_PropertyIds.empty(); }

    using IObject::AddProperty;
    using IObject::Erase;
    using IObject::Insert;
    using IObject::SetArrayProperty;
    using IObject::SetProperty;
    using IObject::operator[];
    using IObject::HaveProperty;

    // The add family exists for eight value types, each in three forms: a std::vector, a pointer
    // with a count, or a single value. The array forms make an array property, and the single
    // forms make a single value.
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<Vector4>& values) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<Vector3>& values) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<Vector2>& values) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<bool>& values) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<std::string>& values) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<unsigned int>& values) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<int>& values) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<float>& values) override;
    // Reads count elements starting at values.
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const Vector4* values, unsigned int count) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const Vector3* values, unsigned int count) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const Vector2* values, unsigned int count) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const bool* values, unsigned int count) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const std::string* values, unsigned int count) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const unsigned int* values, unsigned int count) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const int* values, unsigned int count) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const float* values, unsigned int count) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const Vector4& value) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const Vector3& value) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const Vector2& value) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, bool value) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, const std::string& value) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, unsigned int value) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, int value) override;
    void AddProperty(ENUM_OBJECT_PROPERTY prop, float value) override;
    // Inserts into an existing array property at index. An index out of range, or a single value
    // under prop, changes nothing and notifies nobody.
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector4* values, unsigned int count) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector3* values, unsigned int count) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector2* values, unsigned int count) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const bool* values, unsigned int count) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::string* values, unsigned int count) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const unsigned int* values, unsigned int count) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const int* values, unsigned int count) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const float* values, unsigned int count) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector4& value) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector3& value) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector2& value) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, bool value) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::string& value) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, unsigned int value) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, int value) override;
    void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, float value) override;
    // Replaces one element of an array property. The same requirements apply: the property must
    // exist, the index must be in range, and the value must be an array.
    void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector4& value) override;
    void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector3& value) override;
    void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector2& value) override;
    void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, bool value) override;
    void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::string& value) override;
    void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, unsigned int value) override;
    void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, int value) override;
    void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, float value) override;
    // Replaces the whole array with count values.
    void SetProperty(ENUM_OBJECT_PROPERTY prop, const Vector4* values, unsigned int count) override;
    void SetProperty(ENUM_OBJECT_PROPERTY prop, const Vector3* values, unsigned int count) override;
    void SetProperty(ENUM_OBJECT_PROPERTY prop, const Vector2* values, unsigned int count) override;
    void SetProperty(ENUM_OBJECT_PROPERTY prop, const bool* values, unsigned int count) override;
    void SetProperty(ENUM_OBJECT_PROPERTY prop, const std::string* values, unsigned int count) override;
    void SetProperty(ENUM_OBJECT_PROPERTY prop, const unsigned int* values, unsigned int count) override;
    void SetProperty(ENUM_OBJECT_PROPERTY prop, const int* values, unsigned int count) override;
    void SetProperty(ENUM_OBJECT_PROPERTY prop, const float* values, unsigned int count) override;
    // Replaces a single value. A write to an object property can be refused when it would make
    // this object own itself or one of its owners; that refusal is logged.
    void SetProperty(ENUM_OBJECT_PROPERTY prop, const Vector4& value) override;
    void SetProperty(ENUM_OBJECT_PROPERTY prop, const Vector3& value) override;
    void SetProperty(ENUM_OBJECT_PROPERTY prop, const Vector2& value) override;
    void SetProperty(ENUM_OBJECT_PROPERTY prop, bool value) override;
    void SetProperty(ENUM_OBJECT_PROPERTY prop, const std::string& value) override;
    void SetProperty(ENUM_OBJECT_PROPERTY prop, unsigned int value) override;
    void SetProperty(ENUM_OBJECT_PROPERTY prop, int value) override;
    void SetProperty(ENUM_OBJECT_PROPERTY prop, float value) override;

    // A property from the factory; when it is not taken it stays the caller's.
    void AddProperty(ENUM_OBJECT_PROPERTY prop, VeltaneObjectProperty* property) override;
    bool AddDefaultProperty(ENUM_OBJECT_PROPERTY prop) override;
    void AddEmptyProperty(ENUM_OBJECT_PROPERTY prop) override;
    // Objects released by this or by any other write are destroyed only after every listener has
    // been told.
    void DeleteProperty(ENUM_OBJECT_PROPERTY prop) override;
    void Reserve(ENUM_OBJECT_PROPERTY prop, unsigned int count) override;
    iterator Erase(ENUM_OBJECT_PROPERTY prop, const iterator& it) override;
    unsigned int Erase(ENUM_OBJECT_PROPERTY prop, unsigned int index) override;
    // The shared empty value when the object lacks the property.
    const VeltaneObjectProperty& operator[](ENUM_OBJECT_PROPERTY prop) const override;
    // Answers from this object's own property list (m_PropertyIds), not from whether the
    // collection exists.
    bool HaveProperty(ENUM_OBJECT_PROPERTY prop) const override;
    // Fills properties with the ids of the properties this object holds.
    void GetAllProperties(std::vector<ENUM_OBJECT_PROPERTY>& properties) const override;
    void GetAllPropertyValues(std::vector<ObjectPropertyValue>& values) const override;
    void ClearArray(ENUM_OBJECT_PROPERTY prop) override;
    IObject* Clone() const override;

    // Changes only the stored class. It touches no collection and notifies nobody.
    void SetClass(ENUM_OBJECT_CLASS cls) override { m_Class = cls; }

private:
    // Both are const because the collections live outside the object, so creating one changes none
    // of this object's members.
    ObjectPropertyColumn* FindCollection(ENUM_OBJECT_PROPERTY prop) const;
    ObjectPropertyColumn* FindOrCreateCollection(ENUM_OBJECT_PROPERTY prop) const;
    // The value this object holds for prop (and the property's collection).
    VeltaneObjectProperty* HeldValue(ENUM_OBJECT_PROPERTY prop, ObjectPropertyColumn** collection = nullptr) const;
    // Like HeldValue, for a value held as an array.
    VeltaneObjectProperty* HeldArray(ENUM_OBJECT_PROPERTY prop, ObjectPropertyColumn** collection = nullptr) const;
    VeltaneObjectProperty* NewEmptyValue(ENUM_OBJECT_PROPERTY prop) const;
    // Stores a value made for this object; a refused value is destroyed.
    void StoreNewValue(ENUM_OBJECT_PROPERTY prop, ObjectPropertyColumn* collection, VeltaneObjectProperty* value);
    bool Store(ENUM_OBJECT_PROPERTY prop, ObjectPropertyColumn* collection, VeltaneObjectProperty* value);
    // Const, like HeldValue: it works on a value rather than on this object's members.
    void GiveUp(VeltaneObjectProperty* value) const;
    // Every change that passes its requirements notifies the listeners before the collection is
    // touched; a refused operation reaches no notification.
    void NotifyPrechange(ENUM_OBJECT_PROPERTY prop);
    // True, with the refusal logged, when prop of this object holding the ids (or
    // the ids of value) would make it own itself or one of its owners.
    bool RefusesToOwn(ENUM_OBJECT_PROPERTY prop, const ObjectPropertyColumn* collection, const unsigned int* ids,
                      unsigned int count) const;
    // Checks the ids that value holds, for writes that arrive as a made value rather than as raw
    // ids.
    bool RefusesToOwn(ENUM_OBJECT_PROPERTY prop, const ObjectPropertyColumn* collection,
                      const VeltaneObjectProperty& value) const;
    // The typed form behind the add, insert and set templates.
    template <typename T>
    bool RefusesToOwn(ENUM_OBJECT_PROPERTY prop, const ObjectPropertyColumn* collection, const T* values,
                      unsigned int count) const;

    // One private template per public overload family, each with the same parameters as that
    // family's overloads, T being the value type.
    template <typename T>
    void AddValue(ENUM_OBJECT_PROPERTY prop, const T& value);
    template <typename T>
    void AddVector(ENUM_OBJECT_PROPERTY prop, const std::vector<T>& values);
    template <typename T>
    void AddRun(ENUM_OBJECT_PROPERTY prop, const T* values, unsigned int count);
    template <typename T>
    void InsertValue(ENUM_OBJECT_PROPERTY prop, unsigned int index, const T& value);
    template <typename T>
    void InsertRun(ENUM_OBJECT_PROPERTY prop, unsigned int index, const T* values, unsigned int count);
    template <typename T>
    void SetElementValue(ENUM_OBJECT_PROPERTY prop, unsigned int index, const T& value);
    template <typename T>
    void SetValue(ENUM_OBJECT_PROPERTY prop, const T& value);
    template <typename T>
    void SetRun(ENUM_OBJECT_PROPERTY prop, const T* values, unsigned int count);

    // The key under which every collection stores this object's values; the defaults constructor
    // gives a copy a new one.
    unsigned int m_Id;
    ENUM_OBJECT_CLASS m_Class;
    unsigned int m_Setting;
    // The properties this object holds values for. Empty reads this list, as does HaveProperty.
    std::vector<ENUM_OBJECT_PROPERTY> m_PropertyIds;
};

} // namespace ns_zarn

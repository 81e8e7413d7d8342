// ObjectPropertyCollection: one property's values for every object that has it.
#pragma once

#include "DirectIdTable.h"
#include "ObjectIdBitSet.h"
#include "VeltaneObjectProperty.h"

#include <vector>

namespace ns_zarn {

class ObjectPropertyHashMap;

// One property's values for every object that has it, keyed by object id. The
// collection points at the values; they belong to the property factory.
class ObjectPropertyCollection {
public:
    using iterator = ObjectArrayPropertyConstIterator;

    ObjectPropertyCollection() = default;
    ObjectPropertyCollection(const ObjectPropertyCollection&) = delete;
    ObjectPropertyCollection& operator=(const ObjectPropertyCollection&) = delete;
    virtual ~ObjectPropertyCollection() = default;

    // Stores value under objectId; false (nothing stored) when objectId is beyond
    // the collection's capacity or already has a value.
    virtual bool AddProperty(unsigned int objectId, VeltaneObjectProperty* value) = 0;
    virtual VeltaneObjectProperty* DeleteProperty(unsigned int objectId) = 0;
    virtual bool IsPropertyExisted(unsigned int) const { return false; }
    virtual unsigned int GetPropertyId() const = 0;
    virtual ENUM_VELTANE_OBJECT_PROPERTY_TYPE GetPropertyType() const = 0;
    virtual unsigned char GetCollectionType() const = 0;
    virtual bool IsOwnObject() const { return false; }
    virtual bool IsArray() const { return false; }
    virtual void Reserve(unsigned int, int) {}
    virtual void Insert(unsigned int, unsigned int, VeltaneObjectProperty*) {}

    // The typed members: one overload per value type, object ids as unsigned int.
    virtual void Insert(unsigned int, unsigned int, const Vector4*, unsigned int) {}
    virtual void Insert(unsigned int, unsigned int, const Vector3*, unsigned int) {}
    virtual void Insert(unsigned int, unsigned int, const Vector2*, unsigned int) {}
    virtual void Insert(unsigned int, unsigned int, const bool*, unsigned int) {}
    virtual void Insert(unsigned int, unsigned int, const std::string*, unsigned int) {}
    virtual void Insert(unsigned int, unsigned int, const unsigned int*, unsigned int) {}
    virtual void Insert(unsigned int, unsigned int, const int*, unsigned int) {}
    virtual void Insert(unsigned int, unsigned int, const float*, unsigned int) {}
    virtual void Insert(unsigned int, unsigned int, const Vector4&) {}
    virtual void Insert(unsigned int, unsigned int, const Vector3&) {}
    virtual void Insert(unsigned int, unsigned int, const Vector2&) {}
    virtual void Insert(unsigned int, unsigned int, bool) {}
    virtual void Insert(unsigned int, unsigned int, const std::string&) {}
    virtual void Insert(unsigned int, unsigned int, unsigned int) {}
    virtual void Insert(unsigned int, unsigned int, int) {}
    virtual void Insert(unsigned int, unsigned int, float) {}
    virtual void SetProperty(unsigned int, const Vector4&) {}
    virtual void SetProperty(unsigned int, const Vector3&) {}
    virtual void SetProperty(unsigned int, const Vector2&) {}
    virtual void SetProperty(unsigned int, bool) {}
    virtual void SetProperty(unsigned int, const std::string&) {}
    virtual void SetProperty(unsigned int, unsigned int) {}
    virtual void SetProperty(unsigned int, int) {}
    virtual void SetProperty(unsigned int, float) {}
    virtual void SetArrayProperty(unsigned int, unsigned int, const Vector4&) {}
    virtual void SetArrayProperty(unsigned int, unsigned int, const Vector3&) {}
    virtual void SetArrayProperty(unsigned int, unsigned int, const Vector2&) {}
    virtual void SetArrayProperty(unsigned int, unsigned int, bool) {}
    virtual void SetArrayProperty(unsigned int, unsigned int, const std::string&) {}
    virtual void SetArrayProperty(unsigned int, unsigned int, unsigned int) {}
    virtual void SetArrayProperty(unsigned int, unsigned int, int) {}
    virtual void SetArrayProperty(unsigned int, unsigned int, float) {}

    virtual iterator Erase(unsigned int objectId, iterator it);
    virtual unsigned int Erase(unsigned int, unsigned int) { return 0; }
    virtual VeltaneObjectProperty* GetProperty(unsigned int) const { return nullptr; }
    virtual VeltaneObjectProperty* Clone(unsigned int objectId, unsigned int newObjectId) const = 0;
    virtual bool CreateIndexForSearch() { return false; }
    virtual void DismissIndexForSearch() {}
    virtual bool IsSearchIndexExisted() const { return false; }
    virtual void Search(const Vector4&, std::vector<unsigned int>&) const {}
    virtual void Search(const Vector3&, std::vector<unsigned int>&) const {}
    virtual void Search(const Vector2&, std::vector<unsigned int>&) const {}
    virtual void Search(bool, std::vector<unsigned int>&) const {}
    virtual void Search(const std::string&, std::vector<unsigned int>&) const {}
    virtual void Search(unsigned int, std::vector<unsigned int>&) const {}
    virtual void Search(int, std::vector<unsigned int>&) const {}
    virtual void Search(float, std::vector<unsigned int>&) const {}
    virtual unsigned int Size(unsigned int) const { return 0; }

    void PushBack(unsigned int objectId, const Vector4& value) { Insert(objectId, Size(objectId), value); }
    void PushBack(unsigned int objectId, const Vector3& value) { Insert(objectId, Size(objectId), value); }
    void PushBack(unsigned int objectId, const Vector2& value) { Insert(objectId, Size(objectId), value); }
    void PushBack(unsigned int objectId, bool value) { Insert(objectId, Size(objectId), value); }
    void PushBack(unsigned int objectId, const std::string& value) { Insert(objectId, Size(objectId), value); }
    void PushBack(unsigned int objectId, unsigned int value) { Insert(objectId, Size(objectId), value); }
    void PushBack(unsigned int objectId, int value) { Insert(objectId, Size(objectId), value); }
    void PushBack(unsigned int objectId, float value) { Insert(objectId, Size(objectId), value); }
    // An empty array keeps its state: the index below 0 names no element.
    void PopBack(unsigned int objectId) { Erase(objectId, Size(objectId) - 1); }

protected:
    static void AddElementToArrayProperty(VeltaneObjectProperty* array, iterator it, VeltaneObjectProperty* element);
};

// The storage every collection kind shares: the value table, the set of object
// ids with a value, the search index, and the index upkeep around each change.
// Element operations check the value and the index first and change nothing
// when either is missing or out of range.
class ObjectPropertyColumn : public ObjectPropertyCollection {
public:
    static constexpr unsigned int CAPACITY = OBJECT_ID_CAPACITY;

    ObjectPropertyColumn(unsigned int propertyId, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, bool isArray);
    ~ObjectPropertyColumn() override;

    bool AddProperty(unsigned int objectId, VeltaneObjectProperty* value) final;
    VeltaneObjectProperty* DeleteProperty(unsigned int objectId) final;
    bool IsPropertyExisted(unsigned int objectId) const final { return m_Values.Get(objectId) != nullptr; }
    unsigned int GetPropertyId() const override { return m_PropertyId; }
    ENUM_VELTANE_OBJECT_PROPERTY_TYPE GetPropertyType() const override { return m_Type; }
    bool IsArray() const override { return m_IsArray; }
    using ObjectPropertyCollection::Erase;
    using ObjectPropertyCollection::Insert;
    void Insert(unsigned int objectId, unsigned int index, VeltaneObjectProperty* element) override;
    unsigned int Erase(unsigned int objectId, unsigned int index) override;
    VeltaneObjectProperty* GetProperty(unsigned int objectId) const final { return m_Values.Get(objectId); }
    // Starts loading what GetProperty (objectId) reads first (see DirectIdTable::Prefetch).
    void PrefetchProperty(unsigned int objectId) const { m_Values.Prefetch(objectId); }
    bool CreateIndexForSearch() override;
    void DismissIndexForSearch() override;
    bool IsSearchIndexExisted() const override { return m_Index != nullptr; }
    unsigned int Size(unsigned int objectId) const override;

    // The object ids that have a value, ascending.
    const ObjectIdBitSet& GetObjectIds() const { return m_ObjectIds; }

    // SetProperty (objectId, value) for the value held, which the caller has
    // found already. Without a search index there is nothing to keep in step:
    // the value changes alone (an id equal to the held one changes nothing
    // either way).
    template <typename T>
    void SetHeldValue(unsigned int objectId, VeltaneObjectProperty& held, const T& value)
    {
        if (m_Index)
            SetProperty(objectId, value);
        else
            held.SetProperty(value);
    }

protected:
    // The index kind of this column's values, or -1 when they have none.
    virtual int IndexKind() const = 0;

    template <typename T>
    void SetValue(unsigned int objectId, const T& value);
    // Ids (object or string) change nothing at all when the held id is given.
    template <typename T>
    void SetId(unsigned int objectId, T id);
    template <typename T>
    void SetElement(unsigned int objectId, unsigned int index, const T& value);
    template <typename T>
    void SetElementId(unsigned int objectId, unsigned int index, T id);
    template <typename T>
    void InsertValues(unsigned int objectId, unsigned int index, const T* values, unsigned int count);
    template <typename T>
    void SearchValues(const T& value, std::vector<unsigned int>& ids) const;

    VeltaneObjectProperty* CopyValue(unsigned int objectId) const;

private:
    VeltaneObjectProperty* FindArray(unsigned int objectId) const;
    void IndexValue(unsigned int objectId, const VeltaneObjectProperty& value, bool add);
    void IndexElement(unsigned int objectId, const VeltaneObjectProperty& element, bool add);
    void IndexElements(unsigned int objectId, const VeltaneObjectProperty& array, unsigned int first,
                       unsigned int count);
    template <typename T>
    void IndexKey(const T& key, unsigned int objectId, bool add);

    DirectIdTable<VeltaneObjectProperty, CAPACITY> m_Values;
    ObjectIdBitSet m_ObjectIds;
    ObjectPropertyHashMap* m_Index = nullptr;
    unsigned int m_PropertyId;
    ENUM_VELTANE_OBJECT_PROPERTY_TYPE m_Type;
    bool m_IsArray;
};

} // namespace ns_zarn

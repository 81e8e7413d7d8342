// The kinds of property collections: common values, object ids and texts.
#pragma once

#include "ObjectPropertyCollection.h"

namespace ns_zarn {

// Numbers, bools and vectors, single and array: every typed member.
class ObjectPropertyCommonCollection : public ObjectPropertyColumn {
public:
    // Takes no array flag, unlike ObjectPropertyColumn's constructor, so whether the column holds
    // arrays has to follow from type alone.
    ObjectPropertyCommonCollection(unsigned int propertyId, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type);

    // Matches COLLECTION_COMMON in ObjectPropertyCollectionManager's collection kinds, just as 3
    // and 4 below match COLLECTION_OBJECT and COLLECTION_STRING.
    unsigned char GetCollectionType() const override { return 2; }
    // Only this kind overrides Reserve; on the other two kinds the base's empty Reserve runs and
    // does nothing.
    void Reserve(unsigned int objectId, int count) override;
    // Clone is pure in ObjectPropertyCollection, so each of the three kinds here gives its own,
    // taking the value held under objectId for newObjectId.
    VeltaneObjectProperty* Clone(unsigned int objectId, unsigned int newObjectId) const override;

    using ObjectPropertyColumn::Insert;
    // The pointer forms take count values in one call, where PushBack would add them one Insert at
    // a time.
    void Insert(unsigned int objectId, unsigned int index, const Vector4* values, unsigned int count) override;
    void Insert(unsigned int objectId, unsigned int index, const Vector3* values, unsigned int count) override;
    void Insert(unsigned int objectId, unsigned int index, const Vector2* values, unsigned int count) override;
    void Insert(unsigned int objectId, unsigned int index, const bool* values, unsigned int count) override;
    void Insert(unsigned int objectId, unsigned int index, const std::string* values, unsigned int count) override;
    void Insert(unsigned int objectId, unsigned int index, const unsigned int* values, unsigned int count) override;
    void Insert(unsigned int objectId, unsigned int index, const int* values, unsigned int count) override;
    void Insert(unsigned int objectId, unsigned int index, const float* values, unsigned int count) override;
    // The single-value Insert forms are what the base's PushBack reaches: it calls Insert
    // (objectId, Size (objectId), value), so a value pushed on an array of 3 elements goes in at
    // index 3.
    void Insert(unsigned int objectId, unsigned int index, const Vector4& value) override;
    void Insert(unsigned int objectId, unsigned int index, const Vector3& value) override;
    void Insert(unsigned int objectId, unsigned int index, const Vector2& value) override;
    void Insert(unsigned int objectId, unsigned int index, bool value) override;
    void Insert(unsigned int objectId, unsigned int index, const std::string& value) override;
    void Insert(unsigned int objectId, unsigned int index, unsigned int value) override;
    void Insert(unsigned int objectId, unsigned int index, int value) override;
    void Insert(unsigned int objectId, unsigned int index, float value) override;
    // Every SetProperty type is overridden here, so a call of any type reaches this kind rather
    // than the base's empty forms.
    void SetProperty(unsigned int objectId, const Vector4& value) override;
    void SetProperty(unsigned int objectId, const Vector3& value) override;
    void SetProperty(unsigned int objectId, const Vector2& value) override;
    void SetProperty(unsigned int objectId, bool value) override;
    void SetProperty(unsigned int objectId, const std::string& value) override;
    void SetProperty(unsigned int objectId, unsigned int value) override;
    void SetProperty(unsigned int objectId, int value) override;
    void SetProperty(unsigned int objectId, float value) override;
    // PopBack on an empty array ends in Erase with index Size (objectId) - 1, which wraps below 0;
    // the column's element operations change nothing for an index out of range.
    void SetArrayProperty(unsigned int objectId, unsigned int index, const Vector4& value) override;
    void SetArrayProperty(unsigned int objectId, unsigned int index, const Vector3& value) override;
    void SetArrayProperty(unsigned int objectId, unsigned int index, const Vector2& value) override;
    void SetArrayProperty(unsigned int objectId, unsigned int index, bool value) override;
    void SetArrayProperty(unsigned int objectId, unsigned int index, const std::string& value) override;
    void SetArrayProperty(unsigned int objectId, unsigned int index, unsigned int value) override;
    void SetArrayProperty(unsigned int objectId, unsigned int index, int value) override;
    void SetArrayProperty(unsigned int objectId, unsigned int index, float value) override;
    // Each Search type replaces the base's form, which adds no id; ids receives the objects whose
    // value matches.
    void Search(const Vector4& value, std::vector<unsigned int>& ids) const override;
    void Search(const Vector3& value, std::vector<unsigned int>& ids) const override;
    void Search(const Vector2& value, std::vector<unsigned int>& ids) const override;
    void Search(bool value, std::vector<unsigned int>& ids) const override;
    void Search(const std::string& value, std::vector<unsigned int>& ids) const override;
    void Search(unsigned int value, std::vector<unsigned int>& ids) const override;
    void Search(int value, std::vector<unsigned int>& ids) const override;
    void Search(float value, std::vector<unsigned int>& ids) const override;

protected:
    // Gives the column the index kind of its values, or -1 when they have none.
    int IndexKind() const override;
};

// Object references (AnyObject and Object, single and array). Always indexed, so
// the objects referring to a given object are found at once. With the
// own-objects flag, a clone of a value refers to clones of the referenced objects.
class ObjectObjectPropertyCollection : public ObjectPropertyColumn {
public:
    // Unlike the common kind, this constructor takes ownObject, fixed for the collection's life.
    ObjectObjectPropertyCollection(unsigned int propertyId, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, bool ownObject);

    unsigned char GetCollectionType() const override { return 3; }
    // The owning flag from the constructor; ObjectPropertyCollectionManager::HasOwningCollections
    // reports whether any collection has it.
    bool IsOwnObject() const override { return m_OwnObject; }
    // With the flag set, the clone refers to clones of the referenced objects, not to the
    // originals.
    VeltaneObjectProperty* Clone(unsigned int objectId, unsigned int newObjectId) const override;

    using ObjectPropertyColumn::Insert;
    using ObjectPropertyColumn::Search;
    using ObjectPropertyColumn::SetArrayProperty;
    using ObjectPropertyColumn::SetProperty;
    // Only the integer forms are overridden, because object references are ids; the using
    // declarations above keep the other overloads visible, since declaring one overload hides the
    // rest of that name from lookup.
    void Insert(unsigned int objectId, unsigned int index, const unsigned int* values, unsigned int count) override;
    void Insert(unsigned int objectId, unsigned int index, const int* values, unsigned int count) override;
    void Insert(unsigned int objectId, unsigned int index, unsigned int value) override;
    void Insert(unsigned int objectId, unsigned int index, int value) override;
    // Both unsigned and signed ids are accepted and handled by this kind.
    void SetProperty(unsigned int objectId, unsigned int value) override;
    void SetProperty(unsigned int objectId, int value) override;
    void SetArrayProperty(unsigned int objectId, unsigned int index, unsigned int value) override;
    void SetArrayProperty(unsigned int objectId, unsigned int index, int value) override;
    // The argument is the referenced object, and ids receives the objects whose value refers to
    // it, found through the index this kind always keeps.
    void Search(unsigned int objectId, std::vector<unsigned int>& ids) const override;

protected:
    // Gives the object-id index kind of this collection's values.
    int IndexKind() const override;

private:
    // Set only by the constructor; no setter is declared.
    bool m_OwnObject;
};

// Texts (String and String array); searched by text, never by string id.
class ObjectStringPropertyCollection : public ObjectPropertyColumn {
public:
    // Takes no array flag; String and String array differ by type alone.
    ObjectStringPropertyCollection(unsigned int propertyId, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type);

    unsigned char GetCollectionType() const override { return 4; }
    VeltaneObjectProperty* Clone(unsigned int objectId, unsigned int newObjectId) const override;

    using ObjectPropertyColumn::Insert;
    using ObjectPropertyColumn::Search;
    using ObjectPropertyColumn::SetArrayProperty;
    using ObjectPropertyColumn::SetProperty;
    // The integer forms are overridden here as well, beside the text forms below.
    void Insert(unsigned int objectId, unsigned int index, const unsigned int* values, unsigned int count) override;
    void Insert(unsigned int objectId, unsigned int index, const int* values, unsigned int count) override;
    void Insert(unsigned int objectId, unsigned int index, unsigned int value) override;
    void Insert(unsigned int objectId, unsigned int index, int value) override;
    void SetProperty(unsigned int objectId, unsigned int value) override;
    void SetProperty(unsigned int objectId, int value) override;
    void SetArrayProperty(unsigned int objectId, unsigned int index, unsigned int value) override;
    void SetArrayProperty(unsigned int objectId, unsigned int index, int value) override;
    // The text forms, through which strings reach this kind.
    void Insert(unsigned int objectId, unsigned int index, const std::string* values, unsigned int count) override;
    void Insert(unsigned int objectId, unsigned int index, const std::string& value) override;
    void SetProperty(unsigned int objectId, const std::string& value) override;
    void SetArrayProperty(unsigned int objectId, unsigned int index, const std::string& value) override;
    // Searching takes text only; the integer Search form stays the base's, which adds no id.
    void Search(const std::string& text, std::vector<unsigned int>& ids) const override;

protected:
    // Gives the text index kind of this collection's values.
    int IndexKind() const override;
};

} // namespace ns_zarn

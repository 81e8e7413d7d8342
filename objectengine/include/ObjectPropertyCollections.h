// The kinds of property collections: common values, object ids and texts.
#pragma once

#include "ObjectPropertyCollection.h"

namespace ns_zarn {

// Numbers, bools and vectors, single and array: every typed member.
class ObjectPropertyCommonCollection : public ObjectPropertyColumn {
public:
    ObjectPropertyCommonCollection(unsigned int propertyId, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type);

    unsigned char GetCollectionType() const override { return 2; }
    void Reserve(unsigned int objectId, int count) override;
    VeltaneObjectProperty* Clone(unsigned int objectId, unsigned int newObjectId) const override;

    using ObjectPropertyColumn::Insert;
    // Expands for each value type of VELTANE_FOR_EACH_VALUE_TYPE to, for int:
    //   void Insert(unsigned int objectId, unsigned int index, const int* values, unsigned int count);
    //   void Insert(unsigned int objectId, unsigned int index, int value);
    //   void SetProperty(unsigned int objectId, int value);
    //   void SetArrayProperty(unsigned int objectId, unsigned int index, int value);
    //   void Search(int value, std::vector<unsigned int>& ids) const;
#define VELTANE_DECLARE_COMMON_MEMBERS(Type, Param)                                                                    \
    void Insert(unsigned int objectId, unsigned int index, const Type* values, unsigned int count) override;           \
    void Insert(unsigned int objectId, unsigned int index, Param value) override;                                      \
    void SetProperty(unsigned int objectId, Param value) override;                                                     \
    void SetArrayProperty(unsigned int objectId, unsigned int index, Param value) override;                            \
    void Search(Param value, std::vector<unsigned int>& ids) const override;
    VELTANE_FOR_EACH_VALUE_TYPE(VELTANE_DECLARE_COMMON_MEMBERS)
#undef VELTANE_DECLARE_COMMON_MEMBERS

protected:
    int IndexKind() const override;
};

// Object references (AnyObject and Object, single and array). Always indexed, so
// the objects referring to a given object are found at once. With the
// own-objects flag, a clone of a value refers to clones of the referenced objects.
class ObjectObjectPropertyCollection : public ObjectPropertyColumn {
public:
    ObjectObjectPropertyCollection(unsigned int propertyId, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, bool ownObject);

    unsigned char GetCollectionType() const override { return 3; }
    bool IsOwnObject() const override { return m_OwnObject; }
    VeltaneObjectProperty* Clone(unsigned int objectId, unsigned int newObjectId) const override;

    using ObjectPropertyColumn::Insert;
    using ObjectPropertyColumn::Search;
    using ObjectPropertyColumn::SetArrayProperty;
    using ObjectPropertyColumn::SetProperty;
    // Expands, for the first of the uses below (unsigned int), to:
    //   void Insert(unsigned int objectId, unsigned int index, const unsigned int* values, unsigned int count);
    //   void Insert(unsigned int objectId, unsigned int index, unsigned int value);
    //   void SetProperty(unsigned int objectId, unsigned int value);
    //   void SetArrayProperty(unsigned int objectId, unsigned int index, unsigned int value);
#define VELTANE_DECLARE_ID_MEMBERS(Type)                                                                               \
    void Insert(unsigned int objectId, unsigned int index, const Type* values, unsigned int count) override;           \
    void Insert(unsigned int objectId, unsigned int index, Type value) override;                                       \
    void SetProperty(unsigned int objectId, Type value) override;                                                      \
    void SetArrayProperty(unsigned int objectId, unsigned int index, Type value) override;
    VELTANE_DECLARE_ID_MEMBERS(unsigned int)
    VELTANE_DECLARE_ID_MEMBERS(int)
    void Search(unsigned int objectId, std::vector<unsigned int>& ids) const override;

protected:
    int IndexKind() const override;

private:
    bool m_OwnObject;
};

// Texts (String and String array); searched by text, never by string id.
class ObjectStringPropertyCollection : public ObjectPropertyColumn {
public:
    ObjectStringPropertyCollection(unsigned int propertyId, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type);

    unsigned char GetCollectionType() const override { return 4; }
    VeltaneObjectProperty* Clone(unsigned int objectId, unsigned int newObjectId) const override;

    using ObjectPropertyColumn::Insert;
    using ObjectPropertyColumn::Search;
    using ObjectPropertyColumn::SetArrayProperty;
    using ObjectPropertyColumn::SetProperty;
    VELTANE_DECLARE_ID_MEMBERS(unsigned int)
    VELTANE_DECLARE_ID_MEMBERS(int)
    void Insert(unsigned int objectId, unsigned int index, const std::string* values, unsigned int count) override;
    void Insert(unsigned int objectId, unsigned int index, const std::string& value) override;
    void SetProperty(unsigned int objectId, const std::string& value) override;
    void SetArrayProperty(unsigned int objectId, unsigned int index, const std::string& value) override;
    void Search(const std::string& text, std::vector<unsigned int>& ids) const override;

protected:
    int IndexKind() const override;
};
#undef VELTANE_DECLARE_ID_MEMBERS

} // namespace ns_zarn

// The snapshots of property values that undo records keep.
#pragma once

#include "IObject.h"
#include "PropertyValueAccess.h"

#include <string>
#include <vector>

namespace ns_zarn {

enum ENUM_RECORDER_DATA_TYPE : uint8_t {
    RECORDER_DATA_BOOL = 0,
    RECORDER_DATA_INT32 = 2,
    RECORDER_DATA_UINT32 = 3,
    RECORDER_DATA_REAL = 4,
    RECORDER_DATA_STRING = 5,
    RECORDER_DATA_VECTOR2 = 6,
    RECORDER_DATA_VECTOR3 = 7,
    RECORDER_DATA_VECTOR4 = 8,
    RECORDER_DATA_BOOL_ARRAY = 9,
    RECORDER_DATA_INT32_ARRAY = 10,
    RECORDER_DATA_UINT32_ARRAY = 11,
    RECORDER_DATA_REAL_ARRAY = 12,
    RECORDER_DATA_STRING_ARRAY = 13,
    RECORDER_DATA_VECTOR2_ARRAY = 14,
    RECORDER_DATA_VECTOR3_ARRAY = 15,
    RECORDER_DATA_VECTOR4_ARRAY = 16,
};

// What writing a snapshot back does to the object's property.
enum ENUM_RECORD_TYPE : uint8_t {
    RECORD_TYPE_ADD = 1,
    RECORD_TYPE_DELETE = 2,
    RECORD_TYPE_MODIFY = 3,
};

// A detached copy of one property value, taken before or after a change and
// written back into an object on undo or redo.
class VeltaneDataSnapshot {
public:
    virtual std::string GetClassName() const = 0;
    virtual ENUM_RECORDER_DATA_TYPE GetDataType() const = 0;
    virtual ~VeltaneDataSnapshot() = default;
    // Copies the property's current value.
    virtual void SetData(const VeltaneObjectProperty&) {}
    // Add and modify set the property to the snapshot's value (adding it when
    // missing); delete removes the property.
    virtual void InjectProperty(IObject&, ENUM_OBJECT_PROPERTY, ENUM_RECORD_TYPE) {}
};

// One value of type T (a text or a vector).
template <typename T, ENUM_RECORDER_DATA_TYPE TYPE>
class DataSnapshotValue : public VeltaneDataSnapshot {
public:
    ENUM_RECORDER_DATA_TYPE GetDataType() const override { return TYPE; }
    void SetData(const VeltaneObjectProperty& property) override { m_Value = ReadPropertyValue<T>(property); }
    void InjectProperty(IObject& object, ENUM_OBJECT_PROPERTY prop, ENUM_RECORD_TYPE type) override
    {
        if (type == RECORD_TYPE_DELETE)
            object.DeleteProperty(prop);
        else
            object.SetProperty(prop, m_Value);
    }
    const T& GetValue() const { return m_Value; }

private:
    T m_Value{};
};

// Every element of an array of T, in order.
template <typename T, ENUM_RECORDER_DATA_TYPE TYPE>
class DataSnapshotArray : public VeltaneDataSnapshot {
public:
    ENUM_RECORDER_DATA_TYPE GetDataType() const override { return TYPE; }
    void SetData(const VeltaneObjectProperty& property) override
    {
        m_Values.clear();
        m_Values.reserve(property.Size());
        for (unsigned int i = 0; i < property.Size(); ++i)
            m_Values.push_back(ReadPropertyValue<T>(property[i]));
    }
    void InjectProperty(IObject& object, ENUM_OBJECT_PROPERTY prop, ENUM_RECORD_TYPE type) override
    {
        if (type == RECORD_TYPE_DELETE)
            object.DeleteProperty(prop);
        else
            object.SetProperty(prop, m_Values);
    }
    const std::vector<T>& GetValues() const { return m_Values; }

private:
    std::vector<T> m_Values;
};

// One 4-byte value: bool, int, unsigned int (object ids too) or float, chosen
// when the snapshot is made.
class DataSnapshotAtomic : public VeltaneDataSnapshot {
public:
    explicit DataSnapshotAtomic(ENUM_RECORDER_DATA_TYPE type) : m_Type(type) {}
    std::string GetClassName() const override { return "DataSnapshotAtomic"; }
    ENUM_RECORDER_DATA_TYPE GetDataType() const override { return m_Type; }
    void SetData(const VeltaneObjectProperty& property) override;
    void InjectProperty(IObject& object, ENUM_OBJECT_PROPERTY prop, ENUM_RECORD_TYPE type) override;

private:
    union {
        bool asBool;
        int32_t asInt;
        uint32_t asUint;
        float asReal;
    } m_Value{};
    ENUM_RECORDER_DATA_TYPE m_Type;
};

// Each use below declares one snapshot class; the first expands to:
//   class DataSnapshotString : public DataSnapshotValue<std::string, RECORDER_DATA_STRING> {
//   public:
//       std::string GetClassName() const override { return "DataSnapshotString"; }
//   };
#define VELTANE_DECLARE_SNAPSHOT(Name, Base, Type, Code)                                                               \
    class Name : public Base<Type, Code> {                                                                             \
    public:                                                                                                            \
        std::string GetClassName() const override { return #Name; }                                                    \
    };
VELTANE_DECLARE_SNAPSHOT(DataSnapshotString, DataSnapshotValue, std::string, RECORDER_DATA_STRING)
VELTANE_DECLARE_SNAPSHOT(DataSnapshotVector2, DataSnapshotValue, Vector2, RECORDER_DATA_VECTOR2)
VELTANE_DECLARE_SNAPSHOT(DataSnapshotVector3, DataSnapshotValue, Vector3, RECORDER_DATA_VECTOR3)
VELTANE_DECLARE_SNAPSHOT(DataSnapshotVector4, DataSnapshotValue, Vector4, RECORDER_DATA_VECTOR4)
VELTANE_DECLARE_SNAPSHOT(DataSnapshotBoolArray, DataSnapshotArray, bool, RECORDER_DATA_BOOL_ARRAY)
VELTANE_DECLARE_SNAPSHOT(DataSnapshotInt32Array, DataSnapshotArray, int, RECORDER_DATA_INT32_ARRAY)
VELTANE_DECLARE_SNAPSHOT(DataSnapshotUint32Array, DataSnapshotArray, unsigned int, RECORDER_DATA_UINT32_ARRAY)
VELTANE_DECLARE_SNAPSHOT(DataSnapshotRealArray, DataSnapshotArray, float, RECORDER_DATA_REAL_ARRAY)
VELTANE_DECLARE_SNAPSHOT(DataSnapshotStringArray, DataSnapshotArray, std::string, RECORDER_DATA_STRING_ARRAY)
VELTANE_DECLARE_SNAPSHOT(DataSnapshotVector2Array, DataSnapshotArray, Vector2, RECORDER_DATA_VECTOR2_ARRAY)
VELTANE_DECLARE_SNAPSHOT(DataSnapshotVector3Array, DataSnapshotArray, Vector3, RECORDER_DATA_VECTOR3_ARRAY)
VELTANE_DECLARE_SNAPSHOT(DataSnapshotVector4Array, DataSnapshotArray, Vector4, RECORDER_DATA_VECTOR4_ARRAY)
#undef VELTANE_DECLARE_SNAPSHOT

} // namespace ns_zarn

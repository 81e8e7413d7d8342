// The object engine's undo records: properties, settings and objects.
#pragma once

#include "DataRecord.h"
#include "ObjectEngineTypes.h"

#include <string>

namespace ns_zarn {

class VeltaneDataSnapshot;

// A record of the object engine: kind 0 a property, 1 a setting, 2 an object.
// Each keeps an old and a new side: old missing is an addition, new missing a
// removal, both present a change.
class EngineDataRecord : public DataRecord {
public:
    enum RECORD_KIND : uint8_t { PROPERTY_RECORD = 0, SETTING_RECORD = 1, OBJECT_RECORD = 2 };

    virtual uint8_t GetRecordType() const = 0;
    unsigned int GetObjectId() const { return m_ObjectId; }

protected:
    explicit EngineDataRecord(uint32_t command, unsigned int objectId) : m_ObjectId(objectId) { SetCommandId(command); }

    // Same kind of record for the same object.
    bool SameObject(const DataRecord* other) const;
    // The collision key of a record of this object: the object id above the
    // property id, or above a mark of the kind for setting and object records
    // (no property id reaches those marks).
    uint64_t KeyOf(uint32_t target) const { return uint64_t(m_ObjectId) << 32 | target; }
    static constexpr uint32_t SETTING_TARGET = 0xFFFFFFFEu;
    static constexpr uint32_t OBJECT_TARGET = 0xFFFFFFFDu;
    static_assert(PROPERTY_ID_CAPACITY <= OBJECT_TARGET, "property ids stay below the kind marks");

    unsigned int m_ObjectId;
};

class PropertyDataRecord : public EngineDataRecord {
public:
    // Takes both snapshots over (either may be null).
    PropertyDataRecord(uint32_t command, VeltaneDataSnapshot* oldValue, VeltaneDataSnapshot* newValue,
                       unsigned int objectId, ENUM_OBJECT_PROPERTY prop);
    ~PropertyDataRecord() override;

    void CombineRecord(DataRecord*& newer) override;
    const std::string& GetVeltaneClassName() const override { return CLASS_NAME; }
    bool CompareRecord(const DataRecord* other) const override;
    bool IsDisused() const override { return !m_Old && !m_New; }
    uint64_t GetCollisionKey() const override { return KeyOf(m_Property); }
    uint8_t GetRecordType() const override { return PROPERTY_RECORD; }

    VeltaneDataSnapshot* GetOld() const { return m_Old; }
    VeltaneDataSnapshot* GetNew() const { return m_New; }
    ENUM_OBJECT_PROPERTY GetProperty() const { return m_Property; }

    static const std::string CLASS_NAME;

private:
    VeltaneDataSnapshot* m_Old;
    VeltaneDataSnapshot* m_New;
    ENUM_OBJECT_PROPERTY m_Property;
};

class SettingDataRecord : public EngineDataRecord {
public:
    SettingDataRecord(uint32_t command, unsigned int oldSetting, unsigned int newSetting, unsigned int objectId)
        : EngineDataRecord(command, objectId), m_Old(oldSetting), m_New(newSetting)
    {
    }

    void CombineRecord(DataRecord*& newer) override;
    const std::string& GetVeltaneClassName() const override { return CLASS_NAME; }
    bool CompareRecord(const DataRecord* other) const override { return SameObject(other); }
    bool IsDisused() const override { return m_Old == m_New; }
    uint64_t GetCollisionKey() const override { return KeyOf(SETTING_TARGET); }
    uint8_t GetRecordType() const override { return SETTING_RECORD; }

    unsigned int GetOld() const { return m_Old; }
    unsigned int GetNew() const { return m_New; }

    static const std::string CLASS_NAME;

private:
    unsigned int m_Old;
    unsigned int m_New;
};

class ObjectDataRecord : public EngineDataRecord {
public:
    struct OBJECT_KEY {
        unsigned int id;
        unsigned int cls;
    };

    // Takes both keys over (either may be null).
    ObjectDataRecord(uint32_t command, OBJECT_KEY* oldKey, OBJECT_KEY* newKey, unsigned int objectId)
        : EngineDataRecord(command, objectId), m_Old(oldKey), m_New(newKey)
    {
    }
    ~ObjectDataRecord() override;

    void CombineRecord(DataRecord*& newer) override;
    const std::string& GetVeltaneClassName() const override { return CLASS_NAME; }
    bool CompareRecord(const DataRecord* other) const override { return SameObject(other); }
    bool IsDisused() const override { return !m_Old && !m_New; }
    uint64_t GetCollisionKey() const override { return KeyOf(OBJECT_TARGET); }
    uint8_t GetRecordType() const override { return OBJECT_RECORD; }

    const OBJECT_KEY* GetOld() const { return m_Old; }
    const OBJECT_KEY* GetNew() const { return m_New; }

    static const std::string CLASS_NAME;

private:
    OBJECT_KEY* m_Old;
    OBJECT_KEY* m_New;
};

} // namespace ns_zarn

// The object engine's undo records: properties, settings and objects.
#include "EngineDataRecords.h"

#include "VeltaneDataSnapshotFactory.h"

#include <utility>

namespace ns_zarn {

const std::string PropertyDataRecord::CLASS_NAME = "PropertyDataRecord";
const std::string SettingDataRecord::CLASS_NAME = "SettingDataRecord";
const std::string ObjectDataRecord::CLASS_NAME = "ObjectDataRecord";

// Each record class keeps its name in one static string, so the same name
// object means the same class (a cheap test: the packer compares often).
bool EngineDataRecord::SameObject(const DataRecord* other) const
{
    return other && &other->GetVeltaneClassName() == &GetVeltaneClassName() &&
           static_cast<const EngineDataRecord*>(other)->m_ObjectId == m_ObjectId;
}

PropertyDataRecord::PropertyDataRecord(uint32_t command, VeltaneDataSnapshot* oldValue, VeltaneDataSnapshot* newValue,
                                       unsigned int objectId, ENUM_OBJECT_PROPERTY prop)
    : EngineDataRecord(command, objectId), m_Old(oldValue), m_New(newValue), m_Property(prop)
{
}

PropertyDataRecord::~PropertyDataRecord()
{
    DestroySnapshot(m_Old);
    DestroySnapshot(m_New);
}

bool PropertyDataRecord::CompareRecord(const DataRecord* other) const
{
    return SameObject(other) && static_cast<const PropertyDataRecord*>(other)->m_Property == m_Property;
}

// This record takes the newer's new value; the newer, destroyed next, takes this one's.
void PropertyDataRecord::CombineRecord(DataRecord*& newer)
{
    std::swap(m_New, static_cast<PropertyDataRecord*>(newer)->m_New);
}

void SettingDataRecord::CombineRecord(DataRecord*& newer)
{
    m_New = static_cast<SettingDataRecord*>(newer)->m_New;
}

ObjectDataRecord::~ObjectDataRecord()
{
    delete m_Old;
    delete m_New;
}

void ObjectDataRecord::CombineRecord(DataRecord*& newer)
{
    std::swap(m_New, static_cast<ObjectDataRecord*>(newer)->m_New);
}

} // namespace ns_zarn

// VeltaneDataSnapshotFactory and the snapshots: taking values and writing them back.
#include "VeltaneDataSnapshotFactory.h"

#include "ObjectEngineLog.h"

namespace ns_zarn {

void DataSnapshotAtomic::SetData(const VeltaneObjectProperty& property)
{
    switch (property.GetPropertyType()) {
    case PROPERTY_TYPE_INT:
        m_Value.asInt = property.AsInt32();
        break;
    case PROPERTY_TYPE_REAL:
        m_Value.asReal = property.AsReal();
        break;
    case PROPERTY_TYPE_BOOL:
        m_Value.asBool = property.AsBool();
        break;
    default:
        m_Value.asUint = property.AsUint32();
        break; // Uint, Object, AnyObject
    }
}

void DataSnapshotAtomic::InjectProperty(IObject& object, ENUM_OBJECT_PROPERTY prop, ENUM_RECORD_TYPE type)
{
    if (type == RECORD_TYPE_DELETE) {
        object.DeleteProperty(prop);
        return;
    }
    switch (m_Type) {
    case RECORDER_DATA_BOOL:
        object.SetProperty(prop, m_Value.asBool);
        break;
    case RECORDER_DATA_INT32:
        object.SetProperty(prop, static_cast<int>(m_Value.asInt));
        break;
    case RECORDER_DATA_UINT32:
        object.SetProperty(prop, static_cast<unsigned int>(m_Value.asUint));
        break;
    case RECORDER_DATA_REAL:
        object.SetProperty(prop, m_Value.asReal);
        break;
    default:
        break;
    }
}

namespace {

VeltaneDataSnapshot* NewSnapshotFor(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
{
    switch (type) {
    case PROPERTY_TYPE_ANY_OBJECT:
    case PROPERTY_TYPE_UINT:
    case PROPERTY_TYPE_OBJECT:
        return new DataSnapshotAtomic(RECORDER_DATA_UINT32);
    case PROPERTY_TYPE_INT:
        return new DataSnapshotAtomic(RECORDER_DATA_INT32);
    case PROPERTY_TYPE_REAL:
        return new DataSnapshotAtomic(RECORDER_DATA_REAL);
    case PROPERTY_TYPE_BOOL:
        return new DataSnapshotAtomic(RECORDER_DATA_BOOL);
    case PROPERTY_TYPE_ANY_OBJECT_ARRAY:
    case PROPERTY_TYPE_UINT_ARRAY:
    case PROPERTY_TYPE_OBJECT_ARRAY:
        return new DataSnapshotUint32Array();
    case PROPERTY_TYPE_INT_ARRAY:
        return new DataSnapshotInt32Array();
    case PROPERTY_TYPE_REAL_ARRAY:
        return new DataSnapshotRealArray();
    case PROPERTY_TYPE_STRING:
        return new DataSnapshotString();
    case PROPERTY_TYPE_STRING_ARRAY:
        return new DataSnapshotStringArray();
    case PROPERTY_TYPE_BOOL_ARRAY:
        return new DataSnapshotBoolArray();
    case PROPERTY_TYPE_VECTOR2:
        return new DataSnapshotVector2();
    case PROPERTY_TYPE_VECTOR2_ARRAY:
        return new DataSnapshotVector2Array();
    case PROPERTY_TYPE_VECTOR3:
        return new DataSnapshotVector3();
    case PROPERTY_TYPE_VECTOR3_ARRAY:
        return new DataSnapshotVector3Array();
    case PROPERTY_TYPE_VECTOR4:
        return new DataSnapshotVector4();
    case PROPERTY_TYPE_VECTOR4_ARRAY:
        return new DataSnapshotVector4Array();
    default:
        return nullptr;
    }
}

} // namespace

VeltaneDataSnapshot* VeltaneDataSnapshotFactory::CreateSnapshot(const VeltaneObjectProperty& property)
{
    VeltaneDataSnapshot* snapshot = NewSnapshotFor(property.GetPropertyType());
    if (!snapshot)
        return nullptr;
    snapshot->SetData(property);
    const int type = property.GetPropertyType();
    VELTANE_LOG_INFO(OBJECT_ENGINE_LOGGER, "VeltaneDataSnapshotFactory::CreateSnapshot: type[%d], ptr[%p]", type,
                     static_cast<void*>(snapshot));
    VELTANE_LOG_INFO(OBJECT_ENGINE_LOGGER, "VeltaneDataSnapshotFactory::Insert: type[%d], ptr[%p]", type,
                     static_cast<void*>(snapshot));
    return snapshot;
}

void VeltaneDataSnapshotFactory::DestoryDataSnapshot(VeltaneDataSnapshot* snapshot)
{
    VELTANE_LOG_INFO(OBJECT_ENGINE_LOGGER, "VeltaneDataSnapshotFactory::Destroy: ptr[%p] begin",
                     static_cast<void*>(snapshot));
    delete snapshot;
    VELTANE_LOG_INFO(OBJECT_ENGINE_LOGGER, "VeltaneDataSnapshotFactory::Destroy finish");
}

void DestroySnapshot(VeltaneDataSnapshot* snapshot)
{
    if (VeltaneDataSnapshotFactory* factory = VeltaneDataSnapshotFactory::GetSingletonPtr())
        factory->DestoryDataSnapshot(snapshot);
    else
        delete snapshot;
}

} // namespace ns_zarn

// VeltaneDataSnapshotFactory and the snapshots: taking values and writing them back.
#include "VeltaneDataSnapshotFactory.h"

#include "ObjectEngineLog.h"
#include "VisitPropertyType.h"

#include <string>
#include <type_traits>

namespace ns_zarn {

// The union member written depends on the property's type at run time: int, float and bool each
// have their own member, and every other type is read with AsUint32. InjectProperty later reads
// the member named by m_Type. The factory builds m_Type from the same property type through
// AtomicTypeOf, so both pick the same member.
void DataSnapshotAtomic::SetData(const VeltaneObjectProperty& property)
{
    VisitPropertyType(property.GetPropertyType(), [&](auto tag) {
        using T = ValueTypeOf<decltype(tag)>;
        if constexpr (std::is_same_v<T, int>)
            m_Value.asInt = property.AsInt32();
        else if constexpr (std::is_same_v<T, float>)
            m_Value.asReal = property.AsReal();
        else if constexpr (std::is_same_v<T, bool>)
            m_Value.asBool = property.AsBool();
        else
            m_Value.asUint = property.AsUint32(); // Uint, Object, AnyObject
    });
}

// A delete removes the property and never reads the stored value.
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
    // A type code other than these four leaves the property as it is.
    default:
        break;
    }
}

namespace {

// The recorder's type of a 4-byte value of type T.
template <typename T>
constexpr ENUM_RECORDER_DATA_TYPE AtomicTypeOf()
{
    // Any T that is not bool, int or float, unsigned int included, maps to RECORDER_DATA_UINT32.
    if constexpr (std::is_same_v<T, bool>)
        return RECORDER_DATA_BOOL;
    else if constexpr (std::is_same_v<T, int>)
        return RECORDER_DATA_INT32;
    else if constexpr (std::is_same_v<T, float>)
        return RECORDER_DATA_REAL;
    else
        return RECORDER_DATA_UINT32;
}

// The snapshot class that keeps one value of type T, or an array of them.
template <typename T, bool IS_ARRAY>
VeltaneDataSnapshot* NewSnapshotOf()
{
    // Each array type has its own class. Vector4 arrays are reached only after the other seven
    // types are ruled out.
    if constexpr (IS_ARRAY) {
        if constexpr (std::is_same_v<T, bool>)
            return new DataSnapshotBoolArray();
        else if constexpr (std::is_same_v<T, int>)
            return new DataSnapshotInt32Array();
        else if constexpr (std::is_same_v<T, unsigned int>)
            return new DataSnapshotUint32Array();
        else if constexpr (std::is_same_v<T, float>)
            return new DataSnapshotRealArray();
        else if constexpr (std::is_same_v<T, std::string>)
            return new DataSnapshotStringArray();
        else if constexpr (std::is_same_v<T, Vector2>)
            return new DataSnapshotVector2Array();
        else if constexpr (std::is_same_v<T, Vector3>)
            return new DataSnapshotVector3Array();
        else
            return new DataSnapshotVector4Array();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return new DataSnapshotString();
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return new DataSnapshotVector2();
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return new DataSnapshotVector3();
    } else if constexpr (std::is_same_v<T, Vector4>) {
        return new DataSnapshotVector4();
    } else {
        // Every single 4-byte value shares one class, told apart by the type code given here.
        return new DataSnapshotAtomic(AtomicTypeOf<T>());
    }
}

// A visited tag that is not a property-type tag gives null, and CreateSnapshot then returns null
// without logging.
VeltaneDataSnapshot* NewSnapshotFor(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
{
    return VisitPropertyType(type, [](auto tag) -> VeltaneDataSnapshot* {
        using Type = decltype(tag);
        if constexpr (IsPropertyTypeTag<Type>)
            return NewSnapshotOf<typename Type::ValueType, Type::IS_ARRAY>();
        else
            return nullptr;
    });
}

} // namespace

VeltaneDataSnapshot* VeltaneDataSnapshotFactory::CreateSnapshot(const VeltaneObjectProperty& property)
{
    // The snapshot is made with new and freed through DestroySnapshot or DestoryDataSnapshot.
    VeltaneDataSnapshot* snapshot = NewSnapshotFor(property.GetPropertyType());
    if (!snapshot)
        return nullptr;
    // The value is copied at once, every element for arrays, so later changes to the property do
    // not reach the snapshot.
    snapshot->SetData(property);
    // Kept as int to match the %d in the log formats.
    const int type = property.GetPropertyType();
    VELTANE_LOG_INFO(OBJECT_ENGINE_LOGGER, "VeltaneDataSnapshotFactory::CreateSnapshot: type[%d], ptr[%p]", type,
                     static_cast<void*>(snapshot));
    // Each snapshot made writes two info lines, one after the other.
    VELTANE_LOG_INFO(OBJECT_ENGINE_LOGGER, "VeltaneDataSnapshotFactory::Insert: type[%d], ptr[%p]", type,
                     static_cast<void*>(snapshot));
    return snapshot;
}

void VeltaneDataSnapshotFactory::DestoryDataSnapshot(VeltaneDataSnapshot* snapshot)
{
    VELTANE_LOG_INFO(OBJECT_ENGINE_LOGGER, "VeltaneDataSnapshotFactory::Destroy: ptr[%p] begin",
                     static_cast<void*>(snapshot));
    // Deleted through the virtual destructor, so the strings and vectors of derived snapshots are
    // freed too. Deleting null does nothing, but both log lines are still written.
    delete snapshot;
    VELTANE_LOG_INFO(OBJECT_ENGINE_LOGGER, "VeltaneDataSnapshotFactory::Destroy finish");
}

void DestroySnapshot(VeltaneDataSnapshot* snapshot)
{
    // Without a factory, the snapshot is deleted directly. Either way it is the same delete; only
    // the log lines differ.
    if (VeltaneDataSnapshotFactory* factory = VeltaneDataSnapshotFactory::GetSingletonPtr())
        factory->DestoryDataSnapshot(snapshot);
    else
        delete snapshot;
}

} // namespace ns_zarn

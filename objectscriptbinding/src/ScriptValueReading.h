// Reading a script value as any engine value type, by overload, for the writers'
// templates. Each overload is the matching conversion of VeltaneJSDataAdapter.
#pragma once

#include "ObjectEngineTypes.h"
#include "VeltaneJSDataAdapter.h"
#include "VisitPropertyType.h"

#include <string>
#include <type_traits>
#include <vector>

namespace ns_zarn::script_value {

using Value = VeltaneJSDataAdapter::Value;
using Adapter = VeltaneJSDataAdapter;

inline int& Read(Value value, int& out)
{
    return out = Adapter::ConvertToInt32(value);
}
inline unsigned int& Read(Value value, unsigned int& out)
{
    return out = Adapter::ConvertToUint32(value);
}
inline float& Read(Value value, float& out)
{
    return out = Adapter::ConvertToReal(value);
}
inline bool& Read(Value value, bool& out)
{
    return out = Adapter::ConvertToBoolean(value);
}
inline std::string& Read(Value value, std::string& out)
{
    return Adapter::ConvertToString(value, out);
}
inline Vector2& Read(Value value, Vector2& out)
{
    return Adapter::ConvertToVector2(value, out);
}
inline Vector3& Read(Value value, Vector3& out)
{
    return Adapter::ConvertToVector3(value, out);
}
inline Vector4& Read(Value value, Vector4& out)
{
    return Adapter::ConvertToVector4(value, out);
}
inline std::vector<int>& Read(Value value, std::vector<int>& out)
{
    return Adapter::ConvertToInt32Array(value, out);
}
inline std::vector<float>& Read(Value value, std::vector<float>& out)
{
    return Adapter::ConvertToRealArray(value, out);
}
inline std::vector<bool>& Read(Value value, std::vector<bool>& out)
{
    return Adapter::ConvertToBoolArray(value, out);
}
inline std::vector<std::string>& Read(Value value, std::vector<std::string>& out)
{
    return Adapter::ConvertToStringArray(value, out);
}
inline std::vector<Vector2>& Read(Value value, std::vector<Vector2>& out)
{
    return Adapter::ConvertToVector2Array(value, out);
}
inline std::vector<Vector3>& Read(Value value, std::vector<Vector3>& out)
{
    return Adapter::ConvertToVector3Array(value, out);
}
inline std::vector<Vector4>& Read(Value value, std::vector<Vector4>& out)
{
    return Adapter::ConvertToVector4Array(value, out);
}

// The value read as a T.
template <typename T>
T Read(Value value)
{
    T out{};
    Read(value, out);
    return out;
}

// Ids of objects (null is the null object id) or of interned strings.
inline std::vector<unsigned int> ReadIds(Value value, bool asObjectIds)
{
    std::vector<unsigned int> ids;
    Adapter::ConvertToUint32Array(value, ids, asObjectIds);
    return ids;
}

// Hands use one value of the property type CODE (one element for an array type)
// read from a script value: an object id (null gives the null object id); for a
// String type the text of a string and the string id of any other value;
// otherwise the value read as the type's engine value.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE, typename USE>
void ReadOne(Value value, USE&& use)
{
    using Type = PropertyTypeTag<CODE>;
    if constexpr (Type::HOLDS_OBJECT_IDS) {
        use(Adapter::ConvertToObjectId(value));
    } else if constexpr (std::is_same_v<typename Type::ValueType, std::string>) {
        if (value->IsString())
            use(Read<std::string>(value));
        else
            use(Read<unsigned int>(value));
    } else {
        use(Read<typename Type::ValueType>(value));
    }
}

// Hands use every element of a script array as values of the array type CODE, in
// one std::vector: object ids with null elements as the null object id; for a
// String array texts when the first element is a string and string ids otherwise.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE, typename USE>
void ReadAll(Value value, USE&& use)
{
    using Type = PropertyTypeTag<CODE>;
    using T = typename Type::ValueType;
    if constexpr (std::is_same_v<T, unsigned int>) {
        use(ReadIds(value, Type::HOLDS_OBJECT_IDS));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (Adapter::IsArrayString(value))
            use(Read<std::vector<std::string>>(value));
        else
            use(ReadIds(value, false));
    } else {
        use(Read<std::vector<T>>(value));
    }
}

} // namespace ns_zarn::script_value

// The single property values: one value of each value type.
#pragma once

#include "VeltaneObjectProperty.h"

#include <type_traits>

namespace ns_zarn {

// Only a pointer to this type is kept (StringObjectProperty's table), so a declaration is enough
// here.
class VeltaneStringHashMap;

// A fold of std::is_same over Ts, so it needs an exact type match and is false for an empty Ts:
// IsOneOf<int, int, unsigned int> is true, but IsOneOf<long, int, unsigned int> is false even
// though long converts to int.
template <typename T, typename... Ts>
constexpr bool IsOneOf = (std::is_same_v<T, Ts> || ...);

// A single value of type V with type code CODE. ACCEPTS<T> tells which value
// types an array of this element class takes in an insert.
template <typename V, ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
class VeltaneScalarProperty : public VeltaneObjectProperty {
public:
    using ValueType = V;
    // The type code is fixed per instantiation, so every value of one class answers the same code
    // whatever it holds.
    ENUM_VELTANE_OBJECT_PROPERTY_TYPE GetPropertyType() const override { return CODE; }

protected:
    // Protected so that only the concrete value classes can build one; the value is copied into
    // m_Value.
    explicit VeltaneScalarProperty(const V& value) : m_Value(value) {}
    V m_Value;
};

// Int, Uint and the object references keep 32 bits that read and write as
// either signedness.
template <typename V, ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
class VeltaneIntegerProperty : public VeltaneScalarProperty<V, CODE> {
public:
    // Integer arrays take both signednesses. The value is converted to V on the way in, so an int
    // -1 inserted into an unsigned array is held as 4294967295.
    template <typename T>
    static constexpr bool ACCEPTS = IsOneOf<T, int, unsigned int>;

    using VeltaneObjectProperty::SetProperty;
    // Both reads cast the stored 32 bits. A Uint holding 3000000000 reads back through AsInt32 as
    // -1294967296 (3000000000 - 4294967296), and an Int holding -1 reads through AsUint32 as
    // 4294967295.
    unsigned int AsUint32() const override { return static_cast<unsigned int>(this->m_Value); }
    int AsInt32() const override { return static_cast<int>(this->m_Value); }
    // These two overrides would hide the base class's other SetProperty overloads; the using
    // declaration above keeps those visible.
    void SetProperty(unsigned int value) override { this->m_Value = static_cast<V>(value); }
    void SetProperty(int value) override { this->m_Value = static_cast<V>(value); }

protected:
    explicit VeltaneIntegerProperty(V value) : VeltaneScalarProperty<V, CODE>(value) {}
};

// Starts at 0; IsInt32 marks the signed flavour, while the shared integer base gives the reads and
// writes.
class IntObjectProperty final : public VeltaneIntegerProperty<int, PROPERTY_TYPE_INT> {
public:
    IntObjectProperty() : VeltaneIntegerProperty(0) {}
    explicit IntObjectProperty(int value) : VeltaneIntegerProperty(value) {}
    bool IsInt32() const override { return true; }
};

// Starts at 0; IsUint32 marks the unsigned flavour, and the 32 bits behave exactly as in
// IntObjectProperty.
class UintObjectProperty final : public VeltaneIntegerProperty<unsigned int, PROPERTY_TYPE_UINT> {
public:
    UintObjectProperty() : VeltaneIntegerProperty(0) {}
    explicit UintObjectProperty(unsigned int value) : VeltaneIntegerProperty(value) {}
    bool IsUint32() const override { return true; }
};

// An object reference is an unsigned object id with the integer reads and writes, plus IsObject,
// IsNull and AsObjectPtr.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
class VeltaneObjectReferenceProperty : public VeltaneIntegerProperty<unsigned int, CODE> {
public:
    bool IsObject() const override { return true; }
    // Null only when the id equals NULL_OBJECT_ID, so any other id, 0 included, counts as a
    // reference.
    bool IsNull() const override { return this->m_Value == NULL_OBJECT_ID; }
    IObject* AsObjectPtr() const override;

protected:
    explicit VeltaneObjectReferenceProperty(unsigned int id) : VeltaneIntegerProperty<unsigned int, CODE>(id) {}
};

// Both reference classes start as null. They differ only in their type code, and in IsAnyObject,
// which only the AnyObject class answers true.
class ObjectObjectProperty final : public VeltaneObjectReferenceProperty<PROPERTY_TYPE_OBJECT> {
public:
    ObjectObjectProperty() : VeltaneObjectReferenceProperty(NULL_OBJECT_ID) {}
    explicit ObjectObjectProperty(unsigned int id) : VeltaneObjectReferenceProperty(id) {}
};

class AnyObjectObjectProperty final : public VeltaneObjectReferenceProperty<PROPERTY_TYPE_ANY_OBJECT> {
public:
    AnyObjectObjectProperty() : VeltaneObjectReferenceProperty(NULL_OBJECT_ID) {}
    explicit AnyObjectObjectProperty(unsigned int id) : VeltaneObjectReferenceProperty(id) {}
    bool IsAnyObject() const override { return true; }
};

// ACCEPTS uses is_same, so only a float is taken for a real array: a double or an int is not, even
// though either would convert.
class RealObjectProperty final : public VeltaneScalarProperty<float, PROPERTY_TYPE_REAL> {
public:
    template <typename T>
    static constexpr bool ACCEPTS = std::is_same_v<T, float>;

    RealObjectProperty() : VeltaneScalarProperty(0.0f) {}
    explicit RealObjectProperty(float value) : VeltaneScalarProperty(value) {}
    using VeltaneObjectProperty::SetProperty;
    bool IsReal() const override { return true; }
    // Reads and writes the float directly; there is no integer conversion here, unlike the integer
    // classes.
    float AsReal() const override { return m_Value; }
    void SetProperty(float value) override { m_Value = value; }
};

// Starts false; only a bool is accepted.
class BoolObjectProperty final : public VeltaneScalarProperty<bool, PROPERTY_TYPE_BOOL> {
public:
    template <typename T>
    static constexpr bool ACCEPTS = std::is_same_v<T, bool>;

    BoolObjectProperty() : VeltaneScalarProperty(false) {}
    explicit BoolObjectProperty(bool value) : VeltaneScalarProperty(value) {}
    using VeltaneObjectProperty::SetProperty;
    bool IsBool() const override { return true; }
    bool AsBool() const override { return m_Value; }
    void SetProperty(bool value) override { m_Value = value; }
};

// The three vector classes share one shape: a zero default, a read by value, and a read into a
// caller's object.
class Vector2ObjectProperty final : public VeltaneScalarProperty<Vector2, PROPERTY_TYPE_VECTOR2> {
public:
    template <typename T>
    static constexpr bool ACCEPTS = std::is_same_v<T, Vector2>;

    Vector2ObjectProperty() : VeltaneScalarProperty(Vector2::ZERO) {}
    explicit Vector2ObjectProperty(const Vector2& value) : VeltaneScalarProperty(value) {}
    using VeltaneObjectProperty::AsVector2;
    using VeltaneObjectProperty::SetProperty;
    bool IsVector2() const override { return true; }
    Vector2 AsVector2() const override { return m_Value; }
    // Assigns into out and returns out itself, so the caller can reuse an existing Vector2 and
    // chain on the result.
    Vector2& AsVector2(Vector2& out) const override { return out = m_Value; }
    void SetProperty(const Vector2& value) override { m_Value = value; }
};

class Vector3ObjectProperty final : public VeltaneScalarProperty<Vector3, PROPERTY_TYPE_VECTOR3> {
public:
    template <typename T>
    static constexpr bool ACCEPTS = std::is_same_v<T, Vector3>;

    Vector3ObjectProperty() : VeltaneScalarProperty(Vector3::ZERO) {}
    explicit Vector3ObjectProperty(const Vector3& value) : VeltaneScalarProperty(value) {}
    using VeltaneObjectProperty::AsVector3;
    using VeltaneObjectProperty::SetProperty;
    bool IsVector3() const override { return true; }
    Vector3 AsVector3() const override { return m_Value; }
    Vector3& AsVector3(Vector3& out) const override { return out = m_Value; }
    void SetProperty(const Vector3& value) override { m_Value = value; }
};

class Vector4ObjectProperty final : public VeltaneScalarProperty<Vector4, PROPERTY_TYPE_VECTOR4> {
public:
    template <typename T>
    static constexpr bool ACCEPTS = std::is_same_v<T, Vector4>;

    Vector4ObjectProperty() : VeltaneScalarProperty(Vector4::ZERO) {}
    explicit Vector4ObjectProperty(const Vector4& value) : VeltaneScalarProperty(value) {}
    using VeltaneObjectProperty::AsVector4;
    using VeltaneObjectProperty::SetProperty;
    bool IsVector4() const override { return true; }
    Vector4 AsVector4() const override { return m_Value; }
    Vector4& AsVector4(Vector4& out) const override { return out = m_Value; }
    void SetProperty(const Vector4& value) override { m_Value = value; }
};

// Holds an interned string id and one reference to it in the engine's string
// table (taken from the engine when the value is made).
class StringObjectProperty final : public VeltaneObjectProperty {
public:
    // A string element can be given as text, or as an id that is already in the string table
    // (unsigned, or int reinterpreted).
    template <typename T>
    static constexpr bool ACCEPTS = IsOneOf<T, std::string, unsigned int, int>;
    using ValueType = unsigned int; // the string id

    StringObjectProperty();
    explicit StringObjectProperty(unsigned int id);
    // Built from text rather than an id.
    explicit StringObjectProperty(const std::string& text);
    StringObjectProperty(const StringObjectProperty& other);
    // A moved-from value holds no reference any more.
    StringObjectProperty(StringObjectProperty&& other) noexcept;
    // Copying gives the copy its own reference, per the class rule of one reference each; moving
    // hands the reference over instead.
    StringObjectProperty& operator=(const StringObjectProperty& other);
    StringObjectProperty& operator=(StringObjectProperty&& other) noexcept;
    ~StringObjectProperty() override;

    ENUM_VELTANE_OBJECT_PROPERTY_TYPE GetPropertyType() const override { return PROPERTY_TYPE_STRING; }
    using VeltaneObjectProperty::AsString;
    using VeltaneObjectProperty::SetProperty;
    bool IsString() const override { return true; }
    std::string& AsString(std::string& out) const override;
    std::string AsString() const override;
    unsigned int AsUint32() const override { return m_Id; }
    // The integer reads give the string id, not the text; the text comes through AsString.
    int AsInt32() const override { return static_cast<int>(m_Id); }
    void SetProperty(const std::string& text) override;
    void SetProperty(unsigned int id) override;
    // The int id is reinterpreted as unsigned before it goes to the unsigned overload, so -1
    // becomes 4294967295.
    void SetProperty(int id) override { SetProperty(static_cast<unsigned int>(id)); }

private:
    void Release();

    // The id of the held string, and the table that holds its reference.
    unsigned int m_Id = 0;
    VeltaneStringHashMap* m_Table = nullptr;
};

// A placeholder value: answers the AnyObject code and hands out successive
// numbers from one counter shared by all placeholders.
class VeltaneDummyProperty : public VeltaneObjectProperty {
public:
    // Every placeholder answers PROPERTY_TYPE_ANY_OBJECT, the same code as
    // AnyObjectObjectProperty.
    ENUM_VELTANE_OBJECT_PROPERTY_TYPE GetPropertyType() const override { return PROPERTY_TYPE_ANY_OBJECT; }
    // A const read that still advances the shared counter, so repeated calls return 0, 1, 2 and so
    // on across all placeholders.
    unsigned int AsUint32() const override { return DUMMY_VALUE++; }

    // One counter for the whole program, starting at 0. It is unsigned, so after 4294967295 it
    // wraps to 0.
    static inline unsigned int DUMMY_VALUE = 0;
};

} // namespace ns_zarn

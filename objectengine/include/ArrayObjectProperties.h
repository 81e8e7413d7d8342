// The array property values: an ordered run of elements of one value class.
#pragma once

#include "ScalarObjectProperties.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace ns_zarn {

// An ordered run of ELEMENT values. Elements are value objects of the matching
// single class, so operator[] hands out something that answers the scalar
// interface. Operations with an index out of range change nothing.
template <typename ELEMENT, ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
class VeltaneArrayProperty : public VeltaneObjectProperty {
public:
    using ElementType = ELEMENT;

    VeltaneArrayProperty() = default;

    ENUM_VELTANE_OBJECT_PROPERTY_TYPE GetPropertyType() const override { return CODE; }
    bool IsArray() const override { return true; }
    // An array with no elements reports itself as null.
    bool IsNull() const override { return m_Elements.empty(); }
    // The element count is narrowed to unsigned int, the type every index parameter uses.
    unsigned int Size() const override { return static_cast<unsigned int>(m_Elements.size()); }
    // The elements themselves, for readers of a whole array: their classes are
    // final, so reading an element through its own class needs no virtual call.
    const std::vector<ELEMENT>& Elements() const { return m_Elements; }
    // Only reserves capacity. Size() stays unchanged.
    void Reserve(unsigned int count) override { m_Elements.reserve(count); }

    // An index past the end returns EmptyValue() instead of failing, so callers always get a
    // reference that answers the scalar interface.
    const VeltaneObjectProperty& operator[](unsigned int index) const override
    {
        return index < m_Elements.size() ? m_Elements[index] : EmptyValue();
    }

    using VeltaneObjectProperty::Insert;
    using VeltaneObjectProperty::SetArrayProperty;

    // Each overload forwards to SetElement, which ignores an index past the end. Turning the value
    // into the element's own type is left to the element's SetProperty.
    void SetArrayProperty(unsigned int index, const Vector4& value) override { SetElement(index, value); }
    void SetArrayProperty(unsigned int index, const Vector3& value) override { SetElement(index, value); }
    void SetArrayProperty(unsigned int index, const Vector2& value) override { SetElement(index, value); }
    void SetArrayProperty(unsigned int index, bool value) override { SetElement(index, value); }
    void SetArrayProperty(unsigned int index, const std::string& value) override { SetElement(index, value); }
    void SetArrayProperty(unsigned int index, unsigned int value) override { SetElement(index, value); }
    void SetArrayProperty(unsigned int index, int value) override { SetElement(index, value); }
    void SetArrayProperty(unsigned int index, float value) override { SetElement(index, value); }
    // Every run overload turns the iterator into an index. InsertRun then silently drops value
    // types the element class does not accept.
    void Insert(const iterator& it, const Vector4* values, unsigned int count) override
    {
        InsertRun<Vector4>(IteratorToIndex(it), values, count);
    }
    void Insert(const iterator& it, const Vector3* values, unsigned int count) override
    {
        InsertRun<Vector3>(IteratorToIndex(it), values, count);
    }
    void Insert(const iterator& it, const Vector2* values, unsigned int count) override
    {
        InsertRun<Vector2>(IteratorToIndex(it), values, count);
    }
    void Insert(const iterator& it, const bool* values, unsigned int count) override
    {
        InsertRun<bool>(IteratorToIndex(it), values, count);
    }
    void Insert(const iterator& it, const std::string* values, unsigned int count) override
    {
        InsertRun<std::string>(IteratorToIndex(it), values, count);
    }
    void Insert(const iterator& it, const unsigned int* values, unsigned int count) override
    {
        InsertRun<unsigned int>(IteratorToIndex(it), values, count);
    }
    void Insert(const iterator& it, const int* values, unsigned int count) override
    {
        InsertRun<int>(IteratorToIndex(it), values, count);
    }
    void Insert(const iterator& it, const float* values, unsigned int count) override
    {
        InsertRun<float>(IteratorToIndex(it), values, count);
    }
    // A single value is inserted as a run of one, starting at its own address.
    void Insert(const iterator& it, const Vector4& value) override
    {
        InsertRun<Vector4>(IteratorToIndex(it), &value, 1);
    }
    void Insert(const iterator& it, const Vector3& value) override
    {
        InsertRun<Vector3>(IteratorToIndex(it), &value, 1);
    }
    void Insert(const iterator& it, const Vector2& value) override
    {
        InsertRun<Vector2>(IteratorToIndex(it), &value, 1);
    }
    void Insert(const iterator& it, bool value) override { InsertRun<bool>(IteratorToIndex(it), &value, 1); }
    void Insert(const iterator& it, const std::string& value) override
    {
        InsertRun<std::string>(IteratorToIndex(it), &value, 1);
    }
    void Insert(const iterator& it, unsigned int value) override
    {
        InsertRun<unsigned int>(IteratorToIndex(it), &value, 1);
    }
    void Insert(const iterator& it, int value) override { InsertRun<int>(IteratorToIndex(it), &value, 1); }
    void Insert(const iterator& it, float value) override { InsertRun<float>(IteratorToIndex(it), &value, 1); }

    // An index past the end changes nothing. The returned iterator keeps the same index, which
    // after a removal names the element that followed the erased one.
    iterator Erase(const iterator& it) override
    {
        const unsigned int index = IteratorToIndex(it);
        if (index < m_Elements.size())
            m_Elements.erase(m_Elements.begin() + index);
        return iterator(it.GetProperty(), index);
    }

private:
    template <typename T>
    void SetElement(unsigned int index, const T& value)
    {
        // Leaves the array unchanged when the index is out of range.
        if (index < m_Elements.size())
            m_Elements[index].SetProperty(value);
    }

    template <typename T>
    void InsertRun(unsigned int index, const T* values, unsigned int count)
    {
        // The body is compiled only for value types the element accepts. For any other type the
        // call does nothing, which lets every Insert overload exist on every array class.
        if constexpr (ELEMENT::template ACCEPTS<T>) {
            // index == size() appends, any larger index is rejected, and a null pointer or a zero
            // count is a no-op.
            if (index > m_Elements.size() || !values || count == 0)
                return;
            // Made in place at the end and turned into place: no second copy of the
            // run, and nothing moves when the run goes at the end (the usual case).
            const size_t oldSize = m_Elements.size();
            const size_t needed = oldSize + count;
            // Growing to at least twice the old capacity keeps repeated one-element inserts
            // amortized, where reserving just the needed size would reallocate on each insert.
            if (needed > m_Elements.capacity())
                m_Elements.reserve(std::max(needed, 2 * m_Elements.capacity()));
            for (unsigned int i = 0; i < count; ++i)
                m_Elements.emplace_back(static_cast<ElementArgument<T>>(values[i]));
            // Moves the appended run into place. For example, [A, B, C] with X, Y inserted at
            // index 1 first becomes [A, B, C, X, Y], and rotating [1, 3) behind [3, 5) gives [A,
            // X, Y, B, C].
            if (index < oldSize)
                std::rotate(m_Elements.begin() + index, m_Elements.begin() + oldSize, m_Elements.end());
        } else {
            (void)index, (void)values, (void)count;
        }
    }

    // Ids given as int are the same 32 bits as the unsigned id.
    template <typename T>
    using ElementArgument =
        std::conditional_t<std::is_same_v<T, int> && !std::is_same_v<typename ELEMENT::ValueType, int>, unsigned int,
                           const T&>;

    std::vector<ELEMENT> m_Elements;
};

// Each concrete array class pairs one element class with its array type code.
class IntArrayProperty : public VeltaneArrayProperty<IntObjectProperty, PROPERTY_TYPE_INT_ARRAY> {};
class UintArrayProperty : public VeltaneArrayProperty<UintObjectProperty, PROPERTY_TYPE_UINT_ARRAY> {};
class RealArrayProperty : public VeltaneArrayProperty<RealObjectProperty, PROPERTY_TYPE_REAL_ARRAY> {};
class StringArrayProperty : public VeltaneArrayProperty<StringObjectProperty, PROPERTY_TYPE_STRING_ARRAY> {};
class BoolArrayProperty : public VeltaneArrayProperty<BoolObjectProperty, PROPERTY_TYPE_BOOL_ARRAY> {};
class ObjectArrayProperty : public VeltaneArrayProperty<ObjectObjectProperty, PROPERTY_TYPE_OBJECT_ARRAY> {};
class AnyObjectArrayProperty : public VeltaneArrayProperty<AnyObjectObjectProperty, PROPERTY_TYPE_ANY_OBJECT_ARRAY> {};
class Vector2ArrayProperty : public VeltaneArrayProperty<Vector2ObjectProperty, PROPERTY_TYPE_VECTOR2_ARRAY> {};
class Vector3ArrayProperty : public VeltaneArrayProperty<Vector3ObjectProperty, PROPERTY_TYPE_VECTOR3_ARRAY> {};
class Vector4ArrayProperty : public VeltaneArrayProperty<Vector4ObjectProperty, PROPERTY_TYPE_VECTOR4_ARRAY> {};

// The array class of each array type code, as a null pointer of it.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
auto ArrayClassPointer()
{
    // Returns a null pointer typed as the array class of CODE, so decltype can name that class
    // without building an object.
    if constexpr (CODE == PROPERTY_TYPE_INT_ARRAY)
        return static_cast<IntArrayProperty*>(nullptr);
    else if constexpr (CODE == PROPERTY_TYPE_UINT_ARRAY)
        return static_cast<UintArrayProperty*>(nullptr);
    else if constexpr (CODE == PROPERTY_TYPE_REAL_ARRAY)
        return static_cast<RealArrayProperty*>(nullptr);
    else if constexpr (CODE == PROPERTY_TYPE_STRING_ARRAY)
        return static_cast<StringArrayProperty*>(nullptr);
    else if constexpr (CODE == PROPERTY_TYPE_BOOL_ARRAY)
        return static_cast<BoolArrayProperty*>(nullptr);
    else if constexpr (CODE == PROPERTY_TYPE_OBJECT_ARRAY)
        return static_cast<ObjectArrayProperty*>(nullptr);
    else if constexpr (CODE == PROPERTY_TYPE_ANY_OBJECT_ARRAY)
        return static_cast<AnyObjectArrayProperty*>(nullptr);
    else if constexpr (CODE == PROPERTY_TYPE_VECTOR2_ARRAY)
        return static_cast<Vector2ArrayProperty*>(nullptr);
    else if constexpr (CODE == PROPERTY_TYPE_VECTOR3_ARRAY)
        return static_cast<Vector3ArrayProperty*>(nullptr);
    else
        return static_cast<Vector4ArrayProperty*>(nullptr);
}

// The element class of an array type code.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
using ArrayElementClass = typename std::remove_pointer_t<decltype(ArrayClassPointer<CODE>())>::ElementType;

// The elements of a value of the array type CODE; null for a value of another
// type. Only the array classes above answer an array type code.
template <ENUM_VELTANE_OBJECT_PROPERTY_TYPE CODE>
const std::vector<ArrayElementClass<CODE>>* ArrayElementsOf(const VeltaneObjectProperty& value)
{
    using Array = VeltaneArrayProperty<ArrayElementClass<CODE>, CODE>;
    // The type code is checked at run time and the value is then cast without dynamic_cast. The
    // cast targets the template base, which the concrete class of that code derives from.
    return value.GetPropertyType() == CODE ? &static_cast<const Array&>(value).Elements() : nullptr;
}

} // namespace ns_zarn

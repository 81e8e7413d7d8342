// VeltaneObjectProperty: the value of one property of one object, single or array.
#pragma once

#include "ObjectEngineTypes.h"
#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <ostream>
#include <string>

namespace ns_zarn {

class IObject;
class VeltaneObjectProperty;

// A position in an array property. It holds an index, not an element: after an
// insert or erase in front of it, it designates whatever element now has that index.
class ObjectArrayPropertyConstIterator {
public:
    // A default iterator has index 0 and no property. The base Erase returns it, and it compares
    // equal only to other default iterators.
    ObjectArrayPropertyConstIterator() = default;
    ObjectArrayPropertyConstIterator(const VeltaneObjectProperty* property, unsigned int index)
        : m_Index(index), m_Property(property)
    {
    }

    bool operator==(const ObjectArrayPropertyConstIterator& other) const
    {
        // Both the property and the index must match. Iterators into different properties never
        // compare equal, even at the same index. On an empty property, Begin() equals End()
        // because both hold index 0.
        return m_Property == other.m_Property && m_Index == other.m_Index;
    }
    bool operator!=(const ObjectArrayPropertyConstIterator& other) const { return !(*this == other); }

    const VeltaneObjectProperty& operator*() const;
    // The arrow goes through operator*, so both forms reach the same element for the current
    // index.
    const VeltaneObjectProperty* operator->() const { return &**this; }

    // Only the index moves. Nothing checks it against Size(), so stepping past End() gives an
    // iterator that no longer equals End().
    ObjectArrayPropertyConstIterator& operator++()
    {
        ++m_Index;
        return *this;
    }
    // On index 0 the unsigned index wraps to the largest unsigned int, which no real element has.
    ObjectArrayPropertyConstIterator& operator--()
    {
        --m_Index;
        return *this;
    }
    // The postfix forms copy the iterator before the step and return that copy. The caller gets
    // the old position while this iterator has already moved.
    ObjectArrayPropertyConstIterator operator++(int)
    {
        ObjectArrayPropertyConstIterator old(*this);
        ++m_Index;
        return old;
    }
    ObjectArrayPropertyConstIterator operator--(int)
    {
        ObjectArrayPropertyConstIterator old(*this);
        --m_Index;
        return old;
    }

    // The default IteratorToIndex reads this index directly, so iterator and index map one to one
    // unless a derived type overrides that mapping.
    unsigned int GetIndex() const { return m_Index; }
    const VeltaneObjectProperty* GetProperty() const { return m_Property; }

private:
    // The initializer list sets m_Index before m_Property, matching the declaration order here.
    unsigned int m_Index = 0;
    const VeltaneObjectProperty* m_Property = nullptr;
};

// The typed value one object has for one property. Every operation has a
// harmless default here: setters of a type the value does not hold change
// nothing, readers of such a type answer the type's zero value.
class VeltaneObjectProperty {
public:
    using iterator = ObjectArrayPropertyConstIterator;

    VeltaneObjectProperty() = default;
    // Copy operations are defaulted explicitly next to the virtual destructor, so derived values
    // stay copyable.
    VeltaneObjectProperty(const VeltaneObjectProperty&) = default;
    VeltaneObjectProperty& operator=(const VeltaneObjectProperty&) = default;

    // This is the only pure virtual member. Every concrete value type must report its type, while
    // every other member may fall back to the harmless defaults below.
    virtual ENUM_VELTANE_OBJECT_PROPERTY_TYPE GetPropertyType() const = 0;
    virtual ~VeltaneObjectProperty() = default;

    // A derived type that does not override this reports itself as null, even if it holds data.
    virtual bool IsNull() const { return true; }
    virtual bool IsBool() const { return false; }
    virtual bool IsInt32() const { return false; }
    virtual bool IsUint32() const { return false; }
    virtual bool IsReal() const { return false; }
    virtual bool IsString() const { return false; }
    virtual bool IsVector2() const { return false; }
    virtual bool IsVector3() const { return false; }
    virtual bool IsVector4() const { return false; }
    virtual bool IsAnyObject() const { return false; }
    virtual bool IsObject() const { return false; }
    virtual bool IsArray() const { return false; }
    // Empty is computed from Size, so a derived type only has to override Size for both to agree.
    virtual bool Empty() const { return Size() == 0; }

    // The referenced object; the shared null object when there is none.
    virtual IObject& AsObject() const;
    virtual IObject* AsObjectPtr() const { return nullptr; }
    // The out-parameter readers return out untouched. For example, a string already holding "abc"
    // still holds "abc" after AsString(s) on a value of another type, so callers should clear it
    // first when that matters.
    virtual std::string& AsString(std::string& out) const { return out; }
    virtual std::string AsString() const { return std::string(); }
    virtual unsigned int AsUint32() const { return 0; }
    virtual int AsInt32() const { return 0; }
    virtual bool AsBool() const { return false; }
    virtual float AsReal() const { return 0.0f; }
    virtual Vector2 AsVector2() const { return Vector2::ZERO; }
    virtual Vector2& AsVector2(Vector2& out) const { return out; }
    virtual Vector3 AsVector3() const { return Vector3::ZERO; }
    virtual Vector3& AsVector3(Vector3& out) const { return out; }
    virtual Vector4 AsVector4() const { return Vector4::ZERO; }
    virtual Vector4& AsVector4(Vector4& out) const { return out; }

    // The element at index; a shared empty value when there is no such element.
    virtual const VeltaneObjectProperty& operator[](unsigned int index) const;
    // Reserve is only a capacity hint, and single values ignore it.
    virtual void Reserve(unsigned int) {}
    // For the base, Size() is 0, so Begin() and End() are equal and a loop from one to the other
    // runs zero times.
    virtual iterator Begin() const { return iterator(this, 0); }
    virtual iterator End() const { return iterator(this, Size()); }
    virtual unsigned int Size() const { return 0; }
    // By default iterators and indices convert one for one in both directions. The array
    // conveniences below rely on this pair.
    virtual iterator IndexToIterator(unsigned int index) const { return iterator(this, index); }
    virtual unsigned int IteratorToIndex(const iterator& it) const { return it.GetIndex(); }

    // The typed setters and inserts: one overload per value type, object ids as unsigned int.
    virtual void SetArrayProperty(unsigned int, const Vector4&) {}
    virtual void SetArrayProperty(unsigned int, const Vector3&) {}
    virtual void SetArrayProperty(unsigned int, const Vector2&) {}
    virtual void SetArrayProperty(unsigned int, bool) {}
    virtual void SetArrayProperty(unsigned int, const std::string&) {}
    virtual void SetArrayProperty(unsigned int, unsigned int) {}
    virtual void SetArrayProperty(unsigned int, int) {}
    virtual void SetArrayProperty(unsigned int, float) {}
    virtual void SetProperty(const Vector4&) {}
    virtual void SetProperty(const Vector3&) {}
    virtual void SetProperty(const Vector2&) {}
    virtual void SetProperty(bool) {}
    virtual void SetProperty(const std::string&) {}
    virtual void SetProperty(unsigned int) {}
    virtual void SetProperty(int) {}
    virtual void SetProperty(float) {}
    virtual void Insert(const iterator&, const std::string*, unsigned int) {}
    virtual void Insert(const iterator&, const Vector4*, unsigned int) {}
    virtual void Insert(const iterator&, const Vector3*, unsigned int) {}
    virtual void Insert(const iterator&, const Vector2*, unsigned int) {}
    virtual void Insert(const iterator&, const float*, unsigned int) {}
    virtual void Insert(const iterator&, const int*, unsigned int) {}
    virtual void Insert(const iterator&, const unsigned int*, unsigned int) {}
    virtual void Insert(const iterator&, const bool*, unsigned int) {}
    virtual void Insert(const iterator&, const std::string&) {}
    virtual void Insert(const iterator&, const Vector4&) {}
    virtual void Insert(const iterator&, const Vector3&) {}
    virtual void Insert(const iterator&, const Vector2&) {}
    virtual void Insert(const iterator&, float) {}
    virtual void Insert(const iterator&, int) {}
    virtual void Insert(const iterator&, unsigned int) {}
    virtual void Insert(const iterator&, bool) {}
    // Erase hands back the default iterator, not one into this property. A loop that keeps erasing
    // through the returned iterator therefore stops matching this property's End().
    virtual iterator Erase(const iterator&) { return iterator(); }

    // Array conveniences built on the operations above; no-ops on single values.
    void SetArrayProperty(const iterator& it, const Vector4& value) { SetArrayProperty(IteratorToIndex(it), value); }
    void SetArrayProperty(const iterator& it, const Vector3& value) { SetArrayProperty(IteratorToIndex(it), value); }
    void SetArrayProperty(const iterator& it, const Vector2& value) { SetArrayProperty(IteratorToIndex(it), value); }
    void SetArrayProperty(const iterator& it, bool value) { SetArrayProperty(IteratorToIndex(it), value); }
    void SetArrayProperty(const iterator& it, const std::string& value)
    {
        SetArrayProperty(IteratorToIndex(it), value);
    }
    void SetArrayProperty(const iterator& it, unsigned int value) { SetArrayProperty(IteratorToIndex(it), value); }
    void SetArrayProperty(const iterator& it, int value) { SetArrayProperty(IteratorToIndex(it), value); }
    void SetArrayProperty(const iterator& it, float value) { SetArrayProperty(IteratorToIndex(it), value); }
    // The push operations are inserts at a fixed position, so a derived type only needs to
    // implement Insert. PushBack inserts at End(), which is index Size(); a three-element array
    // receives the value at index 3.
    void PushBack(const Vector4& value) { Insert(End(), value); }
    void PushBack(const Vector3& value) { Insert(End(), value); }
    void PushBack(const Vector2& value) { Insert(End(), value); }
    void PushBack(bool value) { Insert(End(), value); }
    void PushBack(const std::string& value) { Insert(End(), value); }
    void PushBack(unsigned int value) { Insert(End(), value); }
    void PushBack(int value) { Insert(End(), value); }
    void PushBack(float value) { Insert(End(), value); }
    // PushFront inserts at Begin(), index 0, so existing elements shift up one index. Iterators
    // held elsewhere then designate the element now at their index.
    void PushFront(const Vector4& value) { Insert(Begin(), value); }
    void PushFront(const Vector3& value) { Insert(Begin(), value); }
    void PushFront(const Vector2& value) { Insert(Begin(), value); }
    void PushFront(bool value) { Insert(Begin(), value); }
    void PushFront(const std::string& value) { Insert(Begin(), value); }
    void PushFront(unsigned int value) { Insert(Begin(), value); }
    void PushFront(int value) { Insert(Begin(), value); }
    void PushFront(float value) { Insert(Begin(), value); }
    // An empty array keeps its state: the index below 0 names no element.
    void PopBack() { Erase(iterator(this, Size() - 1)); }
    // PopFront erases index 0. Iterators held at later indices then designate the elements that
    // followed the ones they held before.
    void PopFront() { Erase(Begin()); }

    // A value without a type, returned where no value exists.
    static const VeltaneObjectProperty& EmptyValue();
};

std::ostream& operator<<(std::ostream& stream, const VeltaneObjectProperty& property);

} // namespace ns_zarn

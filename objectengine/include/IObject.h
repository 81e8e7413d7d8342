// IObject and its listeners: the interface of every object of the object engine.
#pragma once

#include "ObjectListenerList.h"
#include "VeltaneObjectProperty.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace ns_zarn {

// Declared ahead because every listener callback below receives the changed object as an IObject*,
// before that class is defined.
class IObject;

// Receives the changes of the objects it is registered with. Every callback
// does nothing here, so a listener overrides only what it needs. The undoing and
// redoing counts are raised while an undo or redo run replays changes.
class ObjectListener {
public:
    using iterator = ObjectArrayPropertyConstIterator;

    // These callbacks report on a property as a whole. They receive the property's value through a
    // const pointer, so a listener can read the value but cannot change it through that pointer.
    virtual void SettingChangedComplete(IObject*, unsigned int, unsigned int) {}
    virtual void AddPropertyComplete(IObject*, ENUM_OBJECT_PROPERTY, const VeltaneObjectProperty*) {}
    virtual void DeletePropertyComplete(IObject*, ENUM_OBJECT_PROPERTY, const VeltaneObjectProperty*) {}
    virtual void ClearArrayComplete(IObject*, ENUM_OBJECT_PROPERTY, const VeltaneObjectProperty*) {}
    // The typed reports: one overload per value type, object ids as unsigned int.
    virtual void InsertComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const Vector4&) {}
    virtual void InsertComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const Vector3&) {}
    virtual void InsertComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const Vector2&) {}
    virtual void InsertComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, bool) {}
    virtual void InsertComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const std::string&) {}
    virtual void InsertComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, unsigned int) {}
    virtual void InsertComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, int) {}
    virtual void InsertComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, float) {}
    // Run reports give a pointer to the first value and a count, one for each IObject::Insert
    // overload that takes a run. A listener that reads the values must do so during the call,
    // because the pointer may refer to a temporary buffer (see WithRun).
    virtual void InsertArrayComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const Vector4*, unsigned int) {}
    virtual void InsertArrayComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const Vector3*, unsigned int) {}
    virtual void InsertArrayComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const Vector2*, unsigned int) {}
    virtual void InsertArrayComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const bool*, unsigned int) {}
    virtual void InsertArrayComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const std::string*, unsigned int) {}
    virtual void InsertArrayComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const unsigned int*, unsigned int) {}
    virtual void InsertArrayComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const int*, unsigned int) {}
    virtual void InsertArrayComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const float*, unsigned int) {}
    // Each overload receives the index and the value that was there. IObject's protected
    // EraseComplete picks the overload that matches the erased value's type.
    virtual void EraseComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const Vector4&) {}
    virtual void EraseComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const Vector3&) {}
    virtual void EraseComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const Vector2&) {}
    virtual void EraseComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, bool) {}
    virtual void EraseComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const std::string&) {}
    virtual void EraseComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, unsigned int) {}
    virtual void EraseComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, int) {}
    virtual void EraseComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, float) {}
    // Single-valued properties report two values of the property's type. The bool, int, unsigned
    // int and float overloads take their values by value, and the rest take them by const
    // reference.
    virtual void ValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, const Vector4&, const Vector4&) {}
    virtual void ValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, const Vector3&, const Vector3&) {}
    virtual void ValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, const Vector2&, const Vector2&) {}
    virtual void ValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, bool, bool) {}
    virtual void ValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, const std::string&, const std::string&) {}
    virtual void ValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, unsigned int) {}
    virtual void ValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, int, int) {}
    virtual void ValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, float, float) {}
    // Array elements report the element's index and then two values of the element's type, in the
    // same order as ValueChangedComplete.
    virtual void ArrayValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const Vector4&, const Vector4&)
    {
    }
    virtual void ArrayValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const Vector3&, const Vector3&)
    {
    }
    virtual void ArrayValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const Vector2&, const Vector2&)
    {
    }
    virtual void ArrayValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, bool, bool) {}
    virtual void ArrayValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const std::string&,
                                           const std::string&)
    {
    }
    virtual void ArrayValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, unsigned int, unsigned int) {}
    virtual void ArrayValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, int, int) {}
    virtual void ArrayValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, float, float) {}
    virtual void PropertyPrechange(IObject*, ENUM_OBJECT_PROPERTY) {}
    virtual void PropertyPredelete(IObject*, ENUM_OBJECT_PROPERTY) {}

    // These are counts, not flags. A value above zero means at least one undo or redo run is in
    // progress, and runs that nest or overlap can raise and lower the count without clearing each
    // other.
    int32_t GetUndoingCount() const { return m_UndoingCount; }
    int32_t GetRedoingCount() const { return m_RedoingCount; }

    // Nothing bounds these counts. Each Raise must be paired with a Lower, or the listener keeps
    // seeing an undo or redo run in progress after the run has ended.
    void RaiseUndoingCount() { ++m_UndoingCount; }
    void LowerUndoingCount() { --m_UndoingCount; }
    void RaiseRedoingCount() { ++m_RedoingCount; }
    void LowerRedoingCount() { --m_RedoingCount; }

protected:
    // The constructors are protected, so a listener exists only as the base of a derived class.
    // Copying a listener also copies both counts.
    ObjectListener() = default;
    ObjectListener(const ObjectListener&) = default;
    ObjectListener& operator=(const ObjectListener&) = default;
    // Listeners are never deleted through this interface.
    ~ObjectListener() = default;

    // Both counts start at zero, which means no undo or redo run is in progress.
    int32_t m_UndoingCount = 0;
    int32_t m_RedoingCount = 0;
};

// A listener of the whole engine: it also hears objects being made and destroyed.
class EngineDataListener : public ObjectListener {
public:
    // Every engine-level callback also carries the object's party, so a listener can tell game
    // objects from world-editor objects.
    virtual void CreateObjectComplete(IObject*, ENUM_OBJECT_PARTY) {}
    virtual void PreDestoryObject(IObject*, ENUM_OBJECT_PARTY) {}
    // This callback receives only the id, not an IObject*. A listener that needs more about the
    // object should read it in PreDestoryObject.
    virtual void DestoryObjectComplete(unsigned int, ENUM_OBJECT_PARTY) {}

protected:
    // Like ObjectListener, this destructor is protected and not virtual, so an engine listener
    // cannot be deleted through a base pointer.
    EngineDataListener() = default;
    ~EngineDataListener() = default;
};

// One property of an object with the value the object holds for it.
struct ObjectPropertyValue {
    // The property id the value belongs to.
    ENUM_OBJECT_PROPERTY property;
    // The value is held by pointer, so a vector of these entries copies pointers and no property
    // values.
    const VeltaneObjectProperty* value;
};

// One engine object: an id, a class, a setting and typed properties. The typed
// members that take a text, a std::vector or an iterator forward to the member
// that takes a std::string, a run or an index; every other typed member does
// nothing here.
class IObject {
public:
    using iterator = ObjectArrayPropertyConstIterator;

    // Objects are copyable. The default copy also copies m_Listeners, so a copy reports its
    // changes to the same listeners as the original. The virtual destructor lets objects returned
    // by Clone be deleted through IObject*.
    IObject() = default;
    IObject(const IObject&) = default;
    IObject& operator=(const IObject&) = default;
    virtual ~IObject() = default;

    // Every concrete object must supply these five members. Of them, only SetSetting changes the
    // object.
    virtual unsigned int GetId() const = 0;
    virtual ENUM_OBJECT_CLASS GetClass() const = 0;
    virtual unsigned int GetSetting() const = 0;
    virtual void SetSetting(unsigned int setting) = 0;
    virtual bool Empty() const = 0;
    // 1 (game objects) when the id's block of 100000 is odd, else 2.
    virtual ENUM_OBJECT_PARTY GetParty() const;

    // The typed operations, in one order: one overload per value type (object ids
    // as unsigned int), and where a family takes a text, one for a zero-terminated text.
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const std::vector<Vector4>&) {}
    // Unlike Insert and SetProperty, the std::vector forms of AddProperty do not forward to the
    // run forms. A derived class must override both families on its own.
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const std::vector<Vector3>&) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const std::vector<Vector2>&) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const std::vector<bool>&) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const std::vector<std::string>&) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const std::vector<unsigned int>&) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const std::vector<int>&) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const std::vector<float>&) {}
    // Run forms take a pointer to the first value and a count.
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const Vector4*, unsigned int) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const Vector3*, unsigned int) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const Vector2*, unsigned int) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const bool*, unsigned int) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const std::string*, unsigned int) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const unsigned int*, unsigned int) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const int*, unsigned int) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const float*, unsigned int) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const Vector4&) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const Vector3&) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const Vector2&) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, bool) {}
    // Without this overload, a string literal would pick AddProperty(..., bool), because the
    // pointer-to-bool conversion is a standard conversion and beats the user-defined conversion to
    // std::string. The text must be non-null and zero-terminated.
    virtual void AddProperty(ENUM_OBJECT_PROPERTY prop, const char* text) { AddProperty(prop, std::string(text)); }
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const std::string&) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, unsigned int) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, int) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, float) {}
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, VeltaneObjectProperty*) {}
    // This base returns false, so a caller cannot rely on the property existing after the call.
    virtual bool AddDefaultProperty(ENUM_OBJECT_PROPERTY) { return false; }
    virtual void AddEmptyProperty(ENUM_OBJECT_PROPERTY) {}
    virtual void DeleteProperty(ENUM_OBJECT_PROPERTY) {}
    virtual void Reserve(ENUM_OBJECT_PROPERTY, unsigned int) {}
    // The std::vector forms of Insert go through InsertVector to the virtual run form. A derived
    // class that overrides only the run forms still handles vectors: inserting {1.f, 2.f, 3.f} at
    // index 2 calls Insert(prop, 2, data, 3), and an empty vector calls Insert(prop, index,
    // nullptr, 0).
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::vector<Vector4>& values)
    {
        InsertVector(prop, index, values);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::vector<Vector3>& values)
    {
        InsertVector(prop, index, values);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::vector<Vector2>& values)
    {
        InsertVector(prop, index, values);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::vector<bool>& values)
    {
        InsertVector(prop, index, values);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::vector<std::string>& values)
    {
        InsertVector(prop, index, values);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::vector<unsigned int>& values)
    {
        InsertVector(prop, index, values);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::vector<int>& values)
    {
        InsertVector(prop, index, values);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::vector<float>& values)
    {
        InsertVector(prop, index, values);
    }
    // These run forms do nothing in this base. They are the forms a derived class overrides to
    // receive both vector and run inserts.
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, const Vector4*, unsigned int) {}
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, const Vector3*, unsigned int) {}
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, const Vector2*, unsigned int) {}
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, const bool*, unsigned int) {}
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, const std::string*, unsigned int) {}
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, const unsigned int*, unsigned int) {}
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, const int*, unsigned int) {}
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, const float*, unsigned int) {}
    // The text goes first to the std::string iterator form below, which then turns the iterator
    // into an index. An override of that std::string form therefore also sees inserts of text.
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, const iterator& it, const char* text)
    {
        Insert(prop, it, std::string(text));
    }
    // The iterator becomes an index through IndexOf, which asks the property's own value for it.
    // The iterator must therefore belong to (*this)[prop] and not to another property.
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, const iterator& it, const Vector4& value)
    {
        Insert(prop, IndexOf(prop, it), value);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, const iterator& it, const Vector3& value)
    {
        Insert(prop, IndexOf(prop, it), value);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, const iterator& it, const Vector2& value)
    {
        Insert(prop, IndexOf(prop, it), value);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, const iterator& it, bool value)
    {
        Insert(prop, IndexOf(prop, it), value);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, const iterator& it, const std::string& value)
    {
        Insert(prop, IndexOf(prop, it), value);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, const iterator& it, unsigned int value)
    {
        Insert(prop, IndexOf(prop, it), value);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, const iterator& it, int value)
    {
        Insert(prop, IndexOf(prop, it), value);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, const iterator& it, float value)
    {
        Insert(prop, IndexOf(prop, it), value);
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const char* text)
    {
        Insert(prop, index, std::string(text));
    }
    // These index forms do nothing in this base. Overriding one gives behaviour to the iterator
    // form and the PushBack form of the same type, since both end here.
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, const Vector4&) {}
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, const Vector3&) {}
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, const Vector2&) {}
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, bool) {}
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, const std::string&) {}
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, unsigned int) {}
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, int) {}
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, float) {}
    // PushBack inserts at index Size(), just past the last element. With four elements the value
    // lands at index 4, and with none it lands at index 0. The work is done by whichever index
    // Insert the derived class overrides.
    virtual void PushBack(ENUM_OBJECT_PROPERTY prop, const Vector4& value)
    {
        Insert(prop, (*this)[prop].Size(), value);
    }
    virtual void PushBack(ENUM_OBJECT_PROPERTY prop, const Vector3& value)
    {
        Insert(prop, (*this)[prop].Size(), value);
    }
    virtual void PushBack(ENUM_OBJECT_PROPERTY prop, const Vector2& value)
    {
        Insert(prop, (*this)[prop].Size(), value);
    }
    virtual void PushBack(ENUM_OBJECT_PROPERTY prop, bool value) { Insert(prop, (*this)[prop].Size(), value); }
    // The text goes first to the std::string PushBack form rather than straight to Insert. An
    // override of that form therefore also sees text.
    virtual void PushBack(ENUM_OBJECT_PROPERTY prop, const char* text) { PushBack(prop, std::string(text)); }
    virtual void PushBack(ENUM_OBJECT_PROPERTY prop, const std::string& value)
    {
        Insert(prop, (*this)[prop].Size(), value);
    }
    virtual void PushBack(ENUM_OBJECT_PROPERTY prop, unsigned int value) { Insert(prop, (*this)[prop].Size(), value); }
    virtual void PushBack(ENUM_OBJECT_PROPERTY prop, int value) { Insert(prop, (*this)[prop].Size(), value); }
    virtual void PushBack(ENUM_OBJECT_PROPERTY prop, float value) { Insert(prop, (*this)[prop].Size(), value); }
    // PopBack erases the index just below Size(): with five elements it erases index 4. The
    // property must hold at least one element. The value returned by Erase is discarded.
    virtual void PopBack(ENUM_OBJECT_PROPERTY prop) { Erase(prop, (*this)[prop].Size() - 1); }
    // In this base, the iterator form of Erase returns a default iterator and the index form
    // returns NULL_OBJECT_ID, and neither erases anything.
    virtual iterator Erase(ENUM_OBJECT_PROPERTY, const iterator&) { return iterator(); }
    virtual unsigned int Erase(ENUM_OBJECT_PROPERTY, unsigned int) { return NULL_OBJECT_ID; }
    // The iterator forms convert the iterator to an index through IndexOf and then call the
    // matching index form. The iterator must belong to the same property.
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, const iterator& it, const Vector4& value)
    {
        SetArrayProperty(prop, IndexOf(prop, it), value);
    }
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, const iterator& it, const Vector3& value)
    {
        SetArrayProperty(prop, IndexOf(prop, it), value);
    }
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, const iterator& it, const Vector2& value)
    {
        SetArrayProperty(prop, IndexOf(prop, it), value);
    }
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, const iterator& it, bool value)
    {
        SetArrayProperty(prop, IndexOf(prop, it), value);
    }
    // The text goes through the std::string iterator form, so text and std::string arrive at the
    // same override.
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, const iterator& it, const char* text)
    {
        SetArrayProperty(prop, it, std::string(text));
    }
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, const iterator& it, const std::string& value)
    {
        SetArrayProperty(prop, IndexOf(prop, it), value);
    }
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, const iterator& it, unsigned int value)
    {
        SetArrayProperty(prop, IndexOf(prop, it), value);
    }
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, const iterator& it, int value)
    {
        SetArrayProperty(prop, IndexOf(prop, it), value);
    }
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, const iterator& it, float value)
    {
        SetArrayProperty(prop, IndexOf(prop, it), value);
    }
    // These index forms do nothing in this base. They are the forms a derived class overrides to
    // handle both index and iterator writes.
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY, unsigned int, const Vector4&) {}
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY, unsigned int, const Vector3&) {}
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY, unsigned int, const Vector2&) {}
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY, unsigned int, bool) {}
    // Like every text overload here, this exists so that a string literal does not resolve to the
    // bool form. The text must be non-null.
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, const char* text)
    {
        SetArrayProperty(prop, index, std::string(text));
    }
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY, unsigned int, const std::string&) {}
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY, unsigned int, unsigned int) {}
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY, unsigned int, int) {}
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY, unsigned int, float) {}
    // The std::vector forms pass through SetVector and WithRun to the run form. An empty vector
    // arrives there as (nullptr, 0).
    virtual void SetProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<Vector4>& values) { SetVector(prop, values); }
    virtual void SetProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<Vector3>& values) { SetVector(prop, values); }
    virtual void SetProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<Vector2>& values) { SetVector(prop, values); }
    virtual void SetProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<bool>& values) { SetVector(prop, values); }
    virtual void SetProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<std::string>& values)
    {
        SetVector(prop, values);
    }
    virtual void SetProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<unsigned int>& values)
    {
        SetVector(prop, values);
    }
    virtual void SetProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<int>& values) { SetVector(prop, values); }
    virtual void SetProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<float>& values) { SetVector(prop, values); }
    // These run forms do nothing in this base. They are the forms a derived class overrides to
    // handle whole-array writes.
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, const Vector4*, unsigned int) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, const Vector3*, unsigned int) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, const Vector2*, unsigned int) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, const bool*, unsigned int) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, const std::string*, unsigned int) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, const unsigned int*, unsigned int) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, const int*, unsigned int) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, const float*, unsigned int) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, const Vector4&) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, const Vector3&) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, const Vector2&) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, bool) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY prop, const char* text) { SetProperty(prop, std::string(text)); }
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, const std::string&) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, unsigned int) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, int) {}
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, float) {}

    // This form casts the number to ENUM_OBJECT_PROPERTY and calls the pure virtual form. A
    // derived class that overrides the enum form hides this one unless it adds a using
    // declaration, as VeltaneNullObject does.
    virtual const VeltaneObjectProperty& operator[](unsigned int prop) const
    {
        return (*this)[static_cast<ENUM_OBJECT_PROPERTY>(prop)];
    }
    virtual const VeltaneObjectProperty& operator[](ENUM_OBJECT_PROPERTY prop) const = 0;
    // This form casts to the enum just as operator[] does, and derived classes face the same
    // hiding rule.
    virtual bool HaveProperty(unsigned int prop) const { return HaveProperty(static_cast<ENUM_OBJECT_PROPERTY>(prop)); }
    virtual bool HaveProperty(ENUM_OBJECT_PROPERTY prop) const = 0;
    virtual void GetAllProperties(std::vector<ENUM_OBJECT_PROPERTY>& properties) const = 0;
    // Every property with its value (as operator[] gives it), in the order of
    // GetAllProperties: for readers of a whole object, one call instead of a
    // lookup per property.
    virtual void GetAllPropertyValues(std::vector<ObjectPropertyValue>& values) const;
    virtual void ClearArray(ENUM_OBJECT_PROPERTY) {}
    // A derived class returns a new copy here. VeltaneNullObject returns nullptr, so a caller that
    // may hold the null object must check the result.
    virtual IObject* Clone() const = 0;

    // Listeners are not owned; the same listener may be added twice.
    void AddListener(ObjectListener* listener) { m_Listeners.push_back(listener); }
    void RemoveListener(ObjectListener* listener);
    // The list is returned by const reference, so it changes whenever listeners are later added or
    // removed.
    const ObjectListenerList& GetListeners() const { return m_Listeners; }

    // Raise or lower the undoing or redoing count of every listener in the list.
    void SetUndoing();
    void SetRedoing();
    // The Unset members undo their Set members by lowering the counts. Each SetUndoing must be
    // paired with UnsetUndoing, and each SetRedoing with UnsetRedoing.
    void UnsetUndoing();
    void UnsetRedoing();

protected:
    // In this base, SetClass does nothing. Being protected, it can be called only by derived
    // classes and by the friend ObjectEngineRecordCommand.
    virtual void SetClass(ENUM_OBJECT_CLASS) {}

    // Calls notify(listener) for every listener, first to last.
    template <typename NOTIFY>
    void NotifyListeners(NOTIFY&& notify)
    {
        // The list's size is read again on every pass, so the loop follows the list's length as it
        // stands at each step.
        for (size_t i = 0; i < m_Listeners.size(); ++i)
            notify(m_Listeners[i]);
    }

    // Reports an erased element through the listener member of its type.
    void EraseComplete(ENUM_OBJECT_PROPERTY prop, unsigned int index, const VeltaneObjectProperty& erased);

    // WithRun turns a vector into the (pointer, count) pair that the run overloads take, and calls
    // `call` exactly once.
    template <typename T, typename CALL>
    static void WithRun(const std::vector<T>& values, CALL&& call)
    {
        // std::vector<bool> has no data(), so this branch, chosen at compile time, builds a plain
        // array instead. For {true, false, true} it fills run[0..2] and calls call(run, 3). The
        // array has one more element than the vector, so the allocation is never zero-sized.
        if constexpr (std::is_same_v<T, bool>) {
            // std::vector<bool> packs its bits: unpack them into a plain array.
            bool* run = new bool[values.size() + 1];
            for (size_t i = 0; i < values.size(); ++i)
                run[i] = values[i];
            // An empty vector passes nullptr even though run was allocated. The array is freed
            // right after the call, so the callee must copy any values it keeps.
            call(values.empty() ? nullptr : run, static_cast<unsigned int>(values.size()));
            delete[] run;
        } else {
            // Other types are passed without copying, as a pointer into the caller's vector. That
            // pointer is valid only while the vector lives unchanged, so the callee must copy what
            // it keeps.
            call(values.empty() ? nullptr : values.data(), static_cast<unsigned int>(values.size()));
        }
    }

private:
    // This friend can call the protected SetClass.
    friend class ObjectEngineRecordCommand; // restores an object's class on undo and redo

    // IndexOf asks the property's value to convert the iterator. An iterator taken from another
    // property gives an index with no meaning here.
    unsigned int IndexOf(ENUM_OBJECT_PROPERTY prop, const iterator& it) const
    {
        return (*this)[prop].IteratorToIndex(it);
    }

    // The lambda calls the virtual run form of Insert, so the most-derived override receives the
    // run.
    template <typename T>
    void InsertVector(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::vector<T>& values)
    {
        WithRun(values, [&](const T* run, unsigned int count) { Insert(prop, index, run, count); });
    }

    // SetVector does the same for SetProperty: the whole vector reaches the run form in one call.
    template <typename T>
    void SetVector(ENUM_OBJECT_PROPERTY prop, const std::vector<T>& values)
    {
        WithRun(values, [&](const T* run, unsigned int count) { SetProperty(prop, run, count); });
    }

    // The listeners are held as raw pointers and copied along with the object. A listener must
    // outlive every object it is registered with, or be removed first.
    ObjectListenerList m_Listeners;
};

// The shared object that stands for "no object": id all bits set, no
// properties, and every operation a no-op returning its failure value.
class VeltaneNullObject : public IObject {
public:
    // There is one shared instance. The private constructor means only Instance can create it.
    static VeltaneNullObject& Instance();

    unsigned int GetId() const override { return NULL_OBJECT_ID; }
    // Even the class is NULL_OBJECT_ID, cast to the class enum, so this object's class matches no
    // class id below OBJECT_ID_CAPACITY.
    ENUM_OBJECT_CLASS GetClass() const override { return static_cast<ENUM_OBJECT_CLASS>(NULL_OBJECT_ID); }
    unsigned int GetSetting() const override { return NULL_OBJECT_ID; }
    void SetSetting(unsigned int) override {}
    bool Empty() const override { return true; }
    using IObject::operator[];
    using IObject::HaveProperty;
    // Every property lookup returns the shared empty value, so Size() on it decides where PushBack
    // would insert, and the Insert it reaches does nothing.
    const VeltaneObjectProperty& operator[](ENUM_OBJECT_PROPERTY) const override
    {
        return VeltaneObjectProperty::EmptyValue();
    }
    bool HaveProperty(ENUM_OBJECT_PROPERTY) const override { return false; }
    // This clears the caller's vector, so a reused vector ends up empty instead of keeping its old
    // entries.
    void GetAllProperties(std::vector<ENUM_OBJECT_PROPERTY>& properties) const override { properties.clear(); }
    IObject* Clone() const override { return nullptr; }

private:
    // Only Instance can construct the null object.
    VeltaneNullObject() = default;
};

} // namespace ns_zarn

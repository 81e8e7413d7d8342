// IObject and its listeners: the interface of every object of the object engine.
#pragma once

#include "ObjectListenerList.h"
#include "VeltaneObjectProperty.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace ns_zarn {

class IObject;

// Receives the changes of the objects it is registered with. Every callback
// does nothing here, so a listener overrides only what it needs. The undoing and
// redoing counts are raised while an undo or redo run replays changes.
class ObjectListener {
public:
    using iterator = ObjectArrayPropertyConstIterator;

    virtual void SettingChangedComplete(IObject*, unsigned int, unsigned int) {}
    virtual void AddPropertyComplete(IObject*, ENUM_OBJECT_PROPERTY, const VeltaneObjectProperty*) {}
    virtual void DeletePropertyComplete(IObject*, ENUM_OBJECT_PROPERTY, const VeltaneObjectProperty*) {}
    virtual void ClearArrayComplete(IObject*, ENUM_OBJECT_PROPERTY, const VeltaneObjectProperty*) {}
    // Expands for each value type of VELTANE_FOR_EACH_VALUE_TYPE to, for int:
    //   virtual void InsertComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, int);
#define VELTANE_DECLARE_LISTENER_INSERT(Type, Param)                                                                   \
    virtual void InsertComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, Param) {}
    VELTANE_FOR_EACH_VALUE_TYPE(VELTANE_DECLARE_LISTENER_INSERT)
#undef VELTANE_DECLARE_LISTENER_INSERT
    // Expands for each value type of VELTANE_FOR_EACH_VALUE_TYPE to, for int:
    //   virtual void InsertArrayComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const int*, unsigned int);
#define VELTANE_DECLARE_LISTENER_INSERT_RUN(Type, Param)                                                               \
    virtual void InsertArrayComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, const Type*, unsigned int) {}
    VELTANE_FOR_EACH_VALUE_TYPE(VELTANE_DECLARE_LISTENER_INSERT_RUN)
#undef VELTANE_DECLARE_LISTENER_INSERT_RUN
    // Expands for each value type of VELTANE_FOR_EACH_VALUE_TYPE to, for int:
    //   virtual void EraseComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, int);
#define VELTANE_DECLARE_LISTENER_ERASE(Type, Param)                                                                    \
    virtual void EraseComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, Param) {}
    VELTANE_FOR_EACH_VALUE_TYPE(VELTANE_DECLARE_LISTENER_ERASE)
#undef VELTANE_DECLARE_LISTENER_ERASE
    // Expands for each value type of VELTANE_FOR_EACH_VALUE_TYPE to, for int:
    //   virtual void ValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, int, int);
#define VELTANE_DECLARE_LISTENER_VALUE(Type, Param)                                                                    \
    virtual void ValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, Param, Param) {}
    VELTANE_FOR_EACH_VALUE_TYPE(VELTANE_DECLARE_LISTENER_VALUE)
#undef VELTANE_DECLARE_LISTENER_VALUE
    // Expands for each value type of VELTANE_FOR_EACH_VALUE_TYPE to, for int:
    //   virtual void ArrayValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, int, int);
#define VELTANE_DECLARE_LISTENER_ELEMENT(Type, Param)                                                                  \
    virtual void ArrayValueChangedComplete(IObject*, ENUM_OBJECT_PROPERTY, unsigned int, Param, Param) {}
    VELTANE_FOR_EACH_VALUE_TYPE(VELTANE_DECLARE_LISTENER_ELEMENT)
#undef VELTANE_DECLARE_LISTENER_ELEMENT
    virtual void PropertyPrechange(IObject*, ENUM_OBJECT_PROPERTY) {}
    virtual void PropertyPredelete(IObject*, ENUM_OBJECT_PROPERTY) {}

    int32_t GetUndoingCount() const
    {
        return m_UndoingCount;
    }
    int32_t GetRedoingCount() const
    {
        return m_RedoingCount;
    }

    void RaiseUndoingCount()
    {
        ++m_UndoingCount;
    }
    void LowerUndoingCount()
    {
        --m_UndoingCount;
    }
    void RaiseRedoingCount()
    {
        ++m_RedoingCount;
    }
    void LowerRedoingCount()
    {
        --m_RedoingCount;
    }

protected:
    ObjectListener() = default;
    ObjectListener(const ObjectListener&) = default;
    ObjectListener& operator=(const ObjectListener&) = default;
    // Listeners are never deleted through this interface.
    ~ObjectListener() = default;

    int32_t m_UndoingCount = 0;
    int32_t m_RedoingCount = 0;
};

// A listener of the whole engine: it also hears objects being made and destroyed.
class EngineDataListener : public ObjectListener {
public:
    virtual void CreateObjectComplete(IObject*, ENUM_OBJECT_PARTY) {}
    virtual void PreDestoryObject(IObject*, ENUM_OBJECT_PARTY) {}
    virtual void DestoryObjectComplete(unsigned int, ENUM_OBJECT_PARTY) {}

protected:
    EngineDataListener() = default;
    ~EngineDataListener() = default;
};

// One engine object: an id, a class, a setting and typed properties. The typed
// members that take a text, a std::vector or an iterator forward to the member
// that takes a std::string, a run or an index; every other typed member does
// nothing here.
class IObject {
public:
    using iterator = ObjectArrayPropertyConstIterator;

    IObject() = default;
    IObject(const IObject&) = default;
    IObject& operator=(const IObject&) = default;
    virtual ~IObject() = default;

    virtual unsigned int GetId() const = 0;
    virtual ENUM_OBJECT_CLASS GetClass() const = 0;
    virtual unsigned int GetSetting() const = 0;
    virtual void SetSetting(unsigned int setting) = 0;
    virtual bool Empty() const = 0;
    // 1 (game objects) when the id's block of 100000 is odd, else 2.
    virtual ENUM_OBJECT_PARTY GetParty() const;

    // Expands for each value type of VELTANE_FOR_EACH_VALUE_TYPE to, for int:
    //   virtual void AddProperty(ENUM_OBJECT_PROPERTY, const std::vector<int>&);
    //   virtual void AddProperty(ENUM_OBJECT_PROPERTY, const int*, unsigned int);
    //   virtual void AddProperty(ENUM_OBJECT_PROPERTY, int);
#define VELTANE_DECLARE_OBJECT_ADD(Type, Param)                                                                        \
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const std::vector<Type>&) {}                                        \
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, const Type*, unsigned int) {}                                       \
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, Param) {}
    VELTANE_FOR_EACH_VALUE_TYPE(VELTANE_DECLARE_OBJECT_ADD)
#undef VELTANE_DECLARE_OBJECT_ADD
    virtual void AddProperty(ENUM_OBJECT_PROPERTY prop, const char* text)
    {
        AddProperty(prop, std::string(text));
    }
    virtual void AddProperty(ENUM_OBJECT_PROPERTY, VeltaneObjectProperty*) {}
    virtual bool AddDefaultProperty(ENUM_OBJECT_PROPERTY)
    {
        return false;
    }
    virtual void AddEmptyProperty(ENUM_OBJECT_PROPERTY) {}
    virtual void DeleteProperty(ENUM_OBJECT_PROPERTY) {}
    virtual void Reserve(ENUM_OBJECT_PROPERTY, unsigned int) {}

    // Expands for each value type of VELTANE_FOR_EACH_VALUE_TYPE to, for int:
    //   virtual void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::vector<int>& values);
    //   virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, const int*, unsigned int);
    //   virtual void Insert(ENUM_OBJECT_PROPERTY prop, const iterator& it, int value);
    //   virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, int);
    //   virtual void PushBack(ENUM_OBJECT_PROPERTY prop, int value);
    //   virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, const iterator& it, int value);
    //   virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY, unsigned int, int);
    //   virtual void SetProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<int>& values);
    //   virtual void SetProperty(ENUM_OBJECT_PROPERTY, const int*, unsigned int);
    //   virtual void SetProperty(ENUM_OBJECT_PROPERTY, int);
#define VELTANE_DECLARE_OBJECT_INSERT(Type, Param)                                                                     \
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::vector<Type>& values)                \
    {                                                                                                                  \
        InsertVector(prop, index, values);                                                                             \
    }                                                                                                                  \
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, const Type*, unsigned int) {}                              \
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, const iterator& it, Param value)                                    \
    {                                                                                                                  \
        Insert(prop, IndexOf(prop, it), value);                                                                        \
    }                                                                                                                  \
    virtual void Insert(ENUM_OBJECT_PROPERTY, unsigned int, Param) {}                                                  \
    virtual void PushBack(ENUM_OBJECT_PROPERTY prop, Param value)                                                      \
    {                                                                                                                  \
        Insert(prop, (*this)[prop].Size(), value);                                                                     \
    }                                                                                                                  \
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, const iterator& it, Param value)                          \
    {                                                                                                                  \
        SetArrayProperty(prop, IndexOf(prop, it), value);                                                              \
    }                                                                                                                  \
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY, unsigned int, Param) {}                                        \
    virtual void SetProperty(ENUM_OBJECT_PROPERTY prop, const std::vector<Type>& values)                               \
    {                                                                                                                  \
        SetVector(prop, values);                                                                                       \
    }                                                                                                                  \
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, const Type*, unsigned int) {}                                       \
    virtual void SetProperty(ENUM_OBJECT_PROPERTY, Param) {}
    VELTANE_FOR_EACH_VALUE_TYPE(VELTANE_DECLARE_OBJECT_INSERT)
#undef VELTANE_DECLARE_OBJECT_INSERT
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, const iterator& it, const char* text)
    {
        Insert(prop, it, std::string(text));
    }
    virtual void Insert(ENUM_OBJECT_PROPERTY prop, unsigned int index, const char* text)
    {
        Insert(prop, index, std::string(text));
    }
    virtual void PushBack(ENUM_OBJECT_PROPERTY prop, const char* text)
    {
        PushBack(prop, std::string(text));
    }
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, const iterator& it, const char* text)
    {
        SetArrayProperty(prop, it, std::string(text));
    }
    virtual void SetArrayProperty(ENUM_OBJECT_PROPERTY prop, unsigned int index, const char* text)
    {
        SetArrayProperty(prop, index, std::string(text));
    }
    virtual void SetProperty(ENUM_OBJECT_PROPERTY prop, const char* text)
    {
        SetProperty(prop, std::string(text));
    }

    virtual void PopBack(ENUM_OBJECT_PROPERTY prop)
    {
        Erase(prop, (*this)[prop].Size() - 1);
    }
    virtual iterator Erase(ENUM_OBJECT_PROPERTY, const iterator&)
    {
        return iterator();
    }
    virtual unsigned int Erase(ENUM_OBJECT_PROPERTY, unsigned int)
    {
        return NULL_OBJECT_ID;
    }

    virtual const VeltaneObjectProperty& operator[](unsigned int prop) const
    {
        return (*this)[static_cast<ENUM_OBJECT_PROPERTY>(prop)];
    }
    virtual const VeltaneObjectProperty& operator[](ENUM_OBJECT_PROPERTY prop) const = 0;
    virtual bool HaveProperty(unsigned int prop) const
    {
        return HaveProperty(static_cast<ENUM_OBJECT_PROPERTY>(prop));
    }
    virtual bool HaveProperty(ENUM_OBJECT_PROPERTY prop) const = 0;
    virtual void GetAllProperties(std::vector<ENUM_OBJECT_PROPERTY>& properties) const = 0;
    virtual void ClearArray(ENUM_OBJECT_PROPERTY) {}
    virtual IObject* Clone() const = 0;

    // Listeners are not owned; the same listener may be added twice.
    void AddListener(ObjectListener* listener)
    {
        m_Listeners.push_back(listener);
    }
    void RemoveListener(ObjectListener* listener);
    const ObjectListenerList& GetListeners() const
    {
        return m_Listeners;
    }

    // Raise or lower the undoing or redoing count of every listener in the list.
    void SetUndoing();
    void SetRedoing();
    void UnsetUndoing();
    void UnsetRedoing();

protected:
    virtual void SetClass(ENUM_OBJECT_CLASS) {}

    // Calls notify(listener) for every listener, first to last.
    template <typename NOTIFY>
    void NotifyListeners(NOTIFY&& notify)
    {
        for (size_t i = 0; i < m_Listeners.size(); ++i)
            notify(m_Listeners[i]);
    }

    // Reports an erased element through the listener member of its type.
    void EraseComplete(ENUM_OBJECT_PROPERTY prop, unsigned int index, const VeltaneObjectProperty& erased);

    template <typename T, typename CALL>
    static void WithRun(const std::vector<T>& values, CALL&& call)
    {
        if constexpr (std::is_same_v<T, bool>) {
            // std::vector<bool> packs its bits: unpack them into a plain array.
            bool* run = new bool[values.size() + 1];
            for (size_t i = 0; i < values.size(); ++i)
                run[i] = values[i];
            call(values.empty() ? nullptr : run, static_cast<unsigned int>(values.size()));
            delete[] run;
        } else {
            call(values.empty() ? nullptr : values.data(), static_cast<unsigned int>(values.size()));
        }
    }

private:
    friend class ObjectEngineRecordCommand; // restores an object's class on undo and redo

    unsigned int IndexOf(ENUM_OBJECT_PROPERTY prop, const iterator& it) const
    {
        return (*this)[prop].IteratorToIndex(it);
    }

    template <typename T>
    void InsertVector(ENUM_OBJECT_PROPERTY prop, unsigned int index, const std::vector<T>& values)
    {
        WithRun(values, [&](const T* run, unsigned int count) { Insert(prop, index, run, count); });
    }

    template <typename T>
    void SetVector(ENUM_OBJECT_PROPERTY prop, const std::vector<T>& values)
    {
        WithRun(values, [&](const T* run, unsigned int count) { SetProperty(prop, run, count); });
    }

    ObjectListenerList m_Listeners;
};

// The shared object that stands for "no object": id all bits set, no
// properties, and every operation a no-op returning its failure value.
class VeltaneNullObject : public IObject {
public:
    static VeltaneNullObject& Instance();

    unsigned int GetId() const override { return NULL_OBJECT_ID; }
    ENUM_OBJECT_CLASS GetClass() const override { return static_cast<ENUM_OBJECT_CLASS>(NULL_OBJECT_ID); }
    unsigned int GetSetting() const override { return NULL_OBJECT_ID; }
    void SetSetting(unsigned int) override {}
    bool Empty() const override { return true; }
    using IObject::operator[];
    using IObject::HaveProperty;
    const VeltaneObjectProperty& operator[](ENUM_OBJECT_PROPERTY) const override
    {
        return VeltaneObjectProperty::EmptyValue();
    }
    bool HaveProperty(ENUM_OBJECT_PROPERTY) const override { return false; }
    void GetAllProperties(std::vector<ENUM_OBJECT_PROPERTY>& properties) const override { properties.clear(); }
    IObject* Clone() const override { return nullptr; }

private:
    VeltaneNullObject() = default;
};

} // namespace ns_zarn

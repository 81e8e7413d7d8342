// Test helper: a listener that writes every notification it receives into a shared log.
#pragma once

#include "IObject.h"

#include <sstream>
#include <string>
#include <vector>

namespace ns_zarn::test {

// Writes every notification it receives as one line of text, prefixed with its
// name, into a log that several listeners may share.
class RecordingListener : public EngineDataListener {
public:
    RecordingListener(std::vector<std::string>& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}

    void SettingChangedComplete(IObject* o, unsigned int oldSetting, unsigned int newSetting) override
    {
        Write(o, "setting", oldSetting, newSetting);
    }
    void AddPropertyComplete(IObject* o, ENUM_OBJECT_PROPERTY p, const VeltaneObjectProperty* v) override
    {
        Write(o, "add", p, Text(*v));
    }
    void DeletePropertyComplete(IObject* o, ENUM_OBJECT_PROPERTY p, const VeltaneObjectProperty* v) override
    {
        Write(o, "delete", p, Text(*v));
    }
    void ClearArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, const VeltaneObjectProperty* v) override
    {
        Write(o, "clear", p, Text(*v));
    }
#define RECORD_TYPED(Type, Param)                                                                                      \
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, Param v) override                          \
    {                                                                                                                  \
        Write(o, "insert " #Type, p, i, v);                                                                            \
    }                                                                                                                  \
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const Type* v, unsigned int n)        \
        override                                                                                                       \
    {                                                                                                                  \
        std::ostringstream run;                                                                                        \
        for (unsigned int k = 0; k < n; ++k)                                                                           \
            run << v[k] << ",";                                                                                        \
        Write(o, "insert run " #Type, p, i, run.str());                                                                \
    }                                                                                                                  \
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, Param v) override                           \
    {                                                                                                                  \
        Write(o, "erase " #Type, p, i, v);                                                                             \
    }                                                                                                                  \
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, Param a, Param b) override                           \
    {                                                                                                                  \
        Write(o, "set " #Type, p, a, b);                                                                               \
    }                                                                                                                  \
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, Param a, Param b) override      \
    {                                                                                                                  \
        Write(o, "set element " #Type, p, i, a, b);                                                                    \
    }
    VELTANE_FOR_EACH_VALUE_TYPE(RECORD_TYPED)
#undef RECORD_TYPED
    void PropertyPrechange(IObject* o, ENUM_OBJECT_PROPERTY p) override
    {
        Write(o, "prechange", p);
    }
    void PropertyPredelete(IObject* o, ENUM_OBJECT_PROPERTY p) override
    {
        Write(o, "predelete", p);
    }
    void CreateObjectComplete(IObject* o, ENUM_OBJECT_PARTY party) override
    {
        Write(o, "created", int(party));
    }
    void PreDestoryObject(IObject* o, ENUM_OBJECT_PARTY party) override
    {
        Write(o, "predestroy", int(party));
    }
    void DestoryObjectComplete(unsigned int id, ENUM_OBJECT_PARTY party) override
    {
        m_Log.push_back(m_Name + " " + std::to_string(id) + " destroyed " + std::to_string(int(party)));
    }

private:
    static std::string Text(const VeltaneObjectProperty& value)
    {
        std::ostringstream stream;
        stream << value;
        return stream.str();
    }

    template <typename... ARGS>
    void Write(IObject* o, const char* what, const ARGS&... args)
    {
        std::ostringstream line;
        line << m_Name << " " << o->GetId() << " " << what;
        ((line << " " << Printable(args)), ...);
        m_Log.push_back(line.str());
    }

    template <typename T>
    static auto Printable(const T& value)
    {
        if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4>)
            return value.x;
        else if constexpr (std::is_enum_v<T>)
            return static_cast<unsigned int>(value);
        else
            return value;
    }

    std::vector<std::string>& m_Log;
    std::string m_Name;
};

} // namespace ns_zarn::test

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
    // Keeps only a reference to the log, so the vector must outlive this listener; the name starts
    // each line, which tells apart listeners that write into the same log.
    RecordingListener(std::vector<std::string>& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}

    // Logs the old setting, then the new one, as plain numbers after the object id.
    void SettingChangedComplete(IObject* o, unsigned int oldSetting, unsigned int newSetting) override
    {
        Write(o, "setting", oldSetting, newSetting);
    }
    // The property id is logged as a number through Printable, and the added value as the text of
    // its stream operator, through Text.
    void AddPropertyComplete(IObject* o, ENUM_OBJECT_PROPERTY p, const VeltaneObjectProperty* v) override
    {
        Write(o, "add", p, Text(*v));
    }
    // Logs the deleted value the same way as an added one.
    void DeletePropertyComplete(IObject* o, ENUM_OBJECT_PROPERTY p, const VeltaneObjectProperty* v) override
    {
        Write(o, "delete", p, Text(*v));
    }
    // Logs the cleared array property's value through Text.
    void ClearArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, const VeltaneObjectProperty* v) override
    {
        Write(o, "clear", p, Text(*v));
    }
    // Each Insert overload logs the property, the element index and the element; the type in the
    // label is the only thing that tells the overloads apart. Vector elements are cut down to
    // their x component by Printable.
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const Vector4& v) override
    {
        Write(o, "insert Vector4", p, i, v);
    }
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const Vector3& v) override
    {
        Write(o, "insert Vector3", p, i, v);
    }
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const Vector2& v) override
    {
        Write(o, "insert Vector2", p, i, v);
    }
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, bool v) override
    {
        Write(o, "insert bool", p, i, v);
    }
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const std::string& v) override
    {
        Write(o, "insert std::string", p, i, v);
    }
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, unsigned int v) override
    {
        Write(o, "insert unsigned int", p, i, v);
    }
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, int v) override
    {
        Write(o, "insert int", p, i, v);
    }
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, float v) override
    {
        Write(o, "insert float", p, i, v);
    }
    // The array-insert overloads turn the run into one text through WriteRun, so the line keeps a
    // single field for all n elements.
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const Vector4* v,
                             unsigned int n) override
    {
        WriteRun(o, "insert run Vector4", p, i, v, n);
    }
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const Vector3* v,
                             unsigned int n) override
    {
        WriteRun(o, "insert run Vector3", p, i, v, n);
    }
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const Vector2* v,
                             unsigned int n) override
    {
        WriteRun(o, "insert run Vector2", p, i, v, n);
    }
    // A bool run is streamed without boolalpha, so true and false show as 1 and 0; for example
    // {true, false} gives "1,0,".
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const bool* v, unsigned int n) override
    {
        WriteRun(o, "insert run bool", p, i, v, n);
    }
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const std::string* v,
                             unsigned int n) override
    {
        // Strings in a run are joined by commas with nothing around them, so a comma inside a text
        // cannot be told from the separator.
        WriteRun(o, "insert run std::string", p, i, v, n);
    }
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const unsigned int* v,
                             unsigned int n) override
    {
        WriteRun(o, "insert run unsigned int", p, i, v, n);
    }
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const int* v, unsigned int n) override
    {
        WriteRun(o, "insert run int", p, i, v, n);
    }
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const float* v,
                             unsigned int n) override
    {
        WriteRun(o, "insert run float", p, i, v, n);
    }
    // The erase overloads log the index and the removed element in the same way as an insert.
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const Vector4& v) override
    {
        Write(o, "erase Vector4", p, i, v);
    }
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const Vector3& v) override
    {
        Write(o, "erase Vector3", p, i, v);
    }
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const Vector2& v) override
    {
        Write(o, "erase Vector2", p, i, v);
    }
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, bool v) override
    {
        Write(o, "erase bool", p, i, v);
    }
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const std::string& v) override
    {
        Write(o, "erase std::string", p, i, v);
    }
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, unsigned int v) override
    {
        Write(o, "erase unsigned int", p, i, v);
    }
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, int v) override
    {
        Write(o, "erase int", p, i, v);
    }
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, float v) override
    {
        Write(o, "erase float", p, i, v);
    }
    // Logs a and then b in the order they are passed; vectors keep only x, so two vectors that
    // differ only in y, z or w give equal lines.
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, const Vector4& a, const Vector4& b) override
    {
        Write(o, "set Vector4", p, a, b);
    }
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, const Vector3& a, const Vector3& b) override
    {
        Write(o, "set Vector3", p, a, b);
    }
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, const Vector2& a, const Vector2& b) override
    {
        Write(o, "set Vector2", p, a, b);
    }
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, bool a, bool b) override
    {
        Write(o, "set bool", p, a, b);
    }
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, const std::string& a, const std::string& b) override
    {
        Write(o, "set std::string", p, a, b);
    }
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int a, unsigned int b) override
    {
        Write(o, "set unsigned int", p, a, b);
    }
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, int a, int b) override
    {
        Write(o, "set int", p, a, b);
    }
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, float a, float b) override
    {
        Write(o, "set float", p, a, b);
    }
    // Logs the element index before the two element values.
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const Vector4& a,
                                   const Vector4& b) override
    {
        Write(o, "set element Vector4", p, i, a, b);
    }
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const Vector3& a,
                                   const Vector3& b) override
    {
        Write(o, "set element Vector3", p, i, a, b);
    }
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const Vector2& a,
                                   const Vector2& b) override
    {
        Write(o, "set element Vector2", p, i, a, b);
    }
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, bool a, bool b) override
    {
        Write(o, "set element bool", p, i, a, b);
    }
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, const std::string& a,
                                   const std::string& b) override
    {
        Write(o, "set element std::string", p, i, a, b);
    }
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, unsigned int a,
                                   unsigned int b) override
    {
        Write(o, "set element unsigned int", p, i, a, b);
    }
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, int a, int b) override
    {
        Write(o, "set element int", p, i, a, b);
    }
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int i, float a, float b) override
    {
        Write(o, "set element float", p, i, a, b);
    }
    // Prechange and predelete carry no value, so their lines end after the property id.
    void PropertyPrechange(IObject* o, ENUM_OBJECT_PROPERTY p) override { Write(o, "prechange", p); }
    void PropertyPredelete(IObject* o, ENUM_OBJECT_PROPERTY p) override { Write(o, "predelete", p); }
    // The party is cast to int so that it prints as a number.
    void CreateObjectComplete(IObject* o, ENUM_OBJECT_PARTY party) override { Write(o, "created", int(party)); }
    void PreDestoryObject(IObject* o, ENUM_OBJECT_PARTY party) override { Write(o, "predestroy", int(party)); }
    // Only an id is passed here, so the line is built by hand instead of through Write, which
    // needs an object to call GetId on. The format matches Write: "name id destroyed party".
    void DestoryObjectComplete(unsigned int id, ENUM_OBJECT_PARTY party) override
    {
        m_Log.push_back(m_Name + " " + std::to_string(id) + " destroyed " + std::to_string(int(party)));
    }

private:
    // Streams a whole property value with its operator<<, the same way ObjectText does in the
    // fixtures.
    static std::string Text(const VeltaneObjectProperty& value)
    {
        std::ostringstream stream;
        stream << value;
        return stream.str();
    }

    // The fold expression puts one space before each argument, in order. For example, name "L",
    // object 7, "set int", property 1, values 2 and 5 give "L 7 set int 1 2 5". o must not be
    // null.
    template <typename... ARGS>
    void Write(IObject* o, const char* what, const ARGS&... args)
    {
        std::ostringstream line;
        line << m_Name << " " << o->GetId() << " " << what;
        ((line << " " << Printable(args)), ...);
        m_Log.push_back(line.str());
    }

    // Streams every element with a comma after it, the last one included; for example ints 4 and 5
    // give "4,5,". When n is 0 the text is empty, so the line ends with a trailing space.
    template <typename T>
    void WriteRun(IObject* o, const char* what, ENUM_OBJECT_PROPERTY p, unsigned int i, const T* v, unsigned int n)
    {
        std::ostringstream run;
        for (unsigned int k = 0; k < n; ++k)
            run << v[k] << ",";
        // The joined run is passed to Write as one std::string argument, after the property and
        // the index.
        Write(o, what, p, i, run.str());
    }

    // Picks what is printed at compile time: Vector2, Vector3 and Vector4 give only their x, enums
    // give their value as unsigned int, and any other type is returned unchanged.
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

    // Not owned; the lines of every listener that shares this vector land in the order the
    // notifications arrive.
    std::vector<std::string>& m_Log;
    // The prefix of every line this listener writes.
    std::string m_Name;
};

} // namespace ns_zarn::test

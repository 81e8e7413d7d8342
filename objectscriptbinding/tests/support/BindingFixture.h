// The sample project in a runtime object engine, a script host with the binding's
// functions, and the binding's log read back message by message.
#pragma once

#include "LogCapture.h"
#include "IObjectEngineJsInterface.h"
#include "ObjectEngineV8Interface.h"
#include "ScriptTestHost.h"
#include "TestFolder.h"
#include "VeltaneObjectEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ns_zarn::test {

// Objects and property ids of the sample project (samples/project).
constexpr unsigned int HERO = 100001, POTION = 100002, MAP = 100003, SWORD = 100004, BRUTUS = 100005;
constexpr unsigned int SCENE = 200001, SPAWN = 200002;
constexpr unsigned int CLASS_HERO = 10001, CLASS_ITEM = 10002;

// What the binding logs for an object the project does not have.
inline const std::string O_424242 = "Object [id:424242] is not existed";

// One expression, what "show" writes of its value, and the messages the binding
// logs while it runs (none when empty).
struct ScriptCase {
    std::string expression;
    std::string shown;
    std::vector<std::string> logged;
};

class BindingFixture : public ::testing::Test {
protected:
    BindingFixture()
    {
        // The null values are process-wide: every test starts from their first values.
        IObjectEngineJsInterface::JS_INT32_NULL_VALUE = 0;
        IObjectEngineJsInterface::JS_UINT32_NULL_VALUE = 0;
        IObjectEngineJsInterface::JS_REAL_NULL_VALUE = 0.0f;
        IObjectEngineJsInterface::JS_STRING_NULL_VALUE.clear();
        IObjectEngineJsInterface::JS_BOOL_NULL_VALUE = false;
        IObjectEngineJsInterface::JS_VECTOR2_NULL_VALUE = Vector2(0.0f, 0.0f);
        IObjectEngineJsInterface::JS_VECTOR3_NULL_VALUE = Vector3(0.0f, 0.0f, 0.0f);
        IObjectEngineJsInterface::JS_VECTOR4_NULL_VALUE = Vector4(0.0f, 0.0f, 0.0f, 0.0f);
        std::filesystem::copy(BINDING_SAMPLE_PROJECT, m_Project.Path(), std::filesystem::copy_options::recursive);
        m_Engine.Initialize(m_Project.Path());
    }
    ~BindingFixture() override { m_Engine.Uninitialize(); }

    static void RegisterBinding(VeltaneJsInterface& host)
    {
        ObjectEngineV8Interface binding(&host);
        binding.RegisterObjectEngineInterface();
        // Not registered by the binding; the tests reach it under a name of their own.
        host.RegisterFunction("__findValue", ObjectEngineV8Interface::FindValue);
    }

    std::string Show(const std::string& expression) { return m_Script.Show(expression); }

    // The messages logged on "ObjectEngineJsInterface" since the last call.
    std::vector<std::string> NewMessages()
    {
        const std::string text = m_Log.Text("ObjectEngineJsInterface");
        std::vector<std::string> messages;
        const std::string start = "]  - ";
        for (size_t at = text.find(start, m_LogRead); at != std::string::npos; at = text.find(start, at + 1)) {
            const size_t end = text.find(" \n", at);
            messages.push_back(text.substr(at + start.size(), end - at - start.size()));
        }
        m_LogRead = text.size();
        return messages;
    }

    void ExpectCases(const std::vector<ScriptCase>& cases)
    {
        NewMessages();
        for (const ScriptCase& c : cases) {
            EXPECT_EQ(Show(c.expression), c.shown) << c.expression;
            EXPECT_EQ(NewMessages(), c.logged) << c.expression;
        }
    }

    IObject& Object(unsigned int id) { return m_Engine.GetIObject(id); }
    static ENUM_OBJECT_PROPERTY Prop(unsigned int id) { return static_cast<ENUM_OBJECT_PROPERTY>(id); }
    // The id of a string a property of an object holds, or element index of it, as a
    // script reads it.
    std::string StringIdOf(unsigned int object, unsigned int property)
    {
        return std::to_string(static_cast<int>(Object(object)[Prop(property)].AsUint32()));
    }
    std::string StringIdOf(unsigned int object, unsigned int property, unsigned int index)
    {
        return std::to_string(static_cast<int>(Object(object)[Prop(property)][index].AsUint32()));
    }

    LogCapture m_Log{std::vector<std::string>{"ObjectEngineJsInterface", "VeltaneJsInterface"}};
    TestFolder m_Project;
    VeltaneObjectEngine m_Engine;
    ScriptTestHost m_Script{RegisterBinding};
    size_t m_LogRead = 0;
};

} // namespace ns_zarn::test

// Test helper: a copy of the sample project and an engine opened on it.
#pragma once

#include "IObject.h"
#include "ObjectEngineTypes.h"
#include "TestFolder.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectManager.h"

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace ns_zarn::test {

inline ENUM_OBJECT_PROPERTY Prop(uint32_t id)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(id);
}

// Property ids, classes and objects of the sample project (samples/project).
enum : uint32_t {
    P_NAME = 1,
    P_HEALTH,
    P_SPEED,
    P_VISIBLE,
    P_POSITION,
    P_TAGS,
    P_INVENTORY,
    P_TARGET,
    P_WEAPON,
    P_WAYPOINTS,
    P_SCORES,
    P_COLOR,
    P_LEVEL,
    P_OFFSETS,
    P_WEIGHTS,
    P_FLAGS,
    P_PATH,
    P_TINTS,
    P_SCALE,
    P_ANYTHING,
    P_ANYTHINGS
};
constexpr unsigned int CLASS_HERO = 10001, CLASS_ITEM = 10002, CLASS_MARKER = 10003, CLASS_SCENE = 10006;
constexpr unsigned int HERO = 100001, POTION = 100002, MAP = 100003, SWORD = 100004, BRUTUS = 100005;
constexpr unsigned int SCENE = 200001, SPAWN = 200002;

// Every object as one line of text: class, setting and every property value in
// property-id order, reals exactly (in hexadecimal).
using EngineState = std::map<unsigned int, std::string>;

inline std::string ObjectText(const IObject& object)
{
    std::vector<ENUM_OBJECT_PROPERTY> props;
    object.GetAllProperties(props);
    std::map<unsigned int, std::string> values;
    for (ENUM_OBJECT_PROPERTY prop : props) {
        std::ostringstream text;
        text << std::hexfloat << "(" << static_cast<unsigned int>(object[prop].GetPropertyType()) << ") "
             << object[prop];
        values[prop] = text.str();
    }
    std::ostringstream line;
    line << "class " << object.GetClass() << " setting " << object.GetSetting();
    for (const auto& [prop, text] : values)
        line << " | " << prop << " = " << text;
    return line.str();
}

inline EngineState StateOf(VeltaneObjectEngine& engine)
{
    EngineState state;
    std::vector<unsigned int> ids;
    engine.GetAllObjects(ids);
    for (unsigned int id : ids)
        state[id] = ObjectText(engine.GetIObject(id));
    return state;
}

inline Json::Value ParseJson(const std::string& text)
{
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream stream(text);
    Json::parseFromStream(builder, stream, &value, &errors);
    return value;
}

// Equal JSON values, numbers compared by value whatever their JSON type (1, 1u
// and 1.0 alike).
inline bool SameJson(const Json::Value& a, const Json::Value& b)
{
    if (a.isNumeric() && b.isNumeric())
        return a.asDouble() == b.asDouble();
    if (a.type() != b.type())
        return false;
    if (a.isArray()) {
        if (a.size() != b.size())
            return false;
        for (Json::ArrayIndex i = 0; i < a.size(); ++i)
            if (!SameJson(a[i], b[i]))
                return false;
        return true;
    }
    if (a.isObject()) {
        if (a.getMemberNames() != b.getMemberNames())
            return false;
        for (const std::string& name : a.getMemberNames())
            if (!SameJson(a[name], b[name]))
                return false;
        return true;
    }
    return a == b;
}

inline ::testing::AssertionResult JsonEq(const Json::Value& actual, const Json::Value& expected)
{
    if (SameJson(actual, expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.toStyledString() << "is not\n" << expected.toStyledString();
}

// A copy of the sample project in a temporary folder and an engine on it.
class ProjectFixture : public ::testing::Test {
protected:
    ProjectFixture()
    {
        std::filesystem::copy(OBJECT_ENGINE_SAMPLE_PROJECT, m_Project.Path(), std::filesystem::copy_options::recursive);
    }
    ~ProjectFixture() override { m_Engine.Uninitialize(); }

    std::string JsonFile(const std::string& name) const { return m_Project / ("json/" + name); }
    std::string ReadJsonFile(const std::string& name) const { return ReadWholeFile(JsonFile(name)); }
    void WriteJsonFile(const std::string& name, const std::string& text) const { WriteWholeFile(JsonFile(name), text); }
    Json::Value JsonDocument(const std::string& name) const { return ParseJson(ReadJsonFile(name)); }

    void Open() { m_Engine.Initialize(m_Project.Path()); }
    void Reopen()
    {
        m_Engine.Uninitialize();
        Open();
    }
    EngineState State() { return StateOf(m_Engine); }
    IObject& Object(unsigned int id) { return m_Engine.GetIObject(id); }

    // The game document "3.json" is the one document refused at opening, for a
    // reason that holds each of the parts, and none of its objects were built.
    void ExpectOnlyTheGameDocumentRefused(const std::vector<std::string>& reasonHolds)
    {
        const std::vector<ObjectDocumentProblem> unloaded = m_Engine.GetUnloadedDocuments();
        ASSERT_EQ(unloaded.size(), 1u);
        EXPECT_EQ(unloaded[0].document, JsonFile("3.json"));
        for (const std::string& part : reasonHolds)
            EXPECT_NE(unloaded[0].reason.find(part), std::string::npos) << unloaded[0].reason;
        for (unsigned int id : {HERO, POTION, MAP, SWORD, BRUTUS})
            EXPECT_FALSE(m_Engine.HaveObject(id)) << id;
        EXPECT_TRUE(m_Engine.HaveObject(SCENE));
    }

    TestFolder m_Project;
    VeltaneObjectEngine m_Engine;
};

} // namespace ns_zarn::test

// The test player's tests: a resource root of their own and an object engine with
// the properties the player reads.
#pragma once

#include "JsoncppResourcePlugin.h"
#include "LogCapture.h"
#include "ObjectPropertyFactory.h"
#include "ResourceManager.h"
#include "TestFolder.h"
#include "TextResourcePlugin.h"
#include "VeltaneObjectEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ns_zarn::testplayer::test {

using ns_zarn::test::LogCapture;
using ns_zarn::test::TestFolder;

// A model group of the resource root: its mesh and material resources.
struct FixtureModelGroup {
    uint32_t group;
    const char* name;
    uint32_t mesh;
    uint32_t material;
};

// Writes "ResourceScript.script" into the folder: the scripts as "text" resources
// (their texts in "scripts/<id>.js") and the model groups (their mesh and material
// declared, the files left out).
void WriteResourceRoot(const std::string& folder, const std::map<uint32_t, std::string>& scripts,
                       const std::vector<FixtureModelGroup>& groups);

// The folder as the runtime resource manager takes a root: relative to the program's folder.
std::string RootBelowProgram(const std::string& folder);

// Declares properties to the engine's metadata; with no list, those the test
// player reads.
void DefineProperties(VeltaneObjectEngine& engine,
                      const std::vector<std::pair<uint32_t, ENUM_VELTANE_OBJECT_PROPERTY_TYPE>>& properties);
void DefineTestPlayerProperties(VeltaneObjectEngine& engine);

// A resource manager (with the json and text plug-ins) on a resource root of the
// test's own, an empty object engine
// whose metadata knows the properties the test player reads, and the test
// player's log captured.
class TestPlayerFixture : public ::testing::Test {
protected:
    static constexpr unsigned int OBJECT_CLASS = 10001;
    static constexpr uint32_t MODEL_GROUP = 1100;
    static constexpr uint32_t MODEL_MESH = 1024;
    static constexpr uint32_t MODEL_MATERIAL = 1026;

    explicit TestPlayerFixture(const std::map<uint32_t, std::string>& scripts = {});
    ~TestPlayerFixture() override;

    IObject& NewObject()
    {
        return m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(OBJECT_CLASS), false, OBJECT_PARTY_GAME);
    }
    static ENUM_OBJECT_PROPERTY Prop(uint32_t id) { return static_cast<ENUM_OBJECT_PROPERTY>(id); }
    // Declares more properties to the engine's metadata.
    void DefineProperties(const std::vector<std::pair<uint32_t, ENUM_VELTANE_OBJECT_PROPERTY_TYPE>>& properties);

    LogCapture m_Log{std::vector<std::string>{"VeltaneGameTest", "ObjectEngineJsInterface"}};
    TestFolder m_Root;
    JsoncppResourcePlugin m_Json;
    TextResourcePlugin m_Text;
    ResourceManager m_Resources;
    VeltaneObjectEngine m_Engine;
};

} // namespace ns_zarn::testplayer::test

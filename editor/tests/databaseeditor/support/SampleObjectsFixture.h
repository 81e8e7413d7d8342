// The object engine on a copy of the engine's sample project, for the database editor's conversions and writers.
#pragma once

#include "DesignRecordIds.h"
#include "EditorTestEnvironment.h"
#include "IObject.h"
#include "ProgramFolderStage.h"
#include "TestFolder.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "databaseeditor/databaseeditorobjectinterface.h"

#include <gtest/gtest.h>

#include <QVariant>
#include <QVariantList>

namespace ns_zarn::test {

// The sample project (samples/project) has a property of every value type; the
// fixture names them and restores the writers' null values after each test.
class SampleObjectsFixture : public ::testing::Test {
public:
    static constexpr ENUM_OBJECT_PROPERTY NAME = static_cast<ENUM_OBJECT_PROPERTY>(1);       // String
    static constexpr ENUM_OBJECT_PROPERTY HEALTH = static_cast<ENUM_OBJECT_PROPERTY>(2);     // Int
    static constexpr ENUM_OBJECT_PROPERTY SPEED = static_cast<ENUM_OBJECT_PROPERTY>(3);      // Real
    static constexpr ENUM_OBJECT_PROPERTY VISIBLE = static_cast<ENUM_OBJECT_PROPERTY>(4);    // Bool
    static constexpr ENUM_OBJECT_PROPERTY POSITION = static_cast<ENUM_OBJECT_PROPERTY>(5);   // Vector3
    static constexpr ENUM_OBJECT_PROPERTY TAGS = static_cast<ENUM_OBJECT_PROPERTY>(6);       // String array
    static constexpr ENUM_OBJECT_PROPERTY INVENTORY = static_cast<ENUM_OBJECT_PROPERTY>(7);  // Object array, owned
    static constexpr ENUM_OBJECT_PROPERTY TARGET = static_cast<ENUM_OBJECT_PROPERTY>(8);     // Object
    static constexpr ENUM_OBJECT_PROPERTY WAYPOINTS = static_cast<ENUM_OBJECT_PROPERTY>(10); // Vector2 array
    static constexpr ENUM_OBJECT_PROPERTY SCORES = static_cast<ENUM_OBJECT_PROPERTY>(11);    // Uint array
    static constexpr ENUM_OBJECT_PROPERTY COLOR = static_cast<ENUM_OBJECT_PROPERTY>(12);     // Vector4
    static constexpr ENUM_OBJECT_PROPERTY LEVEL = static_cast<ENUM_OBJECT_PROPERTY>(13);     // Uint
    static constexpr ENUM_OBJECT_PROPERTY OFFSETS = static_cast<ENUM_OBJECT_PROPERTY>(14);   // Int array
    static constexpr ENUM_OBJECT_PROPERTY WEIGHTS = static_cast<ENUM_OBJECT_PROPERTY>(15);   // Real array
    static constexpr ENUM_OBJECT_PROPERTY FLAGS = static_cast<ENUM_OBJECT_PROPERTY>(16);     // Bool array
    static constexpr ENUM_OBJECT_PROPERTY PATH = static_cast<ENUM_OBJECT_PROPERTY>(17);      // Vector3 array
    static constexpr ENUM_OBJECT_PROPERTY TINTS = static_cast<ENUM_OBJECT_PROPERTY>(18);     // Vector4 array
    static constexpr ENUM_OBJECT_PROPERTY SCALE = static_cast<ENUM_OBJECT_PROPERTY>(19);     // Vector2
    static constexpr ENUM_OBJECT_PROPERTY ANYTHING = static_cast<ENUM_OBJECT_PROPERTY>(20);  // Any object
    static constexpr ENUM_OBJECT_PROPERTY ANYTHINGS = static_cast<ENUM_OBJECT_PROPERTY>(21); // Any-object array
    static constexpr ENUM_OBJECT_CLASS HERO = static_cast<ENUM_OBJECT_CLASS>(10001);
    static constexpr ENUM_OBJECT_CLASS MARKER = static_cast<ENUM_OBJECT_CLASS>(10003);
    static constexpr unsigned int ARIA = 100001;   // a hero with most properties
    static constexpr unsigned int POTION = 100002; // Scores [3, 4294967295]
    static constexpr unsigned int NONE = design::NONE;

protected:
    void SetUp() override
    {
        ASSERT_TRUE(CopyFolder(SampleProjectFolder() + "/json", QString::fromStdString(m_Project / "json")));
        m_History.Initialize();
        m_Engine.Initialize(m_Project.Path());
    }

    void TearDown() override
    {
        m_Engine.Uninitialize();
        m_History.Uninitialize();
        using Writers = DataBaseEditorObjectInterface;
        Writers::JS_INT32_NULL_VALUE = 0;
        Writers::JS_UINT32_NULL_VALUE = 0;
        Writers::JS_REAL_NULL_VALUE = 0.0f;
        Writers::JS_STRING_NULL_VALUE.clear();
        Writers::JS_BOOL_NULL_VALUE = false;
        Writers::JS_VECTOR2_NULL_VALUE = Vector2::ZERO;
        Writers::JS_VECTOR3_NULL_VALUE = Vector3::ZERO;
        Writers::JS_VECTOR4_NULL_VALUE = Vector4::ZERO;
    }

    IObject& object(unsigned int id) { return m_Engine.GetIObject(id); }
    // A new object of the class without properties.
    IObject& emptyObject(ENUM_OBJECT_CLASS cls = MARKER)
    {
        return m_Engine.CreateIObject(cls, false, OBJECT_PARTY_WORLD_EDITOR);
    }

    TestFolder m_Project;
    VeltaneDataLogSystem m_History;
    VeltaneObjectEngine m_Engine;
};

// Readers of an engine array as plain values, for comparisons.
QVariantList UintElements(const VeltaneObjectProperty& array);
QVariantList IntElements(const VeltaneObjectProperty& array);
QStringList TextElements(const VeltaneObjectProperty& array);

} // namespace ns_zarn::test

// The undo history and the object engine of a sample project, wired to the editor's
// undo listeners as the engine bootstrap wires them.
#pragma once

#include "EditorTestEnvironment.h"
#include "IObject.h"
#include "ProgramFolderStage.h"
#include "TestFolder.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"
#include "redoundomanager/redoundolister.h"
#include "redoundomanager/worldeditorobjectlistener.h"

#include <gtest/gtest.h>

#include <string>

namespace ns_zarn::test {

// The sample project's classes: 10001 has an int (2), a float (3) and a Vector3 (5).
class UndoEngineFixture : public ::testing::Test {
protected:
    static constexpr ENUM_OBJECT_CLASS HERO = static_cast<ENUM_OBJECT_CLASS>(10001);
    static constexpr ENUM_OBJECT_PROPERTY HEALTH = static_cast<ENUM_OBJECT_PROPERTY>(2);
    static constexpr ENUM_OBJECT_PROPERTY SPEED = static_cast<ENUM_OBJECT_PROPERTY>(3);
    static constexpr ENUM_OBJECT_PROPERTY POSITION = static_cast<ENUM_OBJECT_PROPERTY>(5);

    void SetUp() override
    {
        ASSERT_TRUE(CopyFolder(SampleProjectFolder() + "/json", QString::fromStdString(m_Project / "json")));
        m_History.Initialize();
        m_History.AddListener(&m_UndoListener);
        m_Engine.Initialize(m_Project.Path());
        m_Engine.AddEngineDataListener(&m_ObjectListener);
        m_Engine.EnableDataRecording();
        m_Sphere = m_History.ResigsterSphere("scene");
        DataSphereManager::getInstance()->registerSphere(m_Sphere, CONTENT_SPHERE);
    }

    void TearDown() override
    {
        m_History.ClearAll(); // records go before their command
        m_Engine.Uninitialize();
        m_History.Uninitialize();
        DataSphereManager::destroyInstance();
        MessageHandler::destroyInstance();
    }

    // One package on the sphere holding what the edit records.
    template <typename EDIT>
    void Record(EDIT&& edit, unsigned int sphere)
    {
        m_History.BeginRecord();
        edit();
        m_History.EndRecord(sphere, std::string());
    }
    template <typename EDIT>
    void Record(EDIT&& edit)
    {
        Record(edit, m_Sphere);
    }

    unsigned int CreateHero() { return m_Engine.CreateIObject(HERO, true, OBJECT_PARTY_GAME).GetId(); }

    TestFolder m_Project;
    VeltaneDataLogSystem m_History;
    VeltaneObjectEngine m_Engine;
    RedoUndoLister m_UndoListener;
    WorldEditorObjectListener m_ObjectListener;
    unsigned int m_Sphere = 0;
};

} // namespace ns_zarn::test

// The whole editor engine, built by the bootstrap on a program folder of the test's
// own, with scripted answers to the editor's dialogs. Needs an X display.
#pragma once

#include "EditorTestEnvironment.h"
#include "ProgramFolderStage.h"
#include "ScriptedDialogs.h"
#include "app/singleinstancecreator.h"

#include <gtest/gtest.h>

namespace ns_zarn::test {

class BootstrapFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearUserSettings();
        m_Creator = SingleInstanceCreator::creatorInstance();
    }
    void TearDown() override { SingleInstanceCreator::destroyInstance(); }

    ProgramFolderStage m_Stage;
    ScriptedDialogs m_Dialogs;
    SingleInstanceCreator* m_Creator = nullptr;
};

} // namespace ns_zarn::test

// The scene dock in the real main window: the Harbour project opened through the window fills the scene tree, and
// choosing a scene there makes the world editor show it.
#include "HarbourProject.h"
#include "app/veltanesandboxwidget.h"
#include "scenedock/battlemanagertreewidget.h"
#include "scenedock/scenemanagertreewidget.h"
#include "scenedock/scenemanagewidget.h"
#include "worldeditor/generalimpliment.h"
#include "worldeditor/worldeditor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <memory>

namespace ns_zarn {
namespace {

class SceneDockInMainWindow : public test::HarbourProject {
protected:
    void SetUp() override
    {
        HarbourProject::SetUp();
        if (HasFatalFailure())
            return;
        m_Window = std::make_unique<VeltaneSandBoxWidget>(nullptr);
        m_Window->resize(1024, 700);
        m_Window->show();
        // The window's state machines start on the event loop, before the designer acts.
        processEvents();
        // Opened again through the window, as the designer does, so its dock hears it.
        m_Dialogs.answerFileDialog(projectFolder() + "/Harbour.qelproj");
        m_Window->findChild<QAction*>("actionOpen")->trigger();
        processEvents();
        m_Dock = m_Window->findChild<SceneManageWidget*>();
    }
    void TearDown() override
    {
        m_Window.reset();
        HarbourProject::TearDown();
    }

    std::unique_ptr<VeltaneSandBoxWidget> m_Window;
    SceneManageWidget* m_Dock = nullptr;
};

TEST_F(SceneDockInMainWindow, ChoosingHarbourInTheDockShowsItInTheWorldEditor)
{
    ASSERT_NE(m_Dock, nullptr);
    SceneManagerTreeWidget* scenes = m_Dock->sceneTree();
    EXPECT_EQ(m_Dock->currentPage(), 0);
    EXPECT_EQ(scenes->rootItem()->data(0, SceneManagerTreeWidget::SCENE_ID_ROLE).toUInt(), COMMON_SCENE);
    QTreeWidgetItem* harbour = scenes->itemOfScene(HARBOUR_SCENE);
    ASSERT_NE(harbour, nullptr);
    EXPECT_EQ(harbour->text(0), "Harbour");
    // The battle tree of the same project is built beside it.
    EXPECT_NE(m_Dock->battleTree()->itemOfRecord(PIER_AMBUSH), nullptr);

    // Away to another scene, then back by a click on Harbour.
    scenes->changeSelection(LIGHTHOUSE_SCENE);
    processEvents();
    WorldEditor* view = m_Window->findChild<WorldEditor*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->generalImpliment()->entityObjects().entityOf(GROUND), 0xFFFFFFFFu);
    scenes->scrollToItem(harbour);
    ASSERT_TRUE(scenes->isVisible());
    ASSERT_TRUE(scenes->isEnabled());
    ASSERT_TRUE(scenes->visualItemRect(harbour).isValid()) << scenes->size().width() << "x" << scenes->size().height();
    QTest::mouseClick(scenes->viewport(), Qt::LeftButton, Qt::NoModifier, scenes->visualItemRect(harbour).center());
    processEvents();
    EXPECT_NE(view->generalImpliment()->entityObjects().entityOf(GROUND), 0xFFFFFFFFu);
    screenshot(*m_Window, "main-window-scene-dock");
}

} // namespace
} // namespace ns_zarn

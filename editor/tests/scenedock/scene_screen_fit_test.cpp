// The English interface on a 1280 x 1024 screen with the Harbour project open: the side
// panels show their texts whole, and the tool panels need no scrolling.
#include "HarbourProject.h"
#include "app/veltanesandboxwidget.h"
#include "entitypanel/resourcemanagewidget.h"
#include "scenedock/scenemanagertreewidget.h"
#include "scenedock/scenemanagewidget.h"
#include "messagehandler/messagehandler.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGraphicsView>
#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QTranslator>
#include <QTreeWidget>

#include <memory>

namespace ns_zarn {
namespace {

// The room a view gives an item's text: the text itself and the style's margins round it.
int TextRoom(const QWidget& view, const QString& text)
{
    // The width is the text's advance plus, on each side, the focus frame's horizontal margin and
    // one more pixel. For example, a 60-pixel text with a margin metric of 2 needs 60 + 2 × 3 =
    // 66.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return view.fontMetrics().horizontalAdvance(text) + 2 * margin;
}

// This fixture opens the Harbour project in a 1280 x 1024 main window under the English
// translation, with the Harbour scene selected in the scene tree.
class ScreenFit : public test::HarbourProject {
protected:
    void SetUp() override
    {
        HarbourProject::SetUp();
        if (HasFatalFailure())
            return;
        // The translator is installed before the window is made, so the texts set while the window
        // is built are already English. ASSERT ends SetUp if the file does not load.
        ASSERT_TRUE(m_English.load(QStringLiteral(LUMORA_TRANSLATION_FOLDER "/VeltaneSandBox_en.qm")));
        QCoreApplication::installTranslator(&m_English);
        m_Window = std::make_unique<VeltaneSandBoxWidget>(nullptr);
        m_Window->resize(1280, 1024);
        m_Window->show();
        processEvents();
        // The file dialog answer is queued before actionOpen fires, so the open reads
        // Harbour.qelproj from the project folder.
        m_Dialogs.answerFileDialog(projectFolder() + "/Harbour.qelproj");
        m_Window->findChild<QAction*>("actionOpen")->trigger();
        processEvents();
        m_Scenes = m_Window->findChild<SceneManageWidget*>()->sceneTree();
        m_Scenes->changeSelection(HARBOUR_SCENE);
        processEvents();
    }
    void TearDown() override
    {
        // The window is destroyed before its translator is removed and before the project's own
        // teardown.
        m_Window.reset();
        QCoreApplication::removeTranslator(&m_English);
        HarbourProject::TearDown();
    }

    template <typename T>
    T& child(const char* name) const
    {
        T* found = m_Window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // The tool panel on show in the edit tool tab fits its box: no scroll bar either way.
    void ExpectWholeToolPanel(const char* scrollArea, const QString& what)
    {
        // Events are processed first, so the layout and the scroll bars' visibility have settled
        // after a page switch.
        processEvents();
        auto& area = child<QScrollArea>(scrollArea);
        EXPECT_FALSE(area.horizontalScrollBar()->isVisible()) << what.toStdString();
        EXPECT_FALSE(area.verticalScrollBar()->isVisible()) << what.toStdString();
        EXPECT_FALSE(child<QGraphicsView>("pGraphicsView").horizontalScrollBar()->isVisible())
            << "the property view below " << what.toStdString();
    }

    QTranslator m_English;
    std::unique_ptr<VeltaneSandBoxWidget> m_Window;
    SceneManagerTreeWidget* m_Scenes = nullptr;
};

TEST_F(ScreenFit, TheSceneTreeAndTheEntityPanelShowTheirTextsWhole)
{
    screenshot(*m_Window, "main-window-harbour-1280");
    EXPECT_GE(child<QWidget>("widget2").width(), child<QWidget>("widget2").sizeHint().width())
        << "the left area has the width its panels want";

    // Every scene of Harbour, and the tree's root, within the tree's view and not cut.
    m_Scenes->expandAll();
    // Events are processed after expanding, so every item, the root included, is laid out before
    // its rect is read.
    processEvents();
    QStringList names;
    // Each item must lie inside the viewport and be at least TextRoom wide, so no name is cut. The
    // walk is depth first, which gives the order checked below.
    for (QTreeWidgetItemIterator it(m_Scenes); *it != nullptr; ++it) {
        const QTreeWidgetItem* item = *it;
        names << item->text(0);
        const QRect rect = m_Scenes->visualItemRect(item);
        EXPECT_TRUE(m_Scenes->viewport()->rect().contains(rect)) << item->text(0).toStdString();
        EXPECT_GE(rect.width(), TextRoom(*m_Scenes, item->text(0))) << item->text(0).toStdString();
    }
    EXPECT_EQ(names.join(", ").toStdString(), "Common Scenes, Harbour, Coast, Lighthouse");
    EXPECT_FALSE(m_Scenes->horizontalScrollBar()->isVisible());

    // The entity panel, captioned for what it holds, shows its ten kind buttons and a
    // name column that takes a name as long as "Lighthouse".
    auto* panel = m_Window->findChild<ResourceManageWidget*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->findChild<QLabel*>("label")->text().toStdString(), "Scene Entities");
    const QList<QAbstractButton*> kinds = panel->kindButtons()->buttons();
    EXPECT_EQ(kinds.size(), 10);
    for (QAbstractButton* kind : kinds) {
        // Each button's rect is mapped into panel coordinates and must fit within the panel.
        const QRect onPanel(kind->mapTo(panel, QPoint(0, 0)), kind->size());
        EXPECT_TRUE(panel->rect().contains(onPanel)) << kind->objectName().toStdString();
    }
    auto& list = *panel->findChild<QTreeWidget*>("pStaticTreeWidget");
    // Column 0 must fit "Lighthouse", and the header must not be longer than the viewport, so
    // nothing needs horizontal scrolling.
    EXPECT_GE(list.header()->sectionSize(0), TextRoom(list, "Lighthouse"));
    EXPECT_LE(list.header()->length(), list.viewport()->width());
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
}

TEST_F(ScreenFit, TheEditToolTabGivesTheToolPanelsTheRoomTheyNeed)
{
    EXPECT_GE(child<QWidget>("widget1").width(), child<QWidget>("widget1").sizeHint().width())
        << "the right area has the width its panels want";
    ExpectWholeToolPanel("pIndoorScrollArea", "the indoor tools");

    // This signal switches the edit tool tab to its outdoor panel for the Harbour scene.
    Q_EMIT MessageHandler::getInstance()->changeWorldEditorType(OUTDOOR_SCENE_MODE, HARBOUR_SCENE);
    // Each outdoor page is opened in turn, and each must fit without scroll bars.
    for (const char* page : {"pMaterialBtn", "pMountainBtn", "pWaterBtn", "pLightSkyBoxBtn"}) {
        child<QAbstractButton>(page).click();
        ExpectWholeToolPanel("pOutdoorScrollArea", QString("the outdoor page of ") + page);
    }
    child<QAbstractButton>("pMaterialBtn").click();
    screenshot(child<QWidget>("widget1"), "edit-tool-outdoor-1280");
}

TEST_F(ScreenFit, TheResourcePanelShowsItsDefaultTabAtItsDefaultWidth)
{
    // Tab 1 of the dock contents is selected, so the resource tab bar is laid out on screen.
    child<QTabWidget>("dockWidgetContents_2").setCurrentIndex(1);
    processEvents();
    QTabBar* tabs = child<QTabWidget>("pResourceTabWidget").tabBar();
    // visibleEnd starts at the bar's width and moves left to the edge of any visible scroll arrow.
    // A tab ending beyond that point would be partly hidden.
    int visibleEnd = tabs->width();
    for (QToolButton* arrow : tabs->findChildren<QToolButton*>()) {
        if (arrow->isVisible())
            visibleEnd = qMin(visibleEnd, arrow->x());
    }
    QStringList fixed;
    // Only the first three tabs are checked. Each must end at or before visibleEnd.
    for (int index = 0; index < 3; ++index) {
        fixed << tabs->tabText(index);
        EXPECT_LE(tabs->tabRect(index).right(), visibleEnd) << tabs->tabText(index).toStdString();
    }
    EXPECT_EQ(fixed.join(", ").toStdString(), "Effect, Game UI, Default");
    screenshot(child<QWidget>("widget1"), "resource-panel-1280");
}

} // namespace
} // namespace ns_zarn

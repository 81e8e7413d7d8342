// The docking kit: panels dragged out of tab widgets, floating and docked again.
#include "dockkit/dragdropcontainer.h"
#include "dockkit/dragdropdatahandler.h"
#include "dockkit/dragdroptabwidget.h"
#include "dockkit/workspacesplitter.h"
#include "messagehandler/messagehandler.h"
#include "WidgetMouse.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSplitter>
#include <QTabBar>

#include <memory>

namespace ns_zarn {
namespace {

using test::SendMouse;

// A splitter of tab widgets, each holding named panels; no drag runs at the start.
class DockingKit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resets the shared drag handler before building the splitter, so a drag left over from an
        // earlier test cannot leak into isDragging or sourceWidget here.
        DragDropDataHandler::instance()->reset();
        m_Splitter = std::make_unique<WorkspaceSplitter>(nullptr);
        // A fixed 600 x 300 frame at 100,100 gives the tab bars a real size, so tab rectangles and
        // the global points mapped from them are usable.
        m_Splitter->setGeometry(100, 100, 600, 300);
    }

    void TearDown() override
    {
        // The handler is reset first, then the splitter is destroyed along with every tab widget
        // and docked panel, then the tracked panels still alive are deleted; pointers to panels
        // that went with the splitter read null by then, and deleting null does nothing.
        DragDropDataHandler::instance()->reset();
        m_Splitter.reset();
        qDeleteAll(m_Floating);
    }

    DragDropTabWidget* AddTabs(const QStringList& titles)
    {
        // Each call adds one more tab widget to the splitter; the panels are made without a parent
        // and addTab reparents them, so they stay owned by the splitter while docked.
        auto* tabs = new DragDropTabWidget(m_Splitter.get());
        m_Splitter->addWidget(tabs);
        for (const QString& title : titles) {
            auto* panel = new DragDropContainer(nullptr);
            // The object name and the tab title are the same string, so a test can read a title
            // back from the tab widget.
            panel->setObjectName(title);
            tabs->addTab(panel, title);
        }
        return tabs;
    }

    void Show()
    {
        m_Splitter->show();
        // Running the pending events lets show and layout happen, so tabRect and mapToGlobal
        // return real geometry before any mouse event is sent.
        QApplication::processEvents();
    }

    // Presses the current tab and drags the cursor below the tab bar.
    DragDropContainer* DragOut(DragDropTabWidget* tabs)
    {
        auto* panel = qobject_cast<DragDropContainer*>(tabs->currentWidget());
        // Recorded before the drag because the drag may take the panel out of its tab widget,
        // leaving a parentless window that the splitter will no longer delete.
        m_Floating.append(panel);
        QTabBar* bar = tabs->tabBar();
        SendMouse(bar, QEvent::MouseButtonPress, bar->tabRect(tabs->currentIndex()).center(), Qt::LeftButton);
        // The point is in tab bar coordinates: 10 pixels from the left and 40 pixels below the
        // bar's bottom edge, so the cursor has left the bar.
        SendMouse(bar, QEvent::MouseMove, QPoint(10, bar->height() + 40));
        return panel;
    }

    static QPoint GlobalTabCentre(QTabWidget* tabs, int index)
    {
        // tabRect is in tab bar coordinates, so the centre is mapped to global through the bar
        // rather than through the tab widget.
        return tabs->tabBar()->mapToGlobal(tabs->tabBar()->tabRect(index).center());
    }

    static DragDropDataHandler& Handler() { return *DragDropDataHandler::instance(); }

    // Owned here and created with no parent, so destroying it in TearDown also destroys every tab
    // widget added to it.
    std::unique_ptr<WorkspaceSplitter> m_Splitter;
    // Panels that may float (no parent) at the end of a test.
    QList<QPointer<DragDropContainer>> m_Floating;
};

TEST_F(DockingKit, TheLastPanelOfTheOnlyTabWidgetIsPutBackAtOnce)
{
    DragDropTabWidget* tabs = AddTabs({"Scene"});
    Show();
    DragDropContainer* panel = DragOut(tabs);
    // With only one tab widget holding one panel, the drag is refused: the panel keeps index 0 and
    // its title, no drag runs, and the opacity stays at 1.
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->widget(0), panel);
    EXPECT_EQ(tabs->tabText(0), "Scene");
    EXPECT_FALSE(Handler().isDragging());
    EXPECT_EQ(panel->windowOpacity(), 1.0);
}

TEST_F(DockingKit, ADraggedOutPanelFloatsHalfSeeThroughAndItsEmptiedTabWidgetGoes)
{
    // Held in a QPointer because this tab widget is expected to be deleted once it loses its only
    // panel.
    QPointer<DragDropTabWidget> first = AddTabs({"Scene"});
    DragDropTabWidget* second = AddTabs({"Resources", "Materials"});
    Show();
    DragDropContainer* panel = DragOut(first);

    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_NEAR(panel->windowOpacity(), 0.5, 0.01);
    EXPECT_EQ(panel->titleText(), "Scene");
    EXPECT_TRUE(Handler().isDragging());
    EXPECT_EQ(Handler().sourceWidget(), nullptr); // its tab widget is going
    // Runs the deferred deletion of the emptied tab widget, so the QPointer turns null and the
    // splitter goes from 2 widgets to 1.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(m_Splitter->count(), 1);

    // Hovering over a tab docks it there before the button is released.
    SendMouse(second->tabBar(), QEvent::MouseMove,
              second->tabBar()->mapFromGlobal(GlobalTabCentre(second, 1))); // the drag goes on
    // Docking at index 1 puts the panel between Resources and Materials, which moves Materials to
    // index 2, so the count rises from 2 to 3.
    ASSERT_EQ(second->count(), 3);
    EXPECT_EQ(second->widget(1), panel);
    EXPECT_EQ(second->tabText(1), "Scene");
    EXPECT_EQ(second->currentIndex(), 1);
    EXPECT_FALSE(Handler().isDragging());
    EXPECT_DOUBLE_EQ(panel->windowOpacity(), 1.0);
}

TEST_F(DockingKit, AFloatingPanelFollowsTheCursorAndDocksWhereItIsReleased)
{
    DragDropTabWidget* tabs = AddTabs({"Resources"});
    AddTabs({"Materials"});
    Show();
    auto* panel = new DragDropContainer(nullptr);
    // The panel has no parent and is shown as its own window, so it is tracked for deletion in
    // TearDown.
    m_Floating.append(panel);
    panel->setTitleText("Scene");
    panel->setTitleBarVisible(true);
    panel->setGeometry(800, 500, 200, 150);
    panel->show();

    // Released elsewhere: it stays floating, opaque, with its title bar.
    SendMouse(panel, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    EXPECT_TRUE(Handler().isDragging());
    EXPECT_NEAR(panel->windowOpacity(), 0.5, 0.01);
    SendMouse(panel, QEvent::MouseMove, QPoint(20, 30));
    // The expected (820, 530) is the start (800, 500) plus the move's local point (20, 30).
    EXPECT_EQ(panel->pos(), QPoint(820, 530));
    SendMouse(panel, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_DOUBLE_EQ(panel->windowOpacity(), 1.0);
    EXPECT_FALSE(Handler().isDragging());

    // Released over a tab bar: it becomes that widget's last tab, titled.
    SendMouse(panel, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    // A point 2 pixels inside the bar's right end and 2 pixels below its top, mapped to global and
    // then into the panel's own coordinates for the release.
    const QPoint overBar = tabs->tabBar()->mapToGlobal(QPoint(tabs->tabBar()->width() - 2, 2));
    SendMouse(panel, QEvent::MouseButtonRelease, panel->mapFromGlobal(overBar), Qt::LeftButton);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->widget(1), panel);
    EXPECT_EQ(tabs->tabText(1), "Scene");
    EXPECT_FALSE(Handler().isDragging());
}

TEST_F(DockingKit, AClickOnATabStartsNoDrag)
{
    DragDropTabWidget* tabs = AddTabs({"Scene", "Resources"});
    Show();
    QTabBar* bar = tabs->tabBar();
    SendMouse(bar, QEvent::MouseButtonPress, bar->tabRect(1).center(), Qt::LeftButton);
    // The button moves only 2 pixels along the tab and is released on it, so no drag may start and
    // both tabs stay.
    SendMouse(bar, QEvent::MouseMove, bar->tabRect(1).center() + QPoint(2, 0));
    SendMouse(bar, QEvent::MouseButtonRelease, bar->tabRect(1).center(), Qt::LeftButton);
    EXPECT_FALSE(Handler().isDragging());
    EXPECT_EQ(tabs->count(), 2);
}

TEST_F(DockingKit, BusSignalsWithoutADragChangeNothing)
{
    DragDropTabWidget* tabs = AddTabs({"Scene"});
    Show();
    const QPoint overBar = GlobalTabCentre(tabs, 0);
    // The bus signals are sent straight to MessageHandler with a point over the only tab; because
    // no drag is running, neither signal may dock anything or start a drag.
    Q_EMIT MessageHandler::getInstance()->draggingWidgetMoved(overBar);
    Q_EMIT MessageHandler::getInstance()->draggingWidgetDropped(overBar);
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_FALSE(Handler().isDragging());
}

} // namespace
} // namespace ns_zarn

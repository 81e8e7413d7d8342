// The main window's side docks: their title bars, and the left dock's scene and resource split.
#include "app/sceneresmanagewidget.h"
#include "dockkit/styleddockwidget.h"
#include "WidgetMouse.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSplitter>

#include <cstdlib>

namespace ns_zarn::test {
namespace {

// The side docks: no title bar while docked, the standard one while floating, and a
// double click on the dock's own margin floats it.
TEST(SideDocks, FloatOnADoubleClickAndSwapTheirTitleBars)
{
    QWidget window;
    auto* dock = new StyledDockWidget(&window);
    auto* content = new SceneResManageWidget(nullptr);
    dock->setWidget(content);
    window.resize(300, 500);
    window.show();
    ASSERT_NE(dock->titleBarWidget(), nullptr);
    EXPECT_EQ(dock->titleBarWidget()->metaObject(), &QWidget::staticMetaObject);

    SendMouse(dock, QEvent::MouseButtonDblClick, QPoint(0, 0), Qt::RightButton);
    EXPECT_FALSE(dock->isFloating());
    // The content's 2-pixel margin takes no click: the dock gets it.
    SendMouse(content, QEvent::MouseButtonDblClick, QPoint(0, 0), Qt::LeftButton);
    EXPECT_TRUE(dock->isFloating());
    EXPECT_EQ(dock->titleBarWidget(), nullptr);

    dock->setFloating(false);
    ASSERT_NE(dock->titleBarWidget(), nullptr);
    EXPECT_EQ(dock->titleBarWidget()->metaObject(), &QWidget::staticMetaObject);
}

TEST(SceneAndResourceSplit, TwoFifthsAboveAndThreeBelowAfterEachResize)
{
    SceneResManageWidget panel(nullptr);
    auto* splitter = panel.findChild<QSplitter*>("splitter");
    ASSERT_NE(splitter, nullptr);
    panel.resize(200, 500);
    panel.show();
    QApplication::processEvents();
    // The two fifths and three fifths of the height, fitted by the splitter to the
    // room inside the panel's margins.
    auto expectTwoToThree = [&] {
        const QList<int> sizes = splitter->sizes();
        ASSERT_EQ(sizes.size(), 2);
        EXPECT_LE(std::abs(3 * sizes[0] - 2 * sizes[1]), 3) << sizes[0] << " " << sizes[1];
        EXPECT_GE(sizes[0] + sizes[1] + splitter->handleWidth(), splitter->height() - 1);
    };
    expectTwoToThree();
    splitter->setSizes({400, 100});
    panel.resize(200, 700);
    QApplication::processEvents();
    expectTwoToThree();
    EXPECT_GT(splitter->sizes()[0], 250);
}

} // namespace
} // namespace ns_zarn::test

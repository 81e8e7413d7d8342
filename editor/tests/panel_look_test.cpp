// The panels' shared look: flat buttons that show their state in colour, white panels.
#include "EditorTestEnvironment.h"
#include "utilsmodule/panellook.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace ns_zarn {
namespace {

// Reference colours that the look is expected to paint. Each is compared exactly with grabbed
// pixels, so any change of shade in the look fails these tests.
const QColor WHITE(Qt::white);
const QColor LIGHT_BLUE("#d6e4fd");
const QColor PRESSED_FRAME("#161616");
const QColor HOVER_FRAME("#404040");

// A panel of one tool button and one push button, both without text or icon, so
// that a button's middle shows its panel's fill.
class PanelLookTest : public ::testing::Test {
protected:
    // Both buttons get a fixed 40 by 24 size, so every grab has the same geometry. They are also
    // made checkable, because the checked cases cannot set a checked state otherwise.
    PanelLookTest()
    {
        auto* layout = new QVBoxLayout(&m_Panel);
        for (QAbstractButton* button :
             {static_cast<QAbstractButton*>(&m_ToolButton), static_cast<QAbstractButton*>(&m_PushButton)}) {
            button->setFixedSize(40, 24);
            button->setCheckable(true);
            layout->addWidget(button);
        }
    }

    // The panel is declared first, so it is built before the buttons that take it as their parent.
    // Members are destroyed in reverse order, so each button is destroyed and leaves the panel's
    // children before the panel goes.
    QWidget m_Panel;
    QToolButton m_ToolButton{&m_Panel};
    QPushButton m_PushButton{&m_Panel};
};

// For each state and each kind of button, the middle pixel is read as the fill and the leftmost
// pixel at mid-height as the frame.
TEST_F(PanelLookTest, FlatButtonsShowTheirStateInColour)
{
    // Both kinds are flattened, so every case is checked on both buttons.
    PanelLook::flattenToolButtons(&m_Panel);
    PanelLook::flattenPushButtons(&m_Panel);
    // The last case expects the plain checked colours: the pointer's hover frame does not show
    // over a checked button.
    const struct {
        const char* state;
        std::function<void(QAbstractButton&)> put;
        QColor fill;
        QColor frame;
    } cases[] = {
        {"at rest", [](QAbstractButton&) {}, WHITE, WHITE},
        {"under the pointer", [](QAbstractButton& b) { b.setAttribute(Qt::WA_UnderMouse); }, WHITE, HOVER_FRAME},
        {"pressed", [](QAbstractButton& b) { b.setDown(true); }, LIGHT_BLUE, PRESSED_FRAME},
        {"checked", [](QAbstractButton& b) { b.setChecked(true); }, LIGHT_BLUE, LIGHT_BLUE},
        {"checked under the pointer",
         [](QAbstractButton& b) {
             b.setChecked(true);
             b.setAttribute(Qt::WA_UnderMouse);
         },
         LIGHT_BLUE, LIGHT_BLUE},
    };
    for (const auto& c : cases) {
        for (QAbstractButton* button :
             {static_cast<QAbstractButton*>(&m_ToolButton), static_cast<QAbstractButton*>(&m_PushButton)}) {
            // The setters in the cases only switch a state on, so all three states are cleared
            // first. Otherwise a button checked in one case would still be checked in the next.
            button->setChecked(false);
            button->setDown(false);
            button->setAttribute(Qt::WA_UnderMouse, false);
            c.put(*button);
            // grab() renders the widget into a pixmap without it being shown on screen.
            const QImage picture = button->grab().toImage();
            // The class name tells the tool button's failures apart from the push button's.
            const QString what = QString("%1 %2").arg(button->metaObject()->className(), c.state);
            EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), c.fill) << qPrintable(what);
            EXPECT_EQ(picture.pixelColor(0, picture.height() / 2), c.frame) << qPrintable(what);
        }
    }
}

TEST_F(PanelLookTest, OnlyTheKindAskedForIsFlattened)
{
    // Only the tool button should end up with a style of its own; the push button still shares the
    // panel's style.
    PanelLook::flattenToolButtons(&m_Panel);
    EXPECT_NE(m_ToolButton.style(), m_Panel.style());
    EXPECT_EQ(m_PushButton.style(), m_Panel.style());
}

TEST_F(PanelLookTest, AWhitePanelIsWhiteUnderWhatItHolds)
{
    PanelLook::paintWhite(&m_Panel);
    // The resize comes after paintWhite, and the pixel two in from the bottom-right corner is read
    // as the panel's own background.
    m_Panel.resize(120, 100);
    const QImage picture = m_Panel.grab().toImage();
    EXPECT_EQ(picture.pixelColor(picture.width() - 2, picture.height() - 2), WHITE) << "the panel's own background";
    // The palette set on the panel is expected to reach its children's Button and Base roles.
    EXPECT_EQ(m_ToolButton.palette().color(QPalette::Button), WHITE) << "what it holds inherits the colour";
    EXPECT_EQ(m_PushButton.palette().color(QPalette::Base), WHITE);
}

TEST(PanelLook, TreesShowTheSelectedRowInLightBlueUnderAWhiteHeader)
{
    QWidget root;
    // The tree is parented to the root, so it is deleted with the root at the end of the test.
    // styleTrees is given the root and has to find the tree beneath it.
    auto* tree = new QTreeWidget(&root);
    tree->setHeaderLabels({"Name"});
    auto* chosen = new QTreeWidgetItem(tree, {"Chosen"});
    auto* other = new QTreeWidgetItem(tree, {"Other"});
    chosen->setSelected(true);
    tree->resize(200, 120);
    PanelLook::styleTrees(&root);

    const QImage picture = tree->grab().toImage();
    const auto colourAt = [&](QTreeWidgetItem* item) {
        // visualItemRect is in viewport coordinates. The grab covers the whole tree, including its
        // frame and header, so the rectangle is moved by the viewport's offset.
        const QRect row = tree->visualItemRect(item).translated(tree->viewport()->pos());
        // The sample is taken four pixels in from the row's right edge, away from the item text
        // drawn at the left.
        return picture.pixelColor(row.right() - 4, row.center().y());
    };
    EXPECT_EQ(colourAt(chosen), LIGHT_BLUE);
    EXPECT_EQ(colourAt(other), WHITE);
    // The sample is taken halfway down the header, twenty pixels in from the tree's right edge.
    EXPECT_EQ(picture.pixelColor(tree->width() - 20, tree->header()->height() / 2), WHITE) << "the header";
}

} // namespace
} // namespace ns_zarn

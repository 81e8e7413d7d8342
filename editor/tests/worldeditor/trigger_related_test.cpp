// The trigger's related-object list: its candidates and preselection, its buttons, and the recorded choice.
#include "HarbourFixture.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "messagehandler/messagehandler.h"
#include "worldeditor/triggerrelatedobjectselectwidget.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTest>

namespace ns_zarn::test {
namespace {

// Fixture shared by the scene tests below: the harbour scene is loaded with the view shown, and
// the trigger-related widget and its list are looked up by object name, so renaming either in the
// widget breaks every test here.
class TriggerRelated : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        showView();
        loadHarbour();
        m_Widget = general().triggerRelatedObjectWidget();
        // ASSERT in SetUp stops the test before any body runs against a null widget or list.
        ASSERT_NE(m_Widget, nullptr);
        m_List = m_Widget->findChild<QListWidget*>("pObjDisplayListWidget");
        ASSERT_NE(m_List, nullptr);
    }

    // What the entity menu's submenu does when it is about to show.
    void showSubmenu()
    {
        // The trigger's entity is selected first so the submenu fills its list for that trigger.
        general().selectEntitiesInSceneEntityManager({entityOf(TRIGGER)});
        QMenu* submenu = nullptr;
        // The submenu is found by its visible action text, so a renamed or translated action
        // leaves it null.
        for (QAction* action : general().entityMenu()->actions())
            if (action->text() == "Select Trigger Related Object")
                submenu = action->menu();
        // An ASSERT in a helper returns only from the helper, so the calling test keeps running
        // after this fails.
        ASSERT_NE(submenu, nullptr);
        // An empty status-tip event sent straight to the submenu drives the list filling without
        // opening a popup on screen.
        QStatusTipEvent tip(QString{});
        QApplication::sendEvent(submenu, &tip);
    }
    // Buttons are found by object name, like the list in SetUp.
    void click(const char* button) { QTest::mouseClick(m_Widget->findChild<QPushButton*>(button), Qt::LeftButton); }
    // Item texts in row order, so joining them shows the order the list displays.
    QStringList names() const
    {
        QStringList out;
        for (int i = 0; i < m_List->count(); ++i)
            out << m_List->item(i)->text();
        return out;
    }

    TriggerRelatedObjectSelectWidget* m_Widget = nullptr;
    QListWidget* m_List = nullptr;
};

TEST_F(TriggerRelated, ListsMeshesAndCharactersInObjectOrderAndAppliesAChange)
{
    showSubmenu();
    EXPECT_EQ(names().join('|'), "Ground|Crate") << "lights, cameras, triggers and way points are no candidates";
    // With no relation set yet, nothing is preselected.
    EXPECT_TRUE(m_List->selectedItems().isEmpty());

    QSignalSpy hide(m_Widget, &TriggerRelatedObjectSelectWidget::hideMenu);
    // Row 1 is Crate, in the order checked just above.
    m_List->setCurrentRow(1);
    // Apply with a changed choice writes the relation, records one undo package and hides the
    // menu.
    click("pApplyBtn");
    EXPECT_EQ(hide.count(), 1);
    EXPECT_EQ(object(TRIGGER)[design::TRIGGER_RELATED_OBJECT].AsUint32(), CRATE);
    EXPECT_EQ(undoPackages(), 1u);

    showSubmenu();
    ASSERT_EQ(m_List->selectedItems().size(), 1);
    EXPECT_EQ(m_List->selectedItems().front()->text(), "Crate") << "the current relation is preselected";
    // Apply with the choice the trigger already has still hides the menu.
    click("pApplyBtn");
    EXPECT_EQ(undoPackages(), 1u) << "unchanged: nothing recorded";
    EXPECT_EQ(hide.count(), 2);

    // Clear empties the selection, so the following Apply writes NONE as a second package.
    click("pClearBtn");
    click("pApplyBtn");
    EXPECT_EQ(object(TRIGGER)[design::TRIGGER_RELATED_OBJECT].AsUint32(), design::NONE);
    EXPECT_EQ(undoPackages(), 2u);
    // One undo step takes back only the clear, bringing back Crate.
    history().Undo(m_Sphere, 1);
    EXPECT_EQ(object(TRIGGER)[design::TRIGGER_RELATED_OBJECT].AsUint32(), CRATE);
}

TEST(TriggerRelatedWidget, APressBesideTheItemsClearsTheChoiceAndCloseOnlyCloses)
{
    // A parentless widget fed directly, without the scene or its menu.
    TriggerRelatedObjectSelectWidget widget(nullptr);
    EXPECT_EQ(widget.objectName(), "TriggerRelatedObjectSelectWidget");
    // The pairs come out of id order. 9 comes back as the first argument of relatedObjectSelected,
    // and 7 is the current relation, so Crate starts selected.
    widget.setObjectSelectList({{7u, "Crate"}, {3u, "Ground"}}, 9u, 7u);
    auto* list = widget.findChild<QListWidget*>("pObjDisplayListWidget");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->item(0)->text(), "Ground") << "in object-id order";
    // Row 1 is Crate, its id kept under OBJECT_ID_ROLE rather than in the text.
    EXPECT_EQ(list->item(1)->data(TriggerRelatedObjectSelectWidget::OBJECT_ID_ROLE).toUInt(), 7u);
    ASSERT_EQ(list->selectedItems().size(), 1);
    // Two rows leave empty space at the foot of a viewport this tall. The point 3 pixels above its
    // bottom is asserted to hit no item.
    widget.resize(308, 357);
    widget.show();
    // Events are processed so the shown widget has its real geometry before the viewport is
    // measured.
    QCoreApplication::processEvents();
    const QPoint beside(5, list->viewport()->height() - 3);
    ASSERT_EQ(list->itemAt(beside), nullptr);
    // A press on empty space clears the selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, beside);
    EXPECT_TRUE(list->selectedItems().isEmpty());

    QSignalSpy chosen(&widget, &TriggerRelatedObjectSelectWidget::relatedObjectSelected);
    QSignalSpy hide(&widget, &TriggerRelatedObjectSelectWidget::hideMenu);
    // Close emits only hideMenu, never a choice.
    QTest::mouseClick(widget.findChild<QPushButton*>("pCloseBtn"), Qt::LeftButton);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(hide.count(), 1);
    // Apply after the clear compares NONE with the relation 7, so it reports the pair (9, NONE).
    QTest::mouseClick(widget.findChild<QPushButton*>("pApplyBtn"), Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1) << "the cleared choice differs from the related object";
    EXPECT_EQ(chosen.at(0).at(0).toUInt(), 9u);
    EXPECT_EQ(chosen.at(0).at(1).toUInt(), design::NONE);
}

} // namespace
} // namespace ns_zarn::test

// The rows of the character import dialog: the manager's order, indexes and current row, the clip rows' checks,
// their preview state and the rename exchange with the dialog.
#include "EditorTestEnvironment.h"
#include "ScriptedDialogs.h"
#include "roleimport/animationsettingswidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace ns_zarn {
namespace {

// Fixture holding a manager of clip rows and a ScriptedDialogs that records tool tips and scripted
// answers.
class ClipRows : public ::testing::Test {
protected:
    AnimationSettingsWidget* addRow(const QString& name, unsigned int low, unsigned int high, unsigned int max)
    {
        // Gets a row from the manager, which hands back a previously removed row before making a
        // new one, as the first test shows. Sets its maximum, then its range and name through the
        // manager by the row's index.
        auto* row = static_cast<AnimationSettingsWidget*>(m_Manager.getSettingsWidget());
        row->setMaxFrameValue(max);
        m_Manager.setAnimationSettings(row->index(), low, high, name);
        return row;
    }
    static QLineEdit* field(AnimationSettingsWidget* row, const char* name)
    {
        return row->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // The first push button in the row, which the tests use as its Preview/Stop button.
    static QPushButton* button(AnimationSettingsWidget* row) { return row->findChild<QPushButton*>(); }
    static void enter(AnimationSettingsWidget* row, const char* name, const QString& text)
    {
        field(row, name)->setText(text);
        // Return commits the typed text, so the row checks it as a user's entry.
        QTest::keyClick(field(row, name), Qt::Key_Return);
    }
    QList<int> indexes() const
    {
        QList<int> result;
        for (const AbstractRoleImportSettingsWidget* row : m_Manager.settingsWidgets())
            result << row->index();
        return result;
    }

    // Declared before the manager, so it is built first and destroyed last.
    test::ScriptedDialogs m_Dialogs;
    AnimationSettingsWidgetManager m_Manager;
};

TEST_F(ClipRows, RemovingARowRenumbersTheRestAndSelectsItsNeighbour)
{
    AnimationSettingsWidget* first = addRow("Idle", 0, 4, 4);
    AnimationSettingsWidget* middle = addRow("Wave", 0, 4, 4);
    AnimationSettingsWidget* last = addRow("Bow", 0, 2, 4);
    EXPECT_EQ(m_Manager.currentSettingsWidget(), last) << "a new row is the current row";
    EXPECT_TRUE(last->isSelected());
    EXPECT_FALSE(middle->isSelected()) << "only the current row is highlighted";

    // Removing the middle row renumbers the rest to 0 and 1. The current row moves to the first
    // row, and the renumbered last row loses its highlight. The removed row gets index -1.
    m_Manager.removeSettingsWidget(middle);
    EXPECT_EQ(indexes(), (QList<int>{0, 1}));
    EXPECT_EQ(last->index(), 1);
    EXPECT_FALSE(last->isSelected()) << "the renumbered row loses its highlight";
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(m_Manager.currentSettingsWidget(), first);
    EXPECT_EQ(middle->index(), -1);
    EXPECT_EQ(m_Manager.settingsWidgetAt(2), nullptr);
    EXPECT_EQ(m_Manager.animationName(2), QString());

    // The removed row comes back empty for the next clip.
    EXPECT_EQ(m_Manager.getSettingsWidget(), middle);
    EXPECT_EQ(middle->index(), 2);
    EXPECT_TRUE(middle->animationName().isEmpty());
    EXPECT_EQ(middle->maxFrameValue(), 0u);

    m_Manager.removeSettingsWidget(first);
    EXPECT_EQ(indexes(), (QList<int>{0, 1}));
    EXPECT_EQ(m_Manager.currentSettingsWidget(), last) << "the new first row becomes current";
    m_Manager.removeSettingsWidget(middle);
    m_Manager.removeSettingsWidget(last);
    EXPECT_EQ(m_Manager.settingsWidgetCount(), 0);
    // With every row removed, the manager still reports the last current row.
    EXPECT_EQ(m_Manager.currentSettingsWidget(), last) << "the last current row stays until the dialog clears it";
}

TEST_F(ClipRows, APressSelectsARowOnceAndTheFieldStillTakesIt)
{
    AnimationSettingsWidget* first = addRow("Idle", 0, 4, 4);
    addRow("Wave", 0, 4, 4);
    first->show();
    // The row's window is made active so that the click can give the field focus.
    QApplication::setActiveWindow(first);
    QSignalSpy changes(&m_Manager, &AbstractSettingsWidgetManager::settingsWidgetSelectChanged);
    QTest::mouseClick(field(first, "pFrameLowValueEdit"), Qt::LeftButton);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(m_Manager.currentSettingsWidget(), first);
    EXPECT_TRUE(field(first, "pFrameLowValueEdit")->hasFocus());
    QTest::mouseClick(field(first, "pAnimationNameEdit"), Qt::LeftButton);
    // The first click on a row that is not current announces one change and still focuses the
    // field; a click on the already current row announces nothing.
    EXPECT_EQ(changes.count(), 1) << "a selected row announces nothing";
}

TEST_F(ClipRows, FrameEntriesAreCheckedAgainstTheRangeAndTheMaximum)
{
    // Each case adds a row with range 2 to 6 and the given maximum. A low frame must be below the
    // maximum, and -3 is clamped to 0. A high frame may equal the maximum but must be above the
    // low frame, so 2 and 1 are refused.
    const struct {
        const char* field;
        QString typed;
        unsigned int max;
        int sent; // -1: refused
        QString shown;
    } cases[] = {
        {"pFrameLowValueEdit", "-3", 9, 0, "0"},    {"pFrameLowValueEdit", "8", 9, 8, "8"},
        {"pFrameLowValueEdit", "9", 9, -1, "9"},    {"pFrameLowValueEdit", "12", 9, -1, "12"},
        {"pFrameLowValueEdit", "1", 0, -1, "1"},    {"pFrameHighValueEdit", "9", 9, 9, "9"},
        {"pFrameHighValueEdit", "10", 9, -1, "10"}, {"pFrameHighValueEdit", "2", 9, -1, "2"},
        {"pFrameHighValueEdit", "1", 9, -1, "1"},
    };
    for (const auto& c : cases) {
        AnimationSettingsWidget* row = addRow("Wave", 2, 6, c.max);
        QSignalSpy low(&m_Manager, &AnimationSettingsWidgetManager::lowFrameValueChanged);
        QSignalSpy high(&m_Manager, &AnimationSettingsWidgetManager::highFrameValueChanged);
        m_Dialogs.m_ToolTips.clear();
        enter(row, c.field, c.typed);
        // Chooses the low or high spy from the field's name.
        QSignalSpy& sent = QString::fromLatin1(c.field).contains("Low") ? low : high;
        if (c.sent < 0) {
            EXPECT_EQ(sent.count(), 0) << c.field << " " << c.typed.toStdString();
            EXPECT_EQ(m_Dialogs.m_ToolTips.size(), 1) << c.typed.toStdString();
        } else {
            ASSERT_EQ(sent.count(), 1) << c.typed.toStdString();
            EXPECT_EQ(sent.at(0).at(0).toInt(), c.sent);
            EXPECT_TRUE(m_Dialogs.m_ToolTips.isEmpty());
        }
        // The field keeps the typed text even when refused, except the clamped -3, which shows
        // "0".
        EXPECT_EQ(field(row, c.field)->text(), c.shown);
        // Removed at the end of each case, so the next addRow gets this row back.
        m_Manager.removeSettingsWidget(row);
    }
}

TEST_F(ClipRows, APreviewNeedsARangeWithinTheMaximumAndEndsWhenAnotherRowIsChosen)
{
    // A preview needs low strictly below high and high within the maximum, so 5 to 5 is refused
    // and a maximum of 0 refuses 0 to 1.
    const struct {
        unsigned int low, high, max;
        const char* refusal; // null: plays
    } cases[] = {
        {5, 5, 9, "The animation low frame value can not larger than the high frame value."},
        {6, 5, 9, "The animation low frame value can not larger than the high frame value."},
        {0, 10, 9, "The animation high frame can not larger than the maximum frame value."},
        {0, 1, 0, "The animation high frame can not larger than the maximum frame value."},
        {0, 9, 9, nullptr},
    };
    for (const auto& c : cases) {
        AnimationSettingsWidget* row = addRow("Wave", c.low, c.high, c.max);
        QSignalSpy previews(&m_Manager, &AnimationSettingsWidgetManager::previewAnimation);
        QSignalSpy stops(&m_Manager, &AnimationSettingsWidgetManager::stopAnimation);
        m_Dialogs.m_ToolTips.clear();
        button(row)->click();
        if (c.refusal != nullptr) {
            EXPECT_EQ(previews.count(), 0);
            EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{QString::fromLatin1(c.refusal)});
            EXPECT_FALSE(button(row)->isChecked());
            EXPECT_EQ(stops.count(), 1) << "a refused preview ends with a stop";
        } else {
            ASSERT_EQ(previews.count(), 1);
            // The preview is announced with the clip's name and its range, and the button turns
            // into Stop.
            EXPECT_EQ(previews.at(0), (QList<QVariant>{"Wave", 0u, 9u}));
            EXPECT_EQ(button(row)->objectName(), "Stop");
            EXPECT_EQ(button(row)->text(), "Stop");
            // Adding a row makes it current, which stops the "Wave" preview and turns its button
            // back to Preview.
            addRow("Bow", 0, 2, 9); // becomes current: the preview left behind ends
            ASSERT_GE(stops.count(), 1);
            EXPECT_EQ(stops.at(0).at(0).toString(), "Wave");
            EXPECT_EQ(button(row)->objectName(), "Preview");
        }
        m_Manager.removeSettingsWidget(row);
    }
}

TEST_F(ClipRows, RenamesAreAnnouncedAndTheDialogsAnswerKeptOrUndone)
{
    addRow("Idle", 0, 4, 4);
    AnimationSettingsWidget* wave = addRow("Wave", 0, 4, 4);
    AnimationSettingsWidget* bow = addRow("Bow", 0, 2, 4);
    QStringList asked;
    bool accept = true;
    // Stands in for the dialog: each announced rename is answered at once through animationRenamed
    // with the current accept flag.
    QObject::connect(&m_Manager, &AnimationSettingsWidgetManager::currentAnimationNameChanged, &m_Manager,
                     [&](const QString& oldName, const QString& newName) {
                         asked << oldName + ">" + newName;
                         m_Manager.animationRenamed(accept, oldName);
                     });

    field(wave, "pAnimationNameEdit")->setText("  Big   wave ");
    field(bow, "pAnimationNameEdit")->setText("Bow");
    m_Manager.settingsWidgetAt(0)->findChild<QLineEdit*>("pAnimationNameEdit")->setText("Main");
    m_Manager.applyChanges();
    // Row 0 is the main clip and Bow is unchanged, so only Wave is announced. Its name has runs of
    // blanks collapsed and its ends trimmed, giving "Big wave".
    EXPECT_EQ(asked, QStringList{"Wave>Big wave"}) << "the main clip and unchanged names are skipped";
    EXPECT_EQ(wave->animationName(), "Big wave") << "the clip's name as stored is what the row shows";
    EXPECT_EQ(wave->storedAnimationName(), "Big wave");

    accept = false;
    asked.clear();
    // A name the dialog refuses is put back on the row and in its stored name, with the
    // duplicate-name tool tip.
    enter(bow, "pAnimationNameEdit", "Big wave");
    EXPECT_EQ(asked, QStringList{"Bow>Big wave"});
    EXPECT_EQ(bow->animationName(), "Bow") << "a refused name is undone";
    EXPECT_EQ(bow->storedAnimationName(), "Bow");
    EXPECT_EQ(m_Dialogs.m_ToolTips.last(), "The animation name is aready exist, please change another one!");

    asked.clear();
    enter(bow, "pAnimationNameEdit", "   ");
    // Blanks only raise the empty-name tool tip; " Bow " trims to the current name, so neither
    // asks the dialog.
    enter(bow, "pAnimationNameEdit", " Bow ");
    EXPECT_TRUE(asked.isEmpty()) << "blank and unchanged names ask nothing";
    EXPECT_EQ(m_Dialogs.m_ToolTips.last(), "The Character name can not empty, please input the name.");
}

} // namespace
} // namespace ns_zarn

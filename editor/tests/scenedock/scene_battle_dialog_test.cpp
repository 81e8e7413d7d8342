// The create-battle dialog on the Harbour sample: its scene list, its refusals, OK and Cancel; screenshots of the
// dialog and of the dock's two pages.
#include "BattleTreeFixture.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "scenedock/createbattlescenedialog.h"
#include "projectmanager/projectmanager.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

namespace ns_zarn {
namespace {

// Fixture for the dialog tests: it adds only a reader of the dialog's scene list, while the
// Harbour sample, the engine and the recorded dialog stubs in m_Dialogs come from
// BattleTreeFixture.
class BattleDialog : public test::BattleTreeFixture {
protected:
    // Turns every combo entry into "text=id", with the id read from SCENE_ID_ROLE, so that one
    // comparison checks both the order and the id each name carries. For example, index 2 gives
    // "Lighthouse=100017".
    static QStringList listed(const CreateBattleSceneDialog& dialog)
    {
        QStringList entries;
        const auto* scenes = dialog.findChild<QComboBox*>("pSceneComboBox");
        for (int i = 0; i < scenes->count(); ++i)
            entries << scenes->itemText(i) + "=" +
                           scenes->itemData(i, CreateBattleSceneDialog::SCENE_ID_ROLE).toString();
        return entries;
    }
};

TEST_F(BattleDialog, ListsEveryCommonSceneDepthFirstAndSkipsUnnamedRecords)
{
    // A record below Coast without a name is no scene to pick.
    engine().DisableDataRecording();
    IObject& stray = engine().CreateIObject(static_cast<ENUM_OBJECT_CLASS>(10002), false, ENUM_OBJECT_PARTY(1));
    // The stray record's 2001 property holds 100016, which is Coast's id in the expected list.
    // Because it has no name, it must not appear as a fourth entry.
    stray.AddProperty(static_cast<ENUM_OBJECT_PROPERTY>(2001), 100016u);
    engine().EnableDataRecording();
    CreateBattleSceneDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Create Battle Scene Dialog");
    // Harbour comes first, then Coast, then Lighthouse, which is the depth-first order the test's
    // name requires.
    EXPECT_EQ(listed(dialog), QStringList({"Harbour=100001", "Coast=100016", "Lighthouse=100017"}));
}

TEST_F(BattleDialog, NoProjectGivesAnEmptyList)
{
    QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings();
    // A root node id of 0 leaves the dialog with no project scenes to list.
    settings->setValue("Project/Manager/RootNodeID", 0);
    CreateBattleSceneDialog dialog;
    EXPECT_TRUE(listed(dialog).isEmpty());
    dialog.findChild<QLineEdit*>("pBattleSceneNameEdit")->setText("Beacon");
    QSignalSpy created(&dialog, &CreateBattleSceneDialog::createBattleSceneItem);
    // A name is typed, yet OK still emits nothing and shows the no-scene tooltip rather than the
    // empty-name one.
    dialog.findChild<QPushButton*>("pOKBtn")->click();
    EXPECT_EQ(created.count(), 0);
    EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList({"There is no Scene now, Please create scene first."}));
}

TEST_F(BattleDialog, OkRefusesBlankNamesAndSendsTheNameAsTypedCancelSendsNothing)
{
    struct Row {
        QString name;
        bool sent;
    };
    // Empty and whitespace-only names are refused. A name padded with spaces is sent untrimmed.
    for (const Row& row : {Row{"", false}, Row{"   ", false}, Row{"  Beacon ", true}}) {
        SCOPED_TRACE(row.name.toStdString());
        m_Dialogs.m_ToolTips.clear();
        CreateBattleSceneDialog dialog;
        // Index 2 is Lighthouse in the sample's list, so the signal's scene id must be
        // LIGHTHOUSE_SCENE.
        dialog.findChild<QComboBox*>("pSceneComboBox")->setCurrentIndex(2);
        dialog.findChild<QLineEdit*>("pBattleSceneNameEdit")->setText(row.name);
        QSignalSpy created(&dialog, &CreateBattleSceneDialog::createBattleSceneItem);
        dialog.findChild<QPushButton*>("pOKBtn")->click();
        ASSERT_EQ(created.count(), row.sent ? 1 : 0);
        if (row.sent) {
            // Argument 0 of the signal is the name and argument 1 is the scene id.
            EXPECT_EQ(created.at(0).at(0).toString(), row.name);
            EXPECT_EQ(created.at(0).at(1).toUInt(), LIGHTHOUSE_SCENE);
            EXPECT_TRUE(m_Dialogs.m_ToolTips.isEmpty());
        } else {
            EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList({"Name is Empty, Please input Battle Name."}));
        }
    }
    CreateBattleSceneDialog dialog;
    dialog.findChild<QLineEdit*>("pBattleSceneNameEdit")->setText("Beacon");
    QSignalSpy created(&dialog, &CreateBattleSceneDialog::createBattleSceneItem);
    dialog.findChild<QPushButton*>("pCancelBtn")->click();
    EXPECT_EQ(created.count(), 0);
    // After Cancel the scene list is found empty as well.
    EXPECT_TRUE(listed(dialog).isEmpty());
}

TEST_F(BattleDialog, ScreenshotsOfTheDialogAndTheDocksTwoPages)
{
    // Builds both trees so the dock's pages have content for the screenshots.
    buildTrees();
    CreateBattleSceneDialog dialog;
    dialog.findChild<QLineEdit*>("pBattleSceneNameEdit")->setText("Beacon fight");
    dialog.show();
    screenshot(dialog, "create-battle-dialog");

    screenshot(*m_Dock, "scene-dock-common");
    // Button 1 shows the battle page. Making Pier Ambush current puts a selected battle into the
    // shot.
    m_Dock->pageButtons()->button(1)->click();
    tree()->setCurrentItem(item(PIER_AMBUSH));
    const QImage battle = screenshot(*m_Dock, "scene-dock-battle");
    EXPECT_EQ(m_Dock->currentPage(), 1);
    // The checked button wears the pressed colour.
    const QRect button = m_Dock->pageButtons()->button(1)->geometry();
    // Samples the screenshot two pixels in from the battle button's top-left corner.
    EXPECT_EQ(battle.pixelColor(button.left() + 2, button.top() + 2), QColor("#d6e4fd"));
}

} // namespace
} // namespace ns_zarn

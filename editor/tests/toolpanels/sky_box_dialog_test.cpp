// The sky box settings dialog: name and picture checks, the faces it shows and returns, and what a reset forgets.
#include "PanelSettingsProject.h"

#include "ScriptedDialogs.h"
#include "toolpanels/outdoorlightskyboxwidget.h"
#include "toolpanels/skyboxsettingsdialog.h"
#include "resourcemanager/materialedittoolbutton.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace ns_zarn::test {
namespace {

// The face buttons in the order the page's lists keep: right, left, top, bottom, front, back.
const char* const FACE_BUTTONS[] = {"pRightImgSetBtn",  "pLeftImgSetBtn",  "pTopImgSetBtn",
                                    "pBottomImgSetBtn", "pFrontImgSetBtn", "pBackImgSetBtn"};
// The three texts are compared word for word with what the dialog reports, so they must match it
// exactly.
const QString NAME_EMPTY = "The skybox name is can not empty, please input the name.";
const QString PICTURE_MISSING = "The skybox image must not be empty.";
const QString NAME_TAKEN = "Redefined: This name is defined already, please change another.";

// The page is built after the base fixture's SetUp, and the dialog is given the page's raw
// pointer.
class SkyBoxDialog : public PanelSettingsProject {
protected:
    void SetUp() override
    {
        PanelSettingsProject::SetUp();
        // The page owns the dialog in the editor; here the page answers the name check.
        m_Page = std::make_unique<OutdoorLightSkyBoxWidget>();
        m_Dialog = std::make_unique<SkyBoxSettingsDialog>();
        m_Dialog->setSkyBoxWidget(m_Page.get());
    }
    void TearDown() override
    {
        // The dialog goes first because it was handed a pointer to the page.
        m_Dialog.reset();
        m_Page.reset();
        PanelSettingsProject::TearDown();
    }

    // i follows FACE_BUTTONS: 0 right, 1 left, 2 top, 3 bottom, 4 front, 5 back.
    MaterialEditToolButton* face(int i) const { return m_Dialog->findChild<MaterialEditToolButton*>(FACE_BUTTONS[i]); }
    QLineEdit* nameEdit() const { return m_Dialog->findChild<QLineEdit*>("pSkyBoxNameEdit"); }
    // Fills the first count buttons in that order with folder/face<i>.png, so a count of 5 leaves
    // the back face empty.
    void chooseFaces(int count, const QString& folder = "texture/sky")
    {
        for (int i = 0; i < count; ++i)
            face(i)->setMaterialImagePath(QString("%1/face%2.png").arg(folder).arg(i));
    }
    void pressOk() { QTest::mouseClick(m_Dialog->findChild<QPushButton*>("pOKBtn"), Qt::LeftButton); }
    // Makes the page's outer (or inner) list the one new names are checked against.
    void targetList(bool outer)
    {
        // Clicking the add button opens the page's own dialog, which the script rejects at once;
        // only the page's choice of list remains.
        m_Dialogs.answerDialog([](QDialog&) { return int(QDialog::Rejected); });
        QTest::mouseClick(m_Page->findChild<QPushButton*>(outer ? "pAddOuterSkeyBoxBtn" : "pAddInnerSkyBoxBtn"),
                          Qt::LeftButton);
    }

    ScriptedDialogs m_Dialogs;
    std::unique_ptr<OutdoorLightSkyBoxWidget> m_Page;
    std::unique_ptr<SkyBoxSettingsDialog> m_Dialog;
};

TEST_F(SkyBoxDialog, ANewSkyBoxNeedsAFreeNameAndSixPictures)
{
    struct Case {
        bool outerTarget;
        QString typed;
        int faces;
        bool accepted;
        QString said;
    };
    // "   " is empty once trimmed. "Sky_day" and "NONE" are taken in the outer list, but "sky_day"
    // passes, so the check is case-sensitive. The inner list accepts "Sky_day" but not "NONE".
    const Case cases[] = {
        {true, "   ", 6, false, NAME_EMPTY},   {true, "Sky_day", 6, false, NAME_TAKEN},
        {true, "NONE", 6, false, NAME_TAKEN},  {true, "sky_day", 5, false, PICTURE_MISSING},
        {true, "sky_day", 6, true, ""},        {false, "Sky_day", 6, true, ""},
        {false, "NONE", 6, false, NAME_TAKEN},
    };
    for (const Case& c : cases) {
        targetList(c.outerTarget);
        // Clears what earlier rounds said and sets the result to Rejected, so a previous
        // acceptance cannot pass as this round's.
        m_Dialogs.m_ToolTips.clear();
        m_Dialogs.m_Messages.clear();
        m_Dialog->setResult(QDialog::Rejected);
        // Each round starts a fresh CREATE with no name, no faces and no folder.
        m_Dialog->setModeAndModeValue(SkyBoxSettingsDialog::CREATE, "", {}, "");
        nameEdit()->setText(c.typed);
        chooseFaces(c.faces);
        pressOk();
        EXPECT_EQ(m_Dialog->result() == QDialog::Accepted, c.accepted) << c.typed.toStdString();
        // A message may come as a tooltip or as a message box; joining both checks that it came
        // exactly once, either way.
        const QStringList said = m_Dialogs.m_ToolTips + m_Dialogs.m_Messages;
        EXPECT_EQ(said, c.said.isEmpty() ? QStringList() : QStringList{c.said}) << c.typed.toStdString();
    }
}

TEST_F(SkyBoxDialog, TheNameIsReturnedTrimmedWithTheFacesAndTheTopPicturesFolder)
{
    m_Dialog->setModeAndModeValue(SkyBoxSettingsDialog::CREATE, "", {}, "");
    nameEdit()->setText("  Aurora  ");
    chooseFaces(6, "texture/sky");
    // Only the top face moves to another folder, and the returned folder is that one, texture/top.
    face(2)->setMaterialImagePath("texture/top/up.png");
    pressOk();
    ASSERT_EQ(m_Dialog->result(), QDialog::Accepted);
    QString name, top, bottom, left, right, front, back, folder;
    // The arguments run top, bottom, left, right, front, back, unlike the buttons. So top is
    // button 2's up.png, bottom is face3, left is face1 and right is face0, each as a file name
    // only.
    m_Dialog->getSkyBoxSettings(name, top, bottom, left, right, front, back, folder);
    EXPECT_EQ(QStringList({name, top, bottom, left, right, front, back, folder}),
              QStringList({"Aurora", "up.png", "face3.png", "face1.png", "face0.png", "face4.png", "face5.png",
                           "texture/top"}));
}

TEST_F(SkyBoxDialog, EditingShowsTheFacesInTheFolderAndKeepsTheName)
{
    const QStringList faces = {"rt.png", "lf.png", "up.png", "dn.png", "ft.png", "bk.png"};
    m_Dialog->setModeAndModeValue(SkyBoxSettingsDialog::EDIT, "Dawn", faces, "texture/png");
    // In EDIT mode the name cannot be typed over, and each face button holds the folder, a slash
    // and the file name.
    EXPECT_TRUE(nameEdit()->isReadOnly());
    EXPECT_EQ(nameEdit()->text(), "Dawn");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(face(i)->materialImagePath(), "texture/png/" + faces[i]) << FACE_BUTTONS[i];
    // Edit mode checks no name: a taken one is fine.
    targetList(true);
    // "Sky_day" is taken in the outer list just targeted, yet OK goes through without a message.
    m_Dialog->setModeAndModeValue(SkyBoxSettingsDialog::EDIT, "Sky_day", faces, "texture/png");
    pressOk();
    EXPECT_EQ(m_Dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_Dialogs.m_Messages, QStringList());
}

TEST_F(SkyBoxDialog, ACreateAfterAnEditNeedsSixNewPictures)
{
    const QStringList faces = {"rt.png", "lf.png", "up.png", "dn.png", "ft.png", "bk.png"};
    m_Dialog->setModeAndModeValue(SkyBoxSettingsDialog::EDIT, "Dawn", faces, "texture/png");
    // Switching to CREATE empties all six face paths the edit left.
    m_Dialog->setModeAndModeValue(SkyBoxSettingsDialog::CREATE, "", {}, "");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(face(i)->materialImagePath(), "") << FACE_BUTTONS[i];
    nameEdit()->setText("Fresh");
    m_Dialog->setResult(QDialog::Rejected);
    pressOk();
    EXPECT_EQ(m_Dialog->result(), QDialog::Rejected);
    // With a name but no pictures, only the picture message appears, as a tooltip.
    EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{PICTURE_MISSING});
}

TEST_F(SkyBoxDialog, CancelForgetsTheNameAndThePictures)
{
    m_Dialog->setModeAndModeValue(SkyBoxSettingsDialog::CREATE, "", {}, "");
    nameEdit()->setText("Half done");
    chooseFaces(3);
    // Cancel rejects and also clears the name and the three chosen faces.
    QTest::mouseClick(m_Dialog->findChild<QPushButton*>("pCancelBtn"), Qt::LeftButton);
    EXPECT_EQ(m_Dialog->result(), QDialog::Rejected);
    EXPECT_EQ(nameEdit()->text(), "");
    EXPECT_EQ(face(0)->materialImagePath(), "");
}

TEST_F(SkyBoxDialog, ScreenshotOfAnEdit)
{
    const QStringList faces = {"outdoorterrain_4.png", "outdoorterrain_3.png", "water_001.png",
                               "outdoorterrain_0.png", "outdoorterrain_2.png", "outdoorterrain_9.png"};
    // The faces are looked up in the "Model" folder, and the top face's picture must load for its
    // icon.
    m_Dialog->setModeAndModeValue(SkyBoxSettingsDialog::EDIT, "Dawn", faces, "Model");
    const QImage picture = screenshot(*m_Dialog, "skybox-settings-dialog-edit");
    // The top face's picture shows on its button.
    EXPECT_FALSE(face(2)->icon().isNull());
    EXPECT_FALSE(picture.isNull());
}

} // namespace
} // namespace ns_zarn::test

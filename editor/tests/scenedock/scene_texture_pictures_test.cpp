// The terrain textures of the new outdoor scene dialog: each icon is read at the list's
// icon size, however large the texture, and a texture of more pixels than a picture may
// have is refused with a message when OK would make the scene of it.
#include "LargePictures.h"
#include "ProgramFolderStage.h"
#include "ScriptedDialogs.h"
#include "WatchedPipe.h"

#include "messagehandler/messagehandler.h"
#include "scenedock/newsceneeditordialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace ns_zarn::test {
namespace {

// The longest a large texture's icon may take to be read here.
constexpr int ICON_BOUND_MS = 30000;

class SceneTexturePictures : public ::testing::Test {
protected:
    void TearDown() override { MessageHandler::destroyInstance(); }

    QString texture(const char* file) const { return m_Program.path() + "/Model/" + file; }
    static QComboBox& textures(QDialog& dialog) { return *dialog.findChild<QComboBox*>("textureCombo"); }
    // The dialog as the scene dock opens it for a new outdoor scene.
    static void openForNewOutdoorScene(IndoorSceneEditorDialog& dialog)
    {
        dialog.setNameParamHide(false);
        dialog.setIsEditOldSceneItem(false);
        dialog.setOutdoorParamVisible(true);
    }
    // Names the scene, chooses the list's item as its texture and presses OK.
    static void makeSceneWith(IndoorSceneEditorDialog& dialog, int texture)
    {
        dialog.findChild<QLineEdit*>("nameLineEdit")->setText("Dunes");
        textures(dialog).setCurrentIndex(texture);
        dialog.findChild<QPushButton*>("OKBtn")->click();
    }

    ProgramFolderStage m_Program;
    ScriptedDialogs m_Dialogs;
};

TEST_F(SceneTexturePictures, AnEightThousandPixelTextureGivesAnIconOfTheListsSize)
{
    ASSERT_TRUE(WriteLargeGreyPng(texture("outdoorterrain_0.png"), 8192, 8192));
    IndoorSceneEditorDialog dialog(OUTDOOR_SCENE_MODE);
    QComboBox& list = textures(dialog);
    const int large = list.findData("outdoorterrain_0.png");
    ASSERT_GE(large, 0);
    // The shipped textures show at once; the large one once it is read, while the dialog goes on.
    EXPECT_FALSE(list.itemIcon(list.findData("outdoorterrain_10.png")).isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list.itemIcon(large).isNull(); }, ICON_BOUND_MS));
    const QSize shown = list.iconSize() * list.devicePixelRatioF();
    for (int item = 0; item < list.count(); ++item) {
        const QSize held = LargestIconSize(list.itemIcon(item));
        EXPECT_FALSE(held.isEmpty()) << item;
        EXPECT_TRUE(held.width() <= shown.width() && held.height() <= shown.height())
            << item << ": the icon holds " << held.width() << " x " << held.height();
    }
}

TEST_F(SceneTexturePictures, ATextureOfTooManyPixelsShowsNoIconAndOkRefusesItWithAMessage)
{
    ASSERT_TRUE(WritePngClaimingSize(texture("outdoorterrain_4.png"), 60000, 60000));
    IndoorSceneEditorDialog dialog(OUTDOOR_SCENE_MODE);
    openForNewOutdoorScene(dialog);
    QComboBox& list = textures(dialog);
    const int huge = list.findData("outdoorterrain_4.png");
    EXPECT_TRUE(list.itemIcon(huge).isNull());

    QSignalSpy made(&dialog, &IndoorSceneEditorDialog::createNewOutdoorSceneParam);
    dialog.show();
    makeSceneWith(dialog, huge);
    EXPECT_TRUE(made.isEmpty());
    EXPECT_TRUE(dialog.isVisible()) << "the designer may choose another texture";
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_EQ(m_Dialogs.m_Messages.first().toStdString(),
              QString("Warning: The terrain texture %1 cannot be taken: the picture is 60000 x 60000 pixels, more "
                      "than the editor takes (16384 x 16384)")
                  .arg(QDir::toNativeSeparators(texture("outdoorterrain_4.png")))
                  .toStdString());

    makeSceneWith(dialog, list.findData("outdoorterrain_6.png"));
    EXPECT_EQ(made.size(), 1);
}

TEST_F(SceneTexturePictures, ATextureThatIsAPipeIsNeverOpenedShowsNoIconAndOkNamesWhatItIs)
{
    const QString pipeFile = texture("outdoorterrain_2.png");
    ASSERT_TRUE(QFile::remove(pipeFile));
    const WatchedPipe pipe(pipeFile.toStdString());
    ASSERT_TRUE(pipe.made());
    IndoorSceneEditorDialog dialog(OUTDOOR_SCENE_MODE);
    openForNewOutdoorScene(dialog);
    QComboBox& list = textures(dialog);
    const int piped = list.findData("outdoorterrain_2.png");
    EXPECT_TRUE(list.itemIcon(piped).isNull());
    EXPECT_FALSE(list.itemIcon(list.findData("outdoorterrain_3.png")).isNull());

    QSignalSpy made(&dialog, &IndoorSceneEditorDialog::createNewOutdoorSceneParam);
    makeSceneWith(dialog, piped);
    EXPECT_TRUE(made.isEmpty());
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_EQ(m_Dialogs.m_Messages.first().toStdString(),
              QString("Warning: The terrain texture %1 cannot be taken: it is a pipe, not a regular file")
                  .arg(QDir::toNativeSeparators(pipeFile))
                  .toStdString());
    EXPECT_FALSE(pipe.wasOpened());
}

} // namespace
} // namespace ns_zarn::test

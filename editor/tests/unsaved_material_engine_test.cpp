// A material whose save failed, wherever the designer saved it from, is unsaved work:
// the project's save names it, and Quit and Close Project ask before it is dropped, as
// they do for documents and terrains.
#include "DesignRecordIds.h"
#include "IObject.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "ShippedProjectFixture.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "resourcepanel/resourcematerialwidget.h"
#include "scenedock/sceneparametereditordialog.h"
#include "worldeditortype.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace ns_zarn {
namespace {

// The Harbour crate's material and the photo group its model is shown by, and the
// quay stone's material.
constexpr unsigned int CRATE_MATERIAL = 1026;
constexpr unsigned int QUAY_MATERIAL = 1027;
// Two indoor scenes of the sample.
constexpr unsigned int HARBOUR_SCENE = 100001;
constexpr unsigned int LIGHTHOUSE_SCENE = 100017;
constexpr unsigned int CRATE_PHOTO_GROUP = 1200;
constexpr unsigned int MODEL_NODE = 12;
constexpr int SHADOW_ROW = 6;

class UnsavedMaterial : public test::ShippedProjectFixture {
protected:
    void SetUp() override
    {
        ShippedProjectFixture::SetUp();
        m_Folder = OpenHarbourCopy();
        ASSERT_FALSE(m_Folder.isEmpty());
        Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
        processEvents();
        m_Dialogs.m_Messages.clear();
    }

    void TearDown() override
    {
        delete qApp->findChild<QTimer*>("lumoraQuitTimer"); // this test program goes on
        ShippedProjectFixture::TearDown();
    }

    // The crate's material in the panel's table, as the designer opens it: the model
    // chosen in a tree, then its properties.
    QTableWidget& ShowCrateMaterial()
    {
        auto* panel = m_Window->findChild<ResourceMaterialWidget*>();
        Q_EMIT MessageHandler::getInstance()->resourceItemSelectChanged(CRATE_PHOTO_GROUP, MODEL_NODE, 1);
        panel->findChild<QPushButton*>("pPropertyBtn")->click();
        return *panel->findChild<QTableWidget*>("pMaterialInfoTabWidget");
    }
    void SaveMaterial()
    {
        m_Window->findChild<ResourceMaterialWidget*>()->findChild<QPushButton*>("pSaveBtn")->click();
    }

    static bool Quitting() { return qApp->findChild<QTimer*>("lumoraQuitTimer") != nullptr; }
    static QString CrateMaterialFile()
    {
        return QDir::toNativeSeparators(
            QString::fromStdString(ResourceManager::GetSingleton().GetResource(CRATE_MATERIAL)->GetFileAbsolutePath()));
    }

    QString m_Folder;
};

// Named by Ctrl+S and asked about by Quit and Close Project until a save writes it; once
// the designer chose to drop it with the project, the next project hears nothing of it.
TEST_F(UnsavedMaterial, AMaterialWhoseSaveFailedIsNamedBySavingAndLeavingAsks)
{
    QTableWidget& table = ShowCrateMaterial();
    const QString file = QDir::toNativeSeparators(
        QString::fromStdString(ResourceManager::GetSingleton().GetResource(CRATE_MATERIAL)->GetFileAbsolutePath()));
    const std::string before = test::ReadWholeFile(file.toStdString());
    // A folder in the file's place takes no file, whoever runs the test.
    const auto spoilAndSave = [&](Qt::CheckState shadow) {
        ASSERT_TRUE(QFile::rename(file, file + ".aside"));
        ASSERT_TRUE(QDir().mkpath(file));
        table.item(SHADOW_ROW, 1)->setCheckState(shadow);
        SaveMaterial();
    };
    const auto mend = [&] {
        ASSERT_TRUE(QDir().rmdir(file));
        ASSERT_TRUE(QFile::rename(file + ".aside", file));
    };
    const bool shadow = table.item(SHADOW_ROW, 1)->checkState() == Qt::Checked;
    spoilAndSave(shadow ? Qt::Unchecked : Qt::Checked);
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1) << "the panel's own message";

    action("actionSave")->trigger();
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 2) << m_Dialogs.m_Messages.join('\n').toStdString();
    EXPECT_TRUE(m_Dialogs.m_Messages.last().contains(file + ": ")) << m_Dialogs.m_Messages.last().toStdString();

    m_Window->show();
    action("actionQuit")->trigger();
    ASSERT_EQ(m_Dialogs.m_Questions.size(), 1);
    EXPECT_TRUE(m_Dialogs.m_Questions.first().contains(file + ": ")) << m_Dialogs.m_Questions.first().toStdString();
    EXPECT_TRUE(m_Window->isVisible());
    EXPECT_FALSE(Quitting());

    const QString other = QString::fromStdString(m_Projects / "Other");
    ASSERT_TRUE(test::CopyFolder(HARBOUR_SAMPLE_FOLDER, other));
    m_Dialogs.answerFileDialog(other + "/Harbour.qelproj");
    action("actionOpen")->trigger();
    ASSERT_EQ(m_Dialogs.m_Questions.size(), 2);
    EXPECT_TRUE(m_Dialogs.m_Questions.last().contains(file + ": ")) << m_Dialogs.m_Questions.last().toStdString();
    EXPECT_EQ(ProjectManager::getInstance(nullptr)->gameProjectRootPath(), m_Folder);

    // Once the file can be written, Ctrl+S writes the edit.
    mend();
    action("actionSave")->trigger();
    EXPECT_EQ(m_Dialogs.m_Messages.size(), 2) << m_Dialogs.m_Messages.join('\n').toStdString();
    const std::string written = test::ReadWholeFile(file.toStdString());
    EXPECT_NE(written, before);
    EXPECT_NE(written.find(shadow ? "\"shadow\" : false" : "\"shadow\" : true"), std::string::npos) << written;

    // Failed again and dropped with the project as the designer chose.
    spoilAndSave(shadow ? Qt::Checked : Qt::Unchecked);
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 3);
    m_Dialogs.answerQuestion(QMessageBox::Yes);
    m_Dialogs.answerFileDialog(other + "/Harbour.qelproj");
    action("actionOpen")->trigger();
    ASSERT_EQ(m_Dialogs.m_Questions.size(), 3);
    EXPECT_EQ(ProjectManager::getInstance(nullptr)->gameProjectRootPath(), other);
    action("actionSave")->trigger();
    EXPECT_EQ(m_Dialogs.m_Messages.size(), 3) << m_Dialogs.m_Messages.join('\n').toStdString();
    action("actionQuit")->trigger();
    EXPECT_EQ(m_Dialogs.m_Questions.size(), 3);
    EXPECT_TRUE(Quitting());
    mend();
}

// The scene dialogs save materials too: the shadow and light numbers of the scene
// parameter dialog, and an indoor scene's walls and floor retextured in the view. A
// save of theirs that failed is said at once, named by Ctrl+S and asked about by Quit
// until a save writes it.
TEST_F(UnsavedMaterial, AMaterialTheSceneDialogsCouldNotSaveIsUnsavedWorkToo)
{
    // The Harbour scene (indoor, its room not drawn yet) takes the crate's material for
    // its walls and the quay stone's for its floor, and is shown again with them.
    VeltaneObjectEngine& engine = VeltaneObjectEngine::GetSingleton();
    engine.DisableDataRecording();
    IObject* harbour = engine.GetIObjectPtr(HARBOUR_SCENE);
    ASSERT_NE(harbour, nullptr);
    harbour->SetProperty(design::INDOOR_WALL_MATERIAL, CRATE_MATERIAL);
    harbour->SetProperty(design::INDOOR_FLOOR_MATERIAL, QUAY_MATERIAL);
    engine.EnableDataRecording();
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->signalSceneManagerCurrentItemSceneID(LIGHTHOUSE_SCENE);
    Q_EMIT bus->signalSceneManagerCurrentItemSceneID(HARBOUR_SCENE);
    processEvents();

    const struct {
        const char* where;
        std::function<void()> save;
    } saves[] = {
        {"the scene parameter dialog",
         [] {
             SceneParameterEditorDialog dialog(INDOOR_SCENE_MODE, HARBOUR_SCENE);
             dialog.setSceneParameterData();
             auto* shadow = dialog.findChild<QCheckBox*>("pWallShadowCheckBox");
             shadow->setChecked(!shadow->isChecked());
             dialog.findChild<QPushButton*>("pSaveBtn")->click();
         }},
        {"the indoor scene's wall texture",
         [] { Q_EMIT MessageHandler::getInstance()->wallTextureChanged(QStringLiteral("floor_small1.png")); }},
    };
    const QString file = CrateMaterialFile();
    m_Window->show();
    for (const auto& s : saves) {
        SCOPED_TRACE(s.where);
        const std::string before = test::ReadWholeFile(file.toStdString());
        // A folder in the file's place takes no file, whoever runs the test.
        ASSERT_TRUE(QFile::rename(file, file + ".aside"));
        ASSERT_TRUE(QDir().mkpath(file));
        const int messages = m_Dialogs.m_Messages.size();
        const int questions = m_Dialogs.m_Questions.size();
        s.save();
        ASSERT_EQ(m_Dialogs.m_Messages.size(), messages + 1) << "said at once";
        EXPECT_TRUE(m_Dialogs.m_Messages.last().contains(file)) << m_Dialogs.m_Messages.last().toStdString();

        action("actionSave")->trigger();
        ASSERT_EQ(m_Dialogs.m_Messages.size(), messages + 2);
        EXPECT_TRUE(m_Dialogs.m_Messages.last().contains(file + ": ")) << m_Dialogs.m_Messages.last().toStdString();
        action("actionQuit")->trigger();
        ASSERT_EQ(m_Dialogs.m_Questions.size(), questions + 1);
        EXPECT_TRUE(m_Dialogs.m_Questions.last().contains(file + ": ")) << m_Dialogs.m_Questions.last().toStdString();
        EXPECT_FALSE(Quitting());

        ASSERT_TRUE(QDir().rmdir(file));
        ASSERT_TRUE(QFile::rename(file + ".aside", file));
        action("actionSave")->trigger();
        EXPECT_EQ(m_Dialogs.m_Messages.size(), messages + 2) << m_Dialogs.m_Messages.join('\n').toStdString();
        EXPECT_NE(test::ReadWholeFile(file.toStdString()), before) << "written by the project's save";
    }
}

} // namespace
} // namespace ns_zarn

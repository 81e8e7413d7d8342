// The texture button and the normal-map row on the Harbour sample's texture library:
// the right-click menu, choosing and cancelling, icons refreshed after an overwrite.
#include "HarbourProject.h"
#include "TestFolder.h"
#include "TextureLibraryAnswers.h"

#include "Material.h"
#include "MaterialManager.h"
#include "ResourceManager.h"
#include "resourcepanel/resourcematerialwidget.h"
#include "resourcepanel/selectvaluewidget.h"
#include "resourcepanel/valueselectlabel.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/materialedittoolbutton.h"
#include "resourcemanager/materialmanagerdialog.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace ns_zarn::test {
namespace {

class TextureButton : public HarbourProject {
protected:
    void SetUp() override
    {
        HarbourProject::SetUp();
        // QDir::setCurrent changes the working folder for the whole process, so the folder in use
        // before is kept here for TearDown to put back.
        m_WorkingBefore = QDir::currentPath();
        QDir::setCurrent(programFolder()); // library paths are relative to it
        // Harbour predates the library: it gets one as a new project would.
        Q_EMIT MessageHandler::getInstance()->createNewProjectComplete();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: the working folder goes back before the base fixture
        // tears the project down, so later tests do not resolve relative paths against this test's
        // program folder.
        QDir::setCurrent(m_WorkingBefore);
        HarbourProject::TearDown();
    }

    // Imports a picture of one colour into the library's section of that type.
    void importTexture(MaterialManagerDialog::MaterialType type, const QString& name, const QColor& colour)
    {
        // The picture is written into the test's own source folder; importing it is what copies it
        // into the library's store under the program folder.
        const QString path = QString::fromStdString(m_Source / name.toStdString());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path));
        MaterialManagerDialog* library = MaterialManagerDialog::getInstance();
        // The add button imports into whichever type section the library shows now, so the type is
        // switched before the click.
        library->changeMaterialType(type);
        // The answer is queued before the click because the add button opens a file dialog, and
        // the dialog seam hands back this list in its place.
        m_Dialogs.answerFileDialogs({path});
        library->findChild<QPushButton*>("pAddMaterialBtn")->click();
    }

    // Source folder that the pictures are written to before import, joined to file names with the
    // / operator.
    TestFolder m_Source;
    // Working folder found at SetUp, put back by TearDown.
    QString m_WorkingBefore;
};

TEST_F(TextureButton, TheRightButtonsMenuChoosesATextureOfTheButtonsType)
{
    importTexture(MaterialManagerDialog::OutdoorTerrian, "grass.png", Qt::darkGreen);
    MaterialEditToolButton button;
    button.resize(32, 32);
    button.setMaterialType(MaterialEditToolButton::OutdoorTerrian);

    // A left click must not open the context menu: the menu list stays empty.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(m_Dialogs.m_MenusShown.isEmpty()) << "a left click stays a click";

    // Both answers are queued before the press. The right press shows the menu, the seam picks
    // "Change Material Texture", and that runs the library dialog, which ChooseTexture answers by
    // picking grass.png.
    m_Dialogs.answerMenu({"Change Material Texture"});
    m_Dialogs.answerDialog(ChooseTexture("grass.png"));
    QTest::mousePress(&button, Qt::RightButton);
    ASSERT_EQ(m_Dialogs.m_MenusShown.size(), 1);
    EXPECT_EQ(m_Dialogs.m_MenusShown[0], QStringList{"Change Material Texture"});
    // Opening the library from the button switches the library to the button's own type first.
    EXPECT_EQ(MaterialManagerDialog::getInstance()->materialType(), MaterialManagerDialog::OutdoorTerrian);
    // The chosen path is relative to the program folder, for example "texture/png/<stored name>".
    // Folder and name are its two parts around the last slash.
    EXPECT_TRUE(button.materialImagePath().startsWith("texture/png/")) << button.materialImagePath().toStdString();
    EXPECT_EQ(button.materialImageFolder(), "texture/png");
    EXPECT_EQ("texture/png/" + button.materialImageName(), button.materialImagePath());
    EXPECT_FALSE(button.icon().isNull());

    const QString chosen = button.materialImagePath();
    m_Dialogs.answerMenu({"Change Material Texture"});
    // A rejected dialog: the button must keep the path it already had.
    m_Dialogs.answerDialog([](QDialog&) { return int(QDialog::Rejected); });
    QTest::mousePress(&button, Qt::RightButton);
    EXPECT_EQ(button.materialImagePath(), chosen) << "a rejected library changes nothing";
}

TEST_F(TextureButton, PathPartsSplitAtTheLastSlash)
{
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
    };
    MaterialEditToolButton button;
    // Three cases: a normal path splits at its last slash; an empty path gives empty parts; a path
    // with no slash gives the whole path as both name and folder.
    for (const Case& c : {Case{"texture/png/123.png", "123.png", "texture/png"}, Case{"", "", ""},
                          Case{"123.png", "123.png", "123.png"}}) {
        button.setMaterialImagePath(c.path);
        EXPECT_EQ(button.materialImageName(), c.name) << c.path;
        EXPECT_EQ(button.materialImageFolder(), c.folder) << c.path;
    }
    // setMaterialImagePath only stores the path; no icon is loaded from it.
    EXPECT_TRUE(button.icon().isNull()) << "setting a path leaves the icon alone";
}

TEST_F(TextureButton, AnOverwriteRefreshesTheButtonsOfItsTypeThatShowIt)
{
    MaterialEditToolButton terrain;
    MaterialEditToolButton water;
    terrain.setMaterialType(MaterialEditToolButton::OutdoorTerrian);
    water.setMaterialType(MaterialEditToolButton::Water);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // Relative paths resolve against the program folder that SetUp made current, so this file is
    // where both buttons' paths point.
    ASSERT_TRUE(QDir().mkpath("texture/png"));
    ASSERT_TRUE(image.save("texture/png/123.png"));
    terrain.setMaterialImagePath("texture/png/123.png");
    water.setMaterialImagePath("texture/png/123.png");
    // The signal carries a type and a list of stored file names. Only buttons of that type whose
    // file name is in the list reload their icon, so the terrain button gets one and the water
    // button, same file but another type, gets none.
    Q_EMIT MaterialManagerDialog::getInstance()->refreshSameNameTextureUi(MaterialEditToolButton::OutdoorTerrian,
                                                                          {"122.png", "123.png"});
    EXPECT_FALSE(terrain.icon().isNull());
    EXPECT_TRUE(water.icon().isNull()) << "the same name of another type is another texture";
}

TEST_F(TextureButton, TheNormalMapRowTakesItsImageFromTheLibrary)
{
    importTexture(MaterialManagerDialog::NormalMapping, "bumps.png", QColor(128, 128, 255));
    ResourceMaterialWidget panel;
    panel.show();
    // The crate model group's material is looked up by id; the test stops here if it has none.
    Material* material = MaterialManager::GetSingleton().GetMaterial(
        ResourceManager::GetSingleton().GetMaterialFromModelGroup(CRATE_MODEL_GROUP));
    ASSERT_NE(material, nullptr);
    material->SetLightNumber(1);
    // The ID-changed signal makes the panel load this material's values into its info table.
    Q_EMIT MessageHandler::getInstance()->resourceMaterialIDChanged(material->GetIndex());
    // The normal-map row is the widget in row 8, column 1 of the info table; qobject_cast gives
    // null if that cell holds another kind of widget.
    auto* row =
        qobject_cast<SelectValueWidget*>(panel.findChild<QTableWidget*>("pMaterialInfoTabWidget")->cellWidget(8, 1));
    // The row's check box is ticked before its label is clicked.
    row->checkBox()->setChecked(true);

    m_Dialogs.answerDialog([](QDialog&) { return int(QDialog::Rejected); });
    // Clicking the row's label opens the library, which the queued answer rejects, so no image
    // name is set.
    QTest::mouseClick(row->valueLabel(), Qt::LeftButton);
    EXPECT_TRUE(row->imageName().isEmpty()) << "a rejected library changes nothing";

    m_Dialogs.answerDialog(ChooseTexture("bumps.png"));
    QTest::mouseClick(row->valueLabel(), Qt::LeftButton);
    // The row opened the library on the NormalMapping section, where bumps.png was imported.
    EXPECT_EQ(MaterialManagerDialog::getInstance()->materialType(), MaterialManagerDialog::NormalMapping);
    EXPECT_TRUE(row->imageName().endsWith(".png"));
    EXPECT_FALSE(row->valueLabel()->pixmap(Qt::ReturnByValue).isNull());
    // Saving writes the row's image name into the material as its normal map, which GetNormalMap
    // then reads back.
    panel.findChild<QPushButton*>("pSaveBtn")->click();
    std::string normalMap;
    EXPECT_TRUE(material->GetNormalMap(normalMap));
    EXPECT_EQ(QString::fromStdString(normalMap), row->imageName());
    // No tooltip was shown during the choosing and saving.
    EXPECT_TRUE(m_Dialogs.m_ToolTips.isEmpty());
}

} // namespace
} // namespace ns_zarn::test

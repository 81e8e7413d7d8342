// The character import dialog: naming a new character, components and the parts converted for them, clip rows and
// their ranges, confirming and editing again, and the whole road from the resource panel into the scene.
#include "FbxFixture.h"
#include "HarbourFixture.h"

#include "Character.h"
#include "DesignRecordIds.h"
#include "IObject.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "TestFolder.h"
#include "app/veltanesandboxwidget.h"
#include "roleimport/animationsettingswidget.h"
#include "roleimport/partimportsettingswidget.h"
#include "resourcepanel/resourcematerialwidget.h"
#include "roleimport/roleimporteditor.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/resourceeditview.h"
#include "resourcemanager/resourceitem.h"
#include "resourcemanager/resourceitemdraggingdialog.h"
#include "resourcemanager/resourcemodel.h"
#include "utilsmodule/programfolder.h"
#include "worldeditor/charactereditor.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>
#include <QWheelEvent>

namespace ns_zarn::test {
namespace {

// Tests pass NONE to showRoleImportEditor to open the dialog with no character yet; the first test
// shows the character exists only after a name is accepted.
constexpr unsigned int NONE = design::NONE;

// Each test works through m_Dialog. It points either at a dialog this fixture owns in m_Owned, or
// at the dialog the resource panel made, so the helpers serve both cases.
class CharacterImport : public HarbourFixture {
protected:
    void SetUp() override { HarbourFixture::SetUp(); }
    void TearDown() override
    {
        // The owned dialog is destroyed before the base fixture tears down, while everything the
        // base set up still exists.
        m_Owned.reset();
        HarbourFixture::TearDown();
    }

    RoleImportEditor& ownDialog()
    {
        // A null parent leaves m_Owned as the only owner; calling this again destroys the earlier
        // dialog.
        m_Owned = std::make_unique<RoleImportEditor>(nullptr);
        m_Dialog = m_Owned.get();
        return *m_Dialog;
    }
    // Waiting on the pool alone does not let the dialog see a job's result; the events handled
    // afterwards do. The recycled-row test relies on this by doing the two steps apart.
    static void finishJobs()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
    // The default writer gives the puppet whose clips the tests expect as Bow and Wave. A failed
    // write is only an expectation failure, so the path is returned either way.
    QString fbx(const char* name, bool (*write)(const std::string&) = WriteTwoClipPuppetFbx)
    {
        const QString path = QString::fromStdString(m_Files.Path()) + "/" + name;
        EXPECT_TRUE(write(path.toStdString()));
        return path;
    }
    template <typename T>
    T* child(const char* name) const
    {
        // Returns null if no child has that name and type; callers dereference the result
        // directly.
        return m_Dialog->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* nameField() const { return child<QLineEdit>("pRoleNameEdit"); }
    // A name is judged on Return, not on setText, so both steps are needed.
    void enterName(const QString& name)
    {
        nameField()->setText(name);
        QTest::keyClick(nameField(), Qt::Key_Return);
    }
    PartImportSettingsWidget* componentRow(int index) const
    {
        // Index is the row's position in the part manager; qobject_cast gives null for a widget of
        // another type.
        return qobject_cast<PartImportSettingsWidget*>(m_Dialog->partManager()->settingsWidgetAt(index));
    }
    AnimationSettingsWidget* clipRow(int index) const
    {
        return qobject_cast<AnimationSettingsWidget*>(m_Dialog->animationManager()->settingsWidgetAt(index));
    }
    // The file dialog's answer is set before the click because the button opens that dialog; the
    // jobs are then finished so counts reflect the import.
    void importInto(PartImportSettingsWidget* row, const QStringList& files)
    {
        m_Dialogs.answerFileDialogs(files);
        row->findChild<QPushButton*>("pImportBtn")->click();
        finishJobs();
    }
    // Each row reads as name, range and maximum, e.g. "Wave 0-4 of 4". The range comes from the
    // animation manager and the maximum from the row widget, so a disagreement between the two
    // shows in the string.
    QStringList clipRows() const
    {
        QStringList rows;
        for (int index = 0; index < m_Dialog->animationManager()->settingsWidgetCount(); ++index) {
            QString name;
            unsigned int low = 0, high = 0;
            m_Dialog->animationManager()->animationSettings(name, low, high, index);
            rows << QStringLiteral("%1 %2-%3 of %4").arg(name).arg(low).arg(high).arg(clipRow(index)->maxFrameValue());
        }
        return rows;
    }
    // Each row reads as component name and part count, e.g. "0:1" for the main component holding
    // one part.
    QStringList componentRows() const
    {
        QStringList rows;
        for (int index = 0; index < m_Dialog->partManager()->settingsWidgetCount(); ++index)
            rows << QStringLiteral("%1:%2")
                        .arg(componentRow(index)->componentName())
                        .arg(componentRow(index)->partCount());
        return rows;
    }
    // The row takes the value on Return, as with the character name.
    static void setField(QWidget* row, const char* field, const QString& text)
    {
        auto* edit = row->findChild<QLineEdit*>(QString::fromLatin1(field));
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The picture a component row shows for one of its parts.
    static QPixmap partIcon(PartImportSettingsWidget* row, int part)
    {
        // An item with no icon gives a null pixmap, which is how a missing photo is detected.
        return row->findChild<QComboBox*>("pFbxDisplayList")->itemIcon(part).pixmap(32, 32);
    }
    // Returns every id with that name, so size() also catches a duplicate character.
    std::vector<uint32_t> resourcesNamed(const char* name) const
    {
        return ResourceManager::GetSingletonPtr()->GetResourceByName(name);
    }

    // Temporary folder that receives the FBX files written by fbx().
    TestFolder m_Files;
    // Empty in the panel test, where the panel owns the dialog.
    std::unique_ptr<RoleImportEditor> m_Owned;
    RoleImportEditor* m_Dialog = nullptr;
};

TEST_F(CharacterImport, ANameIsAcceptedOnceAndConfirmAnnouncesThatName)
{
    ownDialog().showRoleImportEditor(NONE);
    // Confirm stays disabled until there is a character with a part.
    EXPECT_FALSE(child<QPushButton>("pConfirmImportBtn")->isEnabled());

    // Spaces alone count as an empty name.
    enterName("   ");
    EXPECT_EQ(m_Dialogs.m_ToolTips.last(), "The Character name can not empty, please input the name.");
    // "Keeper" already names a resource, so it is refused and fully selected, and no character is
    // made.
    enterName("Keeper");
    EXPECT_EQ(m_Dialogs.m_ToolTips.last(), "The name of character is exist, please input another name.");
    EXPECT_EQ(nameField()->selectedText(), "Keeper");
    EXPECT_EQ(m_Dialog->character(), nullptr);

    // Surrounding spaces are trimmed before the resource is made under "Sailor".
    enterName(" Sailor ");
    ASSERT_NE(m_Dialog->character(), nullptr);
    EXPECT_EQ(resourcesNamed("Sailor").size(), 1u);
    EXPECT_TRUE(nameField()->isReadOnly()) << "an accepted name is final";
    // An accepted name at once gives one empty main component row named "0".
    EXPECT_EQ(componentRows(), QStringList{"0:0"});
    EXPECT_TRUE(child<QWidget>("pAnimationGroupBox")->isEnabled());

    // A second Enter after an edit makes no second character.
    nameField()->setText("Cook");
    QTest::keyClick(nameField(), Qt::Key_Return);
    // The field is read-only, so this Return creates nothing.
    EXPECT_TRUE(resourcesNamed("Cook").empty());
    EXPECT_EQ(componentRows(), QStringList{"0:0"});

    // A row alone does not make a component in the character's data until a part is imported.
    EXPECT_FALSE(m_Dialog->checkComponentNameExist("0")) << "no part imported yet";
    // A second component is refused while the main one has no parts; the row count stays 1.
    child<QPushButton>("pAddPartImportBtn")->click();
    EXPECT_EQ(m_Dialogs.m_ToolTips.last(), "You must import main component parts before doing this.");
    EXPECT_EQ(m_Dialog->partManager()->settingsWidgetCount(), 1);

    importInto(componentRow(0), {fbx("puppet.fbx")});
    // Arguments of the signal: character name, character resource id, photo resource id.
    QSignalSpy confirmed(MessageHandler::getInstance(), &MessageHandler::confirmImportCharacter);
    child<QPushButton>("pConfirmImportBtn")->click();
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed.at(0).at(0).toString(), "Sailor");
    EXPECT_EQ(confirmed.at(0).at(1).toUInt(), resourcesNamed("Sailor").front());
    EXPECT_EQ(child<QPushButton>("pConfirmImportBtn")->text(), "Save");
    // The third argument is a resource whose file must load as a PNG.
    const QString photoFile = QString::fromStdString(
        ResourceManager::GetSingletonPtr()->GetResource(confirmed.at(0).at(2).toUInt())->GetFileAbsolutePath());
    QImage photo;
    EXPECT_TRUE(photo.load(photoFile, "PNG")) << photoFile.toStdString();
    // The photo folder's listing is kept so the second click can be checked to add no file.
    const QStringList photosBefore = QFileInfo(photoFile).dir().entryList(QDir::Files);
    // Once the button reads Save, pressing it writes again without emitting
    // confirmImportCharacter.
    child<QPushButton>("pConfirmImportBtn")->click();
    EXPECT_EQ(confirmed.count(), 1) << "a second confirm only saves";
    EXPECT_EQ(QFileInfo(photoFile).dir().entryList(QDir::Files), photosBefore) << "and leaves no stray photo";
}

// The character's file taken away and a folder put in its place: nothing can be written
// there, whoever runs the test.
TEST_F(CharacterImport, ACharacterThatCannotBeWrittenIsSaidWithItsFile)
{
    ownDialog().showRoleImportEditor(NONE);
    enterName("Sailor");
    importInto(componentRow(0), {fbx("puppet.fbx")});
    child<QPushButton>("pConfirmImportBtn")->click();
    const QString file = QString::fromStdString(
        ResourceManager::GetSingletonPtr()->GetResource(resourcesNamed("Sailor").front())->GetFileAbsolutePath());
    // The remove must succeed first; otherwise mkpath would find a file in the way.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    // Cleared so the single message checked is the one from this save.
    m_Dialogs.m_Messages.clear();

    child<QPushButton>("pConfirmImportBtn")->click();

    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    const QString said = m_Dialogs.m_Messages.first();
    EXPECT_TRUE(said.startsWith("Error: The character Sailor could not be written to")) << said.toStdString();
    // The path appears with native separators, as the user would see it.
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(file))) << said.toStdString();
    QDir().rmdir(file);
}

TEST_F(CharacterImport, ImportedPartsFillTheComponentAndItsClipsGiveRows)
{
    ownDialog().showRoleImportEditor(NONE);
    enterName("Sailor");
    // Part selection is spied on the part manager, frame changes on the dialog itself.
    QSignalSpy selected(m_Dialog->partManager(), &PartImportSettingsWidgetManager::componentPartSelectChanged);
    QSignalSpy frames(m_Dialog, &RoleImportEditor::animationFrameValueChanged);
    importInto(componentRow(0), {fbx("puppet.fbx")});

    // Exactly one selection per finished job, for the first part.
    EXPECT_EQ(selected.count(), 1) << "the first part is put in use once the job ends";
    EXPECT_EQ(componentRows(), QStringList{"0:1"});
    // The main component is named "0"; the used part gets skeleton and photo-group ids other than
    // NONE.
    const CharacterResourceData::Component* body = m_Dialog->character()->GetResourceData().GetComponent("0");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(m_Dialog->character()->GetResourceData().GetMainComponent(), "0");
    ASSERT_NE(body->GetUsedPart(), nullptr);
    EXPECT_EQ(body->GetUsedPart()->name, "Puppet");
    EXPECT_NE(body->GetUsedPart()->skeleton, NONE);
    EXPECT_NE(body->GetUsedPart()->photoGroup, NONE);
    EXPECT_FALSE(partIcon(componentRow(0), 0).isNull()) << "the part's photo";
    // Each row's maximum is its own clip's last frame: Bow ends at 2, Wave at 4.
    EXPECT_EQ(clipRows(), (QStringList{"Bow 0-2 of 2", "Wave 0-4 of 4"}));
    // The count is taken from the main clip, Bow: frames 0 to 2 inclusive give 3, while the signal
    // carries the highest frame, 2.
    EXPECT_EQ(child<QLineEdit>("pShowFrameCountEdit")->text(), "3");
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(frames.last().at(0).toUInt(), 2u);
    // The first clip row holds the main clip, whose name cannot be changed.
    EXPECT_TRUE(clipRow(0)->findChild<QLineEdit*>("pAnimationNameEdit")->isReadOnly()) << "the main clip";
    EXPECT_TRUE(child<QPushButton>("pConfirmImportBtn")->isEnabled());
    EXPECT_TRUE(m_Dialog->checkComponentNameExist("0"));

    // A second component; choosing its part changes no frame count.
    child<QPushButton>("pAddPartImportBtn")->click();
    EXPECT_EQ(componentRows(), (QStringList{"0:1", "1:0"}));
    // Cleared so only signals caused by the second import are counted.
    frames.clear();
    importInto(componentRow(1), {fbx("crate.fbx", WriteBoxFbx)});
    EXPECT_EQ(componentRows(), (QStringList{"0:1", "1:1"}));
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(m_Dialog->character()->GetResourceData().GetComponentNames(), (std::vector<std::string>{"0", "1"}));
    // The next file dialog opens where the last import came from.
    const QString lastImport = QFileInfo(QString::fromStdString(m_Files.Path()) + "/crate.fbx").absoluteFilePath();
    // The key holds the absolute path of the last imported file.
    EXPECT_EQ(QSettings().value("Project/Path/LastImportPartResourcePath").toString(), lastImport);
}

TEST_F(CharacterImport, ClipsAreAddedUnderFreeNamesPreviewedAndDeleted)
{
    ownDialog().showRoleImportEditor(NONE);
    enterName("Sailor");
    importInto(componentRow(0), {fbx("puppet.fbx")});
    Character* character = m_Dialog->character();

    // The row is selected before each add; the add copies the selected clip under the first free
    // suffix, giving Wave_1, Wave_2 and Wave_3.
    clipRow(1)->setSelected(true); // Wave
    for (int i = 0; i < 3; ++i) {
        clipRow(1)->setSelected(true);
        child<QPushButton>("pAnimationAddBtn")->click();
    }
    EXPECT_EQ(clipRows(),
              (QStringList{"Bow 0-2 of 2", "Wave 0-4 of 4", "Wave_1 0-4 of 4", "Wave_2 0-4 of 4", "Wave_3 0-4 of 4"}));
    EXPECT_EQ(character->GetAllClips().size(), 5u) << "one clip per row";
    EXPECT_TRUE(child<QPushButton>("pAnimationDelBtn")->isEnabled());

    // A clip row whose clip cannot be copied adds nothing.
    clipRow(4)->findChild<QLineEdit*>("pAnimationNameEdit")->setText("Ghost");
    clipRow(4)->setSelected(true);
    child<QPushButton>("pAnimationAddBtn")->click();
    EXPECT_EQ(m_Dialog->animationManager()->settingsWidgetCount(), 5);
    clipRow(4)->findChild<QLineEdit*>("pAnimationNameEdit")->setText("Wave_3");

    // Preview of one clip, then of another: one timer, only the new clip plays.
    clipRow(1)->findChild<QPushButton*>("Preview")->click();
    EXPECT_EQ(character->GetPreviewClip(), "Wave");
    EXPECT_TRUE(m_Dialog->isPreviewTimerRunning());
    clipRow(2)->setSelected(true);
    clipRow(2)->findChild<QPushButton*>("Preview")->click();
    EXPECT_EQ(m_Dialog->previewedAnimation(), "Wave_1");
    // Row 1 still has a Preview button after row 2 took over the preview.
    EXPECT_EQ(clipRow(1)->findChild<QPushButton*>("Preview") != nullptr, true) << "the first row shows Preview again";

    clipRow(0)->setSelected(true);
    EXPECT_FALSE(m_Dialog->isPreviewTimerRunning()) << "leaving the row ends its preview";
    // Row 0 holds the main clip, so delete only shows a tooltip.
    child<QPushButton>("pAnimationDelBtn")->click();
    EXPECT_EQ(m_Dialogs.m_ToolTips.last(), "The main animation can not be deleted.");
    clipRow(3)->setSelected(true);
    // Deleting Wave_2 removes both its row and its clip; later rows move up one index.
    child<QPushButton>("pAnimationDelBtn")->click();
    EXPECT_EQ(clipRows(), (QStringList{"Bow 0-2 of 2", "Wave 0-4 of 4", "Wave_1 0-4 of 4", "Wave_3 0-4 of 4"}));
    const std::vector<std::string> clips = character->GetAllClips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "Wave_2"), 0);

    clipRow(1)->setSelected(true);
    // The suffix search takes the lowest free number, 2, not 4; the new row is appended at index
    // 4.
    child<QPushButton>("pAnimationAddBtn")->click();
    EXPECT_EQ(clipRow(4)->animationName(), "Wave_2") << "the first free number is taken again";
    m_Dialog->close();
    EXPECT_FALSE(m_Dialog->isPreviewTimerRunning());
}

TEST_F(CharacterImport, APartWithoutAnimationsGivesAFrameCountOfZero)
{
    ownDialog().showRoleImportEditor(NONE);
    enterName("Crate man");
    QSignalSpy frames(m_Dialog, &RoleImportEditor::animationFrameValueChanged);
    importInto(componentRow(0), {fbx("crate.fbx", WriteBoxFbx)});
    // A part with no clips shows 0, makes no clip rows, and still emits a frame value.
    EXPECT_EQ(child<QLineEdit>("pShowFrameCountEdit")->text(), "0");
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(frames.last().at(0).toUInt(), 0u) << "no key frames allow no frame past 0";
    EXPECT_EQ(m_Dialog->animationManager()->settingsWidgetCount(), 0);
}

TEST_F(CharacterImport, ComponentNamesAreTrimmedCheckedAndSettledBeforeAnImport)
{
    ownDialog().showRoleImportEditor(NONE);
    enterName("Sailor");
    importInto(componentRow(0), {fbx("puppet.fbx")});
    child<QPushButton>("pAddPartImportBtn")->click();
    auto* row = componentRow(1);
    auto* nameEdit = row->findChild<QLineEdit*>("pComponentNameEdit");

    // A null refusal marks the case whose name must be accepted.
    const struct {
        QString typed;
        const char* refusal; // null: the name is settled
    } cases[] = {{"  ", "The component name can not be empty, please input the name."},
                 {" 0 ", "The component name is already exist, please input another."},
                 {" ../arm ", nullptr}};
    for (const auto& c : cases) {
        // A settled name makes the field read-only, so each case unlocks it; tooltips are cleared
        // so only this case's refusal is compared.
        nameEdit->setReadOnly(false);
        nameEdit->setText(c.typed);
        m_Dialogs.m_ToolTips.clear();
        m_Dialogs.answerFileDialogs({fbx("crate.fbx", WriteBoxFbx)});
        row->findChild<QPushButton*>("pImportBtn")->click();
        finishJobs();
        if (c.refusal != nullptr) {
            EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{QString::fromLatin1(c.refusal)});
            // The name is checked before any file dialog, so a refused name imports nothing.
            EXPECT_EQ(row->partCount(), 0) << "no file dialog, no import";
            EXPECT_FALSE(nameEdit->isReadOnly());
        } else {
            EXPECT_TRUE(nameEdit->isReadOnly()) << "the name of the import is settled";
            EXPECT_EQ(row->partCount(), 1);
        }
    }
    const CharacterResourceData& data = m_Dialog->character()->GetResourceData();
    // " ../arm " is stored trimmed but otherwise as typed.
    EXPECT_EQ(data.GetComponentNames(), (std::vector<std::string>{"0", "../arm"}));
    EXPECT_EQ(data.GetComponent("../arm")->GetAllParts().size(), 1u);

    // Resources are filed by id: the name reaches no file name.
    child<QPushButton>("pConfirmImportBtn")->click();
    const uint32_t resource = resourcesNamed("Sailor").front();
    const QString file =
        QString::fromStdString(ResourceManager::GetSingletonPtr()->GetResource(resource)->GetFileAbsolutePath());
    // Files are named after the resource id, e.g. id 42 gives ".../42.character".
    EXPECT_TRUE(file.endsWith(QStringLiteral("/%1.character").arg(resource))) << file.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(file).dir().filePath("../arm")));
}

TEST_F(CharacterImport, AComponentWithPartsGoesOnlyWhenTheUserSaysSo)
{
    ownDialog().showRoleImportEditor(NONE);
    enterName("Sailor");
    importInto(componentRow(0), {fbx("puppet.fbx")});
    child<QPushButton>("pAddPartImportBtn")->click();
    importInto(componentRow(1), {fbx("crate.fbx", WriteBoxFbx)});
    componentRow(1)->setSelected(true);

    EXPECT_EQ(child<QPushButton>("pDelPartImportBtn")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    // A component with parts asks first; answering No keeps it and its part.
    m_Dialogs.answerQuestion(QMessageBox::No);
    child<QPushButton>("pDelPartImportBtn")->click();
    EXPECT_EQ(m_Dialogs.m_Questions.size(), 1);
    EXPECT_EQ(componentRows(), (QStringList{"0:1", "1:1"}));
    m_Dialogs.answerQuestion(QMessageBox::Yes);
    // The row is selected again before the second delete.
    componentRow(1)->setSelected(true);
    child<QPushButton>("pDelPartImportBtn")->click();
    EXPECT_EQ(componentRows(), QStringList{"0:1"});
    EXPECT_EQ(m_Dialog->character()->GetResourceData().GetComponentNames(), std::vector<std::string>{"0"});

    componentRow(0)->setSelected(true);
    // The question count before the click shows the main component is kept without asking.
    const int questions = m_Dialogs.m_Questions.size();
    child<QPushButton>("pDelPartImportBtn")->click();
    EXPECT_EQ(componentRows(), QStringList{"0:1"}) << "the main component stays";
    EXPECT_EQ(m_Dialogs.m_Questions.size(), questions);
}

TEST_F(CharacterImport, PartsConvertedForARowThatIsGoneAreDropped)
{
    ownDialog().showRoleImportEditor(NONE);
    enterName("Sailor");
    importInto(componentRow(0), {fbx("puppet.fbx")});
    child<QPushButton>("pAddPartImportBtn")->click();
    PartImportSettingsWidget* row = componentRow(1);

    m_Dialogs.answerFileDialogs({fbx("crate.fbx", WriteBoxFbx)});
    row->findChild<QPushButton*>("pImportBtn")->click();
    // The import's job is still running when its row, still without parts, is deleted.
    row->setSelected(true);
    child<QPushButton>("pDelPartImportBtn")->click(); // no parts yet: no question
    // Only the pool is waited on, with no event handling, so the job's result has not reached the
    // dialog when the row is added again.
    QThreadPool::globalInstance()->waitForDone();
    child<QPushButton>("pAddPartImportBtn")->click(); // the same row, recycled
    finishJobs();
    // The late result fills neither the new row nor the character's data: the row shows "1:0" and
    // there is no component "1".
    EXPECT_EQ(componentRows(), (QStringList{"0:1", "1:0"}));
    EXPECT_EQ(m_Dialog->character()->GetResourceData().GetComponentNames(), std::vector<std::string>{"0"});

    m_Dialogs.answerFileDialogs({fbx("crate.fbx", WriteBoxFbx)});
    componentRow(1)->findChild<QPushButton*>("pImportBtn")->click();
    // The dialog is closed while the second job runs.
    m_Dialog->close();
    finishJobs();
    EXPECT_EQ(componentRow(1)->partCount(), 0) << "closing the dialog drops the running import";
}

TEST_F(CharacterImport, FromThePanelIntoTheBrowserBackIntoTheDialogAndIntoTheScene)
{
    VeltaneSandBoxWidget mainWindow(nullptr);
    mainWindow.show();
    showView();
    loadHarbour();
    ResourceMaterialWidget panel;
    panel.resize(420, 420);
    panel.move(800, 500);
    panel.show();
    // The panel fills its tabs only once the project is announced as open.
    Q_EMIT MessageHandler::getInstance()->openProjectComplete();
    auto* tabs = panel.findChild<QTabWidget*>("pResourceTabWidget");
    // Tab 2 must hold a ResourceEditView, or qobject_cast gives null.
    tabs->setCurrentIndex(2);
    auto* browser = qobject_cast<ResourceEditView*>(tabs->currentWidget());

    QAction* importCharacter = nullptr;
    for (QAction* entry : panel.findChild<QToolButton*>("pImportBtn")->menu()->actions())
        if (entry->text() == "Import Character")
            importCharacter = entry;
    ASSERT_NE(importCharacter, nullptr);
    ASSERT_TRUE(importCharacter->isEnabled());
    importCharacter->trigger();
    // This dialog belongs to the panel; m_Dialog only borrows it, so TearDown's reset does not
    // destroy it.
    m_Dialog = panel.findChild<RoleImportEditor*>();
    ASSERT_NE(m_Dialog, nullptr);
    EXPECT_TRUE(m_Dialog->isVisible());
    // A fixed size keeps the screenshot the same on each run.
    m_Dialog->resize(1074, 661);

    enterName("Sailor");
    importInto(componentRow(0), {fbx("puppet.fbx")});
    ASSERT_EQ(clipRows(), (QStringList{"Bow 0-2 of 2", "Wave 0-4 of 4"}));
    // Wave is narrowed to frames 1 to 3 through the row's own fields.
    setField(clipRow(1), "pFrameLowValueEdit", "1");
    setField(clipRow(1), "pFrameHighValueEdit", "3");
    processEvents(); // the preview takes its final size first
    graphics().FitToWindow(m_Dialog->characterObjectId(), m_Dialog->preview()->renderWindowId());
    // A wheel delta of -240 is two standard notches of 120, applied after fitting the character to
    // the window.
    QWheelEvent zoomOut(QPointF(10, 10), m_Dialog->preview()->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, -240),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_Dialog->preview(), &zoomOut);
    m_Dialog->preview()->update();
    processEvents();
    screenshot(*m_Dialog, "character-import");

    QSignalSpy confirmed(MessageHandler::getInstance(), &MessageHandler::confirmImportCharacter);
    m_Dialog->findChild<QPushButton*>("pConfirmImportBtn")->click();
    ASSERT_EQ(confirmed.count(), 1);
    // The character and photo ids come from the signal for the checks further on.
    const unsigned int resource = confirmed.at(0).at(1).toUInt();
    const unsigned int photo = confirmed.at(0).at(2).toUInt();
    uint32_t low = 0, high = 0;
    // The confirm stores Wave's narrowed range in the character.
    ASSERT_TRUE(m_Dialog->character()->GetStartEndKeyframe("Wave", low, high));
    EXPECT_EQ(std::make_pair(low, high), std::make_pair(1u, 3u));

    // The browser files the character with its picture.
    const ResourceItem* row = nullptr;
    // The character's row is picked by its node kind; the last match is kept.
    for (const ResourceItem* group : browser->resourceModel()->rootItem()->childrenList())
        for (const ResourceItem* item : group->childrenList())
            if (object(item->selfID())[design::RESOURCE_NODE_KIND].AsUint32() == 11u)
                row = item;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->itemName(), "Sailor");
    // The icon path is built from the photo id, e.g. id 7 gives "photo/7.photo", and must load as
    // a PNG under the program folder.
    EXPECT_EQ(row->iconPathName(), QStringLiteral("photo/%1.photo").arg(photo));
    QImage picture;
    EXPECT_TRUE(picture.load(ProgramFolder::filePath(row->iconPathName()), "PNG")) << row->iconPathName().toStdString();

    // Editing the node opens the dialog in edit mode with the same rows and ranges.
    const unsigned int node = row->selfID();
    m_Dialog->close();
    Q_EMIT MessageHandler::getInstance()->closeProject();
    Q_EMIT MessageHandler::getInstance()->openProjectComplete();
    Q_EMIT MessageHandler::getInstance()->editResource(node);
    EXPECT_EQ(m_Dialog->mode(), RoleImportEditor::EditCharacter);
    EXPECT_TRUE(nameField()->isReadOnly());
    EXPECT_EQ(nameField()->text(), "Sailor");
    EXPECT_EQ(componentRows(), QStringList{"0:1"});
    // Wave keeps 1-3 and its own maximum of 4, and Bow keeps 0-2.
    EXPECT_EQ(clipRows(), (QStringList{"Bow 0-2 of 2", "Wave 1-3 of 4"})) << "each clip keeps its own maximum";
    EXPECT_EQ(m_Dialog->findChild<QPushButton*>("pConfirmImportBtn")->text(), "Save");
    m_Dialog->close();

    // Dragged from the browser into the world editor, the character is placed in the scene.
    tabs->setCurrentIndex(2);
    browser = qobject_cast<ResourceEditView*>(tabs->currentWidget());
    // This time the character is found by its name.
    const ResourceItem* again = nullptr;
    for (const ResourceItem* group : browser->resourceModel()->rootItem()->childrenList())
        for (const ResourceItem* item : group->childrenList())
            if (item->itemName() == "Sailor")
                again = item;
    ASSERT_NE(again, nullptr);
    const QPoint rowCentre =
        browser->visualRect(browser->resourceModel()->indexOf(const_cast<ResourceItem*>(again))).center();
    // A press followed by a 2-pixel move over the row starts the drag, which makes the dragging
    // square.
    QTest::mousePress(browser->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre);
    QMouseEvent firstMove(QEvent::MouseMove, rowCentre + QPoint(2, 0), browser->viewport()->mapToGlobal(rowCentre),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(browser->viewport(), &firstMove);
    ResourceItemDraggingDialog* square = browser->draggingDialog();
    ASSERT_NE(square, nullptr);
    EXPECT_FALSE(square->pixmap().isNull()) << "the square shows the character's picture";
    const QPoint dropPixel(160, 150);
    // The move is sent to the square with a global position over the view at (160, 150), which
    // puts the scene into entity dragging.
    QMouseEvent moveIn(QEvent::MouseMove, QPointF(5, 5), m_View->mapToGlobal(dropPixel), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(square, &moveIn);
    ASSERT_TRUE(general().isDraggingEntity());
    const size_t entitiesBefore = sceneEntities().size();
    // Releasing over the view places exactly one new entity.
    QTest::mouseRelease(m_View, Qt::LeftButton, Qt::NoModifier, dropPixel);
    ASSERT_EQ(sceneEntities().size(), entitiesBefore + 1);
    int sailors = 0;
    // HaveProperty is checked first because not every scene entity carries a resource id.
    for (unsigned int entity : sceneEntities())
        sailors += object(entity).HaveProperty(design::RESOURCE_ID) &&
                   object(entity)[design::RESOURCE_ID].AsUint32() == resource;
    EXPECT_EQ(sailors, 1);
    processEvents();
    screenshot("character-in-scene");
}

} // namespace
} // namespace ns_zarn::test

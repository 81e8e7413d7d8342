// The resource panel on the Harbour sample: its tabs and their records, the import
// menu per tab, what it refuses without a project, and the audio and picture imports.
#include "HarbourProject.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "TestFolder.h"
#include "effecteditor/effectsystemdialog.h"
#include "resourcepanel/mediaplayer.h"
#include "resourcepanel/resourcematerialwidget.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/resourceeditview.h"
#include "resourcemanager/resourceitem.h"
#include "resourcemanager/designrecords.h"
#include "resourcemanager/resourcemodel.h"

#include <QDir>
#include <QApplication>
#include <QComboBox>
#include <QStackedWidget>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace ns_zarn::test {
namespace {

using namespace design;

// Fixture that builds a fresh panel on top of the Harbour project from the base class. Its helpers
// read the tabs, press tool buttons by caption, find import menu entries, add group records
// straight into the engine and rename tabs through the tab bar.
class ResourcePanel : public HarbourProject {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so that the project and its engine exist before the panel is
        // built.
        HarbourProject::SetUp();
        m_Panel = std::make_unique<ResourceMaterialWidget>();
        // The panel exists before this signal is emitted, so it hears it and builds its tabs from
        // the open project's records.
        Q_EMIT MessageHandler::getInstance()->openProjectComplete();
    }
    void TearDown() override
    {
        // The panel is destroyed before the base TearDown, so it is gone before the project it
        // shows is torn down.
        m_Panel.reset();
        HarbourProject::TearDown();
    }

    // The lookup result is dereferenced unchecked, so every helper that goes through tabs() needs
    // the panel to hold a QTabWidget with this object name.
    QTabWidget& tabs() const { return *m_Panel->findChild<QTabWidget*>("pResourceTabWidget"); }
    // Tab texts in index order; for the Harbour sample as opened in SetUp these are Effect,
    // GameUIResource, Default and Sound.
    QStringList captions() const
    {
        QStringList texts;
        for (int i = 0; i < tabs().count(); ++i)
            texts << tabs().tabText(i);
        return texts;
    }
    // Takes the page at the index as a ResourceEditView; callers pass only indexes of resource
    // tabs.
    ResourceEditView& view(int index) const { return *qobject_cast<ResourceEditView*>(tabs().widget(index)); }
    void press(const char* button) const
    {
        // Clicks every tool button whose text matches, not just the first. The tests press "+" to
        // add a tab and "-" to delete the current one.
        for (QToolButton* tool : m_Panel->findChildren<QToolButton*>())
            if (tool->text() == QLatin1String(button))
                tool->click();
    }
    // Looks only at the top-level actions of the import button's menu and returns nullptr when
    // none has the text. Entries under "Import Game UI Resource" are reached through that action's
    // own menu.
    QAction* importEntry(const QString& text) const
    {
        QMenu* menu = m_Panel->findChild<QToolButton*>("pImportBtn")->menu();
        for (QAction* action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    unsigned int addGroup(const std::string& name)
    {
        // Creates a group record directly in the engine, so the panel does not show it until the
        // project is closed and reopened, which the tests do after calling this.
        IObject& group = engine().CreateIObject(RESOURCE_NODE, true, OBJECT_PARTY_WORLD_EDITOR);
        group.SetProperty(RESOURCE_NODE_NAME, name);
        group.SetProperty(RESOURCE_NODE_PARENT, RESOURCE_ROOT);
        return group.GetId();
    }
    // Renames the tab through its rename editor, as a double click and typing do.
    void rename(int index, const QString& text) const
    {
        // Emitting the double-click opens the rename editor as the tab's right-side button. If it
        // is missing, ASSERT_NE returns only from this helper and the test carries on.
        Q_EMIT tabs().tabBar()->tabBarDoubleClicked(index);
        auto* editor = qobject_cast<QLineEdit*>(tabs().tabBar()->tabButton(index, QTabBar::RightSide));
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        // Finishing the edit commits the typed text; callers then compare the tab caption with the
        // record's RESOURCE_NODE_NAME.
        Q_EMIT editor->editingFinished();
    }
    QStringList childNames(const ResourceEditView& shown) const
    {
        QStringList names;
        // Two levels only: each child of each top-level group under the view's root, in model
        // order; deeper items are not listed.
        for (const ResourceItem* group : shown.resourceModel()->rootItem()->childrenList())
            for (const ResourceItem* child : group->childrenList())
                names << child->itemName();
        return names;
    }

    // Owned by the fixture and rebuilt for each test in SetUp.
    std::unique_ptr<ResourceMaterialWidget> m_Panel;
};

TEST_F(ResourcePanel, UserTabsFollowTheFixedOnesInRecordOrderAndNewOnesAreNumberedOnFromThem)
{
    const unsigned int mine = addGroup("Mine");
    const unsigned int numbered = addGroup("New Resource 1");
    // Close and reopen so that the panel rebuilds its tabs from the records, including the two
    // groups just added after the fixed tabs.
    Q_EMIT MessageHandler::getInstance()->closeProject();
    Q_EMIT MessageHandler::getInstance()->openProjectComplete();
    EXPECT_EQ(captions(), (QStringList{"Effect", "GameUIResource", "Default", "Sound", "Mine", "New Resource 1"}));

    press("+");
    // The new tab goes at the end, index 6, and becomes current. Its record is found through the
    // id of the view's root item, then checked for name and parent.
    EXPECT_EQ(captions().last(), "New Resource 4");
    EXPECT_EQ(tabs().currentIndex(), 6);
    const unsigned int added = view(6).resourceModel()->rootItem()->selfID();
    ASSERT_TRUE(engine().HaveObject(added));
    EXPECT_EQ(object(added)[RESOURCE_NODE_NAME].AsString(), "New Resource 4");
    EXPECT_EQ(object(added)[RESOURCE_NODE_PARENT].AsUint32(), RESOURCE_ROOT);

    // Deleting "Sound" (it holds resources: asked first) moves the later tabs down, and
    // renaming the tab now at its place renames the right record.
    tabs().setCurrentIndex(3);
    // The answer is queued before "-" is pressed, because deleting a tab that holds resources asks
    // first; m_Questions records the exact text asked.
    m_Dialogs.answerQuestion(QMessageBox::Yes);
    press("-");
    EXPECT_EQ(m_Dialogs.m_Questions, QStringList{"Warning: Maybe some resource are used, and you confirm to do this?"});
    EXPECT_FALSE(engine().HaveObject(SOUND_TAB));
    EXPECT_EQ(captions(),
              (QStringList{"Effect", "GameUIResource", "Default", "Mine", "New Resource 1", "New Resource 4"}));
    // Once Sound is gone, "Mine" sits at index 3, so renaming index 3 must reach the mine record.
    // This checks that the tab-to-record mapping shifted along with the tabs.
    rename(3, "Props");
    EXPECT_EQ(object(mine)[RESOURCE_NODE_NAME].AsString(), "Props");
    rename(5, "Later");
    EXPECT_EQ(object(added)[RESOURCE_NODE_NAME].AsString(), "Later");
    // An empty name leaves both the caption and the record as they were.
    rename(4, "");
    EXPECT_EQ(tabs().tabText(4), "New Resource 1") << "an empty name keeps the caption";
    EXPECT_EQ(object(numbered)[RESOURCE_NODE_NAME].AsString(), "New Resource 1");

    // The fixed tabs are neither renamed nor deleted.
    tabs().setCurrentIndex(2);
    // Default at index 2 is fixed: "-" removes nothing, and the double-click opens no editor
    // button on it.
    press("-");
    Q_EMIT tabs().tabBar()->tabBarDoubleClicked(2);
    EXPECT_EQ(tabs().tabBar()->tabButton(2, QTabBar::RightSide), nullptr);
    EXPECT_EQ(captions().mid(0, 3), (QStringList{"Effect", "GameUIResource", "Default"}));
}

// A tab's new name is asked of the property check as every name field's is: an empty
// or blank name is refused where the tab is, and the tab and its record keep their name.
TEST_F(ResourcePanel, ARenamedTabTakesOnlyANameTheCheckTakes)
{
    const unsigned int mine = addGroup("Mine");
    Q_EMIT MessageHandler::getInstance()->closeProject();
    Q_EMIT MessageHandler::getInstance()->openProjectComplete();
    // value(4) returns an empty string when there are fewer tabs, so the check fails rather than
    // reading past the end.
    ASSERT_EQ(captions().value(4), "Mine");
    // One rename attempt: the text typed, the name expected afterwards on both the tab and its
    // record, and whether the empty-name tool tip is expected.
    struct Case {
        const char* typed;
        const char* kept; // the tab's name after it
        bool refused;
    };
    // The cases run in order on the same tab, so each one starts from the previous outcome. The
    // blank typed after "Props" is refused, so "Props" is kept. Blanks around a real name are kept
    // as typed, not trimmed.
    const Case cases[] = {
        {"", "Mine", true},                        // emptied
        {"   ", "Mine", true},                     // blanks only
        {"\t ", "Mine", true},                     // a tab and a blank
        {"Props", "Props", false},                 // a real name
        {" ", "Props", true},                      // a blank after a rename
        {" Spare Props ", " Spare Props ", false}, // a name with blanks around it, as typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        // Cleared for each case so that the joined text holds only this rename's tool tip, or
        // nothing when the name is accepted.
        m_Dialogs.m_ToolTips.clear();
        rename(4, c.typed);
        EXPECT_EQ(tabs().tabText(4).toStdString(), c.kept);
        EXPECT_EQ(object(mine)[RESOURCE_NODE_NAME].AsString(), c.kept);
        EXPECT_EQ(m_Dialogs.m_ToolTips.join('\n').toStdString(), c.refused ? "A name cannot be empty." : "");
        // Checks that no editor button is left on the tab after the attempt, whether it was
        // accepted or refused.
        EXPECT_EQ(tabs().tabBar()->tabButton(4, QTabBar::RightSide), nullptr) << "the rename editor stays";
    }
}

TEST_F(ResourcePanel, TheImportMenuOffersWhatTheCurrentTabTakes)
{
    // Expected enabled state of each import entry pair on one tab. Character is enabled on every
    // tab except 0.
    struct Row {
        int tab;
        bool resourceAndAudio;
        bool gameUi;
        bool particleAndEffect;
    };
    // Tabs 0 to 3 are Effect, GameUIResource, Default and Sound; Default and Sound take the same
    // entries.
    for (const Row& row : {Row{0, false, false, true}, Row{1, false, true, false}, Row{2, true, false, false},
                           Row{3, true, false, false}}) {
        SCOPED_TRACE(row.tab);
        tabs().setCurrentIndex(row.tab);
        EXPECT_EQ(importEntry("Import Resource")->isEnabled(), row.resourceAndAudio);
        EXPECT_EQ(importEntry("Import Audio")->isEnabled(), row.resourceAndAudio);
        EXPECT_EQ(importEntry("Import Game UI Resource")->isEnabled(), row.gameUi);
        EXPECT_EQ(importEntry("Import Character")->isEnabled(), row.tab != 0);
        EXPECT_EQ(importEntry("Import Particle System")->isEnabled(), row.particleAndEffect);
        EXPECT_EQ(importEntry("Import Effect System")->isEnabled(), row.particleAndEffect);
    }
}

// A grey entry's tool tip names the tab it files into; the menu shows tool tips.
TEST_F(ResourcePanel, EachImportEntrySaysWhichTabItFilesInto)
{
    // Qt menus hide action tool tips unless this flag is set, so without it the tips checked below
    // would never be seen.
    EXPECT_TRUE(m_Panel->findChild<QToolButton*>("pImportBtn")->menu()->toolTipsVisible());
    struct Row {
        const char* entry;
        QStringList named;
    };
    // Each entry's tip is checked on tabs 0 to 2, whether or not the entry is enabled there. The
    // tip must contain every quoted tab name listed for it.
    for (int tab : {0, 1, 2}) {
        tabs().setCurrentIndex(tab);
        for (const Row& row :
             {Row{"Import Particle System", {"\"Effect\""}}, Row{"Import Effect System", {"\"Effect\""}},
              Row{"Import Character", {"\"Effect\""}}, Row{"Import Resource", {"\"Effect\"", "\"GameUIResource\""}},
              Row{"Import Audio", {"\"Effect\"", "\"GameUIResource\""}},
              Row{"Import Game UI Resource", {"\"GameUIResource\""}}}) {
            SCOPED_TRACE(std::string(row.entry) + " on tab " + std::to_string(tab));
            const QString tip = importEntry(row.entry)->toolTip();
            for (const QString& name : row.named)
                EXPECT_TRUE(tip.contains(name)) << tip.toStdString();
        }
    }
    // With no project open, each entry's tip is replaced by a single message.
    Q_EMIT MessageHandler::getInstance()->closeProject();
    EXPECT_EQ(importEntry("Import Particle System")->toolTip(), "Open a project to import into it.");
    EXPECT_EQ(importEntry("Import Resource")->toolTip(), "Open a project to import into it.");
}

TEST_F(ResourcePanel, ANewParticleSystemIsFiledIntoTheEffectTabAndEditedAgainFromIt)
{
    tabs().setCurrentIndex(0);
    QStringList shown;
    // Scripted answers are used in queue order. The first dialog is the wizard: it is given a name
    // and confirmed, and its own result is returned as the exec result.
    m_Dialogs.answerDialog([&](QDialog& wizard) {
        shown << wizard.objectName();
        wizard.findChild<QLineEdit*>("pParticleSystemNameLineEdit")->setText(QStringLiteral("Sparks"));
        wizard.findChild<QPushButton*>("pConfirmBtn")->click();
        return int(wizard.result());
    });
    // The second dialog is the editor the wizard opens; its title must be the new system's name.
    // It is rejected.
    m_Dialogs.answerDialog([&](QDialog& editor) {
        shown << editor.objectName() + QLatin1Char(' ') + editor.windowTitle();
        return int(QDialog::Rejected);
    });
    importEntry("Import Particle System")->trigger();
    EXPECT_EQ(shown, (QStringList{"CreateParticleSystemWizardDialg", "ParticleSystemEditDialog Sparks"}));

    const QAbstractItemModel* model = view(0).model();
    // Matches by name at any depth of the Effect view's model and takes at most one hit, whose
    // record id is then checked for the particle system kind.
    const QModelIndexList filed = model->match(model->index(0, 0), ResourceModel::NAME_ROLE, QStringLiteral("Sparks"),
                                               1, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(filed.size(), 1);
    const unsigned int record = filed.first().data(ResourceModel::RECORD_ID_ROLE).toUInt();
    EXPECT_EQ(designrecord::readNumber(record, RESOURCE_NODE_KIND), unsigned(PARTICLE_SYSTEM_RESOURCE));

    shown.clear();
    m_Dialogs.answerDialog([&](QDialog& editor) {
        shown << editor.windowTitle();
        return int(QDialog::Rejected);
    });
    // Editing by record id must open the editor again, titled with the stored name.
    Q_EMIT MessageHandler::getInstance()->editResource(record);
    EXPECT_EQ(shown, QStringList{"Sparks"});
}

TEST_F(ResourcePanel, WithoutAProjectNothingReachesTheRecords)
{
    Q_EMIT MessageHandler::getInstance()->closeProject();
    // Closing leaves only the three fixed tabs.
    EXPECT_EQ(captions(), (QStringList{"Effect", "GameUIResource", "Default"}));
    tabs().setCurrentIndex(2);
    std::vector<unsigned int> before;
    // Snapshot of the records under the root. After "+" and the disabled audio import, the list
    // must be unchanged and no file dialog counted.
    engine().Search(RESOURCE_NODE_PARENT, RESOURCE_ROOT, before);
    press("+");
    EXPECT_EQ(tabs().count(), 3);
    EXPECT_FALSE(importEntry("Import Resource")->isEnabled());
    EXPECT_FALSE(importEntry("Import Audio")->isEnabled());
    const int asked = m_Dialogs.m_DialogCaptions.size();
    importEntry("Import Audio")->trigger();
    EXPECT_EQ(m_Dialogs.m_DialogCaptions.size(), asked) << "no file is asked for";
    std::vector<unsigned int> after;
    engine().Search(RESOURCE_NODE_PARENT, RESOURCE_ROOT, after);
    EXPECT_EQ(after, before);
}

TEST_F(ResourcePanel, AudioFilesThatConvertAreFiledInOrderAndTheOthersSkipped)
{
    TestFolder sounds;
    const QString folder = QString::fromStdString(sounds.Path());
    // Two files with a short WAV-like text as content. The empty silent.wav is written next, and
    // missing.wav is never created.
    for (const char* name : {"/horn.wav", "/gull.wav"}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF....WAVE");
    }
    // An empty file is no sound: it is refused as an empty model file is.
    ASSERT_TRUE(QFile(folder + "/silent.wav").open(QIODevice::WriteOnly));
    tabs().setCurrentIndex(3); // "Sound"
    // One answer with four paths, in the order they should be tried.
    m_Dialogs.answerFileDialogs(
        {folder + "/horn.wav", folder + "/missing.wav", folder + "/silent.wav", folder + "/gull.wav"});
    importEntry("Import Audio")->trigger();
    EXPECT_EQ(m_Dialogs.m_DialogCaptions.last(), "Open Audio Files");
    // bell.wav and waves.wav are already in the Harbour sample. The two that convert follow in
    // chosen order, named without their extension.
    EXPECT_EQ(childNames(view(3)), (QStringList{"bell.wav", "waves.wav", "horn", "gull"}));
    // The folder of the chosen files is remembered under this settings key.
    EXPECT_EQ(QSettings().value("Project/Path/LastImportAudioPath").toString(), folder);
    // The designer is told which files were skipped and why.
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    const QString said = m_Dialogs.m_Messages.first();
    EXPECT_TRUE(said.startsWith("Audio Import: These files were not imported:")) << said.toStdString();
    // Paths in the message use native separators. Only the ": " after missing.wav is checked, not
    // its reason.
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(folder + "/missing.wav") + ": ")) << said.toStdString();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(folder + "/silent.wav") + ": the file is empty"))
        << said.toStdString();
    EXPECT_FALSE(said.contains("horn.wav")) << said.toStdString();
}

// A file that fails in the middle of a batch loses nothing of the others: the script
// on disk lists their resources and the documents on disk hold their records.
TEST_F(ResourcePanel, AnAudioBatchLeavesEveryFiledSoundOnDiskAfterAFailedFile)
{
    TestFolder sounds;
    const QString folder = QString::fromStdString(sounds.Path());
    for (const char* name : {"/siren.wav", "/ship.wav"}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF....WAVE");
    }
    tabs().setCurrentIndex(3); // "Sound"
    // broken.mp3 does not exist, so the failure falls between the two good files.
    m_Dialogs.answerFileDialogs({folder + "/siren.wav", folder + "/broken.mp3", folder + "/ship.wav"});
    importEntry("Import Audio")->trigger();

    QFile script(QString::fromStdString(ResourceManager::GetSingleton().GetRootFolder()) + "/ResourceScript.script");
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    // The saved script's "Resource" object is keyed by the group id as decimal text; each filed
    // sound's group must be listed there.
    const QJsonObject listed = QJsonDocument::fromJson(script.readAll()).object().value("Resource").toObject();
    QStringList filed;
    for (const ResourceItem* group : view(3).resourceModel()->rootItem()->childrenList()) {
        for (const ResourceItem* sound : group->childrenList()) {
            if (sound->itemName() != "siren" && sound->itemName() != "ship")
                continue;
            filed << sound->itemName();
            EXPECT_TRUE(listed.contains(QString::number(sound->resourceGroupID()))) << sound->itemName().toStdString();
        }
    }
    EXPECT_EQ(filed, (QStringList{"siren", "ship"}));
    // documentsHold looks for the quoted names in the documents saved to disk.
    EXPECT_TRUE(documentsHold("\"siren\""));
    EXPECT_TRUE(documentsHold("\"ship\""));
}

TEST_F(ResourcePanel, GamePicturesAreNamedWithThePrefixOfTheChosenEntry)
{
    TestFolder pictures;
    const QString icon = QString::fromStdString(pictures.Path()) + "/Icon.png";
    // A 4x4 picture saved as PNG, used as the file for both imports.
    QImage(4, 4, QImage::Format_RGB32).save(icon);
    tabs().setCurrentIndex(1);
    QMenu* menu = importEntry("Import Game UI Resource")->menu();
    for (QAction* entry : menu->actions()) {
        // Skill and None are triggered in menu order, each with its own queued file answer. The
        // last two children are expected in that order, with only the Skill entry adding a prefix.
        if (entry->text() == "Skill" || entry->text() == "None") {
            m_Dialogs.answerFileDialogs({icon});
            entry->trigger();
        }
    }
    const QStringList names = childNames(view(1));
    EXPECT_EQ(names.mid(names.size() - 2), (QStringList{"skill@Icon", "Icon"}));
}

TEST_F(ResourcePanel, PlayingAnUnknownResourceOpensNoWindowAndAKnownOneIsTitledByItsName)
{
    // Counts the visible MediaPlayer windows among the top-level widgets.
    const auto players = [] {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            count += qobject_cast<MediaPlayer*>(window) != nullptr && window->isVisible() ? 1 : 0;
        return count;
    };
    // An id with no record must open no player; BELL_SOUND opens one titled by its name.
    Q_EMIT MessageHandler::getInstance()->playAudio(987654);
    EXPECT_EQ(players(), 0);
    Q_EMIT MessageHandler::getInstance()->playAudio(BELL_SOUND);
    EXPECT_EQ(players(), 1);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* player = qobject_cast<MediaPlayer*>(window))
            EXPECT_TRUE(player->windowTitle().startsWith("bell")) << player->windowTitle().toStdString();
    }
}

TEST_F(ResourcePanel, ThePropertyButtonFollowsTheChosenKind)
{
    auto* button = m_Panel->findChild<QPushButton*>("pPropertyBtn");
    MessageHandler* bus = MessageHandler::getInstance();
    // The button's caption follows the kind passed in the second argument. NONE in all three
    // arguments disables the button.
    Q_EMIT bus->resourceItemSelectChanged(200019, 11, 200019);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), "Edit");
    Q_EMIT bus->resourceItemSelectChanged(4097, 14, 200016);
    EXPECT_EQ(button->text(), "Edit") << "a game picture changes no caption";
    Q_EMIT bus->resourceItemSelectChanged(BELL_SOUND, 13, 200021);
    EXPECT_EQ(button->text(), "Play");
    Q_EMIT bus->resourceItemSelectChanged(NONE, NONE, NONE);
    EXPECT_FALSE(button->isEnabled());
    Q_EMIT bus->resourceItemSelectChanged(CRATE_PHOTO_GROUP, 12, 1);
    // The photo group's caption toggles: the first click shows the material edit container, and
    // the caption turns to "Properties >>".
    EXPECT_EQ(button->text(), "Properties <<");
    button->click();
    EXPECT_TRUE(m_Panel->findChild<QWidget*>("pMatEditContainer")->isVisibleTo(m_Panel.get()));
    button->click();
    EXPECT_EQ(button->text(), "Properties >>");
}

TEST_F(ResourcePanel, ANewEffectIsFiledAtItsFirstSaveAndItsNodeOpensTheEditorAgain)
{
    tabs().setCurrentIndex(0);
    // The effect dialog is created as a child of the panel, and a second edit reuses the same
    // instance.
    importEntry("Import Effect System")->trigger();
    auto* dialog = m_Panel->findChild<EffectSystemDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->findChild<QLineEdit*>("pNameLineEdit")->setText("Spark");
    dialog->findChild<QComboBox*>("pTypeComboBox")->setCurrentIndex(1);
    dialog->findChild<QPushButton*>("pCreateBtn")->click();
    dialog->findChild<QPushButton*>("pAddTextureBtn")->click(); // the library cancelled
    dialog->findChild<QPushButton*>("pSaveBtn")->click();

    // The node is filed at save; its resource id must match the dialog's, and one of its effect
    // numbers must already be stored.
    const unsigned int node = dialog->effectObjectId();
    ASSERT_NE(node, NONE);
    EXPECT_TRUE(childNames(view(0)).contains("Spark"));
    EXPECT_EQ(object(node)[RESOURCE_NODE_KIND].AsInt32(), 9) << "the board's node kind";
    EXPECT_EQ(object(node)[RESOURCE_ID].AsUint32(), dialog->effectResourceId());
    // The dialog wrote the node's numbers after its announcement: the id had arrived by then.
    EXPECT_TRUE(object(node).HaveProperty(PROPERTY(EFFECT_OFFSET_U + 5)));

    dialog->close();
    // Reopening by node id restores the name, disables Create, shows page 1 and loads the stored
    // effect for preview.
    Q_EMIT MessageHandler::getInstance()->editResource(node);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLineEdit*>("pNameLineEdit")->text(), "Spark");
    EXPECT_FALSE(dialog->findChild<QPushButton*>("pCreateBtn")->isEnabled());
    EXPECT_EQ(dialog->findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 1);
    EXPECT_NE(dialog->effectSystemId(), NONE) << "the preview shows the stored effect";
    EXPECT_EQ(m_Panel->findChildren<EffectSystemDialog*>().size(), 1) << "one dialog, reused";
}

} // namespace
} // namespace ns_zarn::test

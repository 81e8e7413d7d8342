// The resource tree of the Harbour sample: order, roles and flags, the one-time icon
// update, searching, moving, deleting, and the material rows of the "Base" tab.
#include "HarbourProject.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "resourcemanager/resourceeditview.h"
#include "resourcemanager/resourceitem.h"
#include "resourcemanager/resourcemodel.h"

#include <QMenu>
#include <QSettings>
#include <QSignalSpy>

namespace ns_zarn::test {
namespace {

using namespace design;

// Fixture for the model and view state without clicks, so its view is built but never shown.
class ResourceTree : public HarbourProject {
protected:
    void SetUp() override
    {
        HarbourProject::SetUp();
        m_View = std::make_unique<ResourceEditView>(nullptr);
    }
    void TearDown() override
    {
        m_View.reset();
        HarbourProject::TearDown();
    }

    ResourceModel& model() const { return *m_View->resourceModel(); }
    QModelIndex indexOf(unsigned int record) const { return model().indexOf(model().getItem(record)); }
    // Names of the record's direct children, in tree order.
    QStringList childNames(unsigned int record) const
    {
        QStringList names;
        const ResourceItem* item = model().getItem(record);
        for (const ResourceItem* child : item->childrenList())
            names << child->itemName();
        return names;
    }
    // Pre-order walk over all rows. A hidden row's children are still visited, so a visible child
    // shows up even under a hidden parent.
    QStringList visibleNames(const QModelIndex& parent = QModelIndex()) const
    {
        QStringList names;
        for (int row = 0; row < model().rowCount(parent); ++row) {
            const QModelIndex child = model().index(row, 0, parent);
            if (!m_View->isRowHidden(row, parent))
                names << child.data(ResourceModel::NAME_ROLE).toString();
            names << visibleNames(child);
        }
        return names;
    }

    std::unique_ptr<ResourceEditView> m_View;
};

TEST_F(ResourceTree, ATabIsBuiltInRecordOrderWithRolesAndTheFlagsOfEachKindOfRow)
{
    m_View->readResource(SOUND_TAB);
    EXPECT_EQ(model().rootItem()->itemName(), "Sound");
    EXPECT_EQ(model().rootItem()->groupID(), RESOURCE_ROOT);
    EXPECT_EQ(childNames(SOUND_TAB), QStringList{"Audio"});
    EXPECT_EQ(childNames(AUDIO), (QStringList{"bell.wav", "waves.wav"}));
    const QModelIndex bell = indexOf(BELL);
    EXPECT_EQ(bell.data(ResourceModel::RESOURCE_ID_ROLE).toUInt(), BELL_SOUND);
    EXPECT_EQ(bell.data(ResourceModel::RECORD_ID_ROLE).toUInt(), BELL);
    // DisplayRole is invalid; names come through NAME_ROLE.
    EXPECT_FALSE(bell.data(Qt::DisplayRole).isValid()) << "the delegate draws the rows";
    EXPECT_EQ(model().getItem(AUDIO)->resourceGroupID(), NONE);

    const Qt::ItemFlags selectable = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const Qt::ItemFlags draggable = selectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    // A group row can be edited and take drops but cannot be selected.
    EXPECT_EQ(model().flags(indexOf(AUDIO)), Qt::ItemIsEditable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);
    EXPECT_EQ(model().flags(bell), selectable) << "sounds are not dragged into a scene";
    EXPECT_EQ(model().flags(QModelIndex()), Qt::NoItemFlags);

    m_View->clearModel();
    m_View->readResource(GAME_UI_TAB);
    EXPECT_EQ(model().flags(indexOf(LOGO)), selectable) << "game pictures are not dragged either";
    m_View->clearModel();
    m_View->readResource(PLACEABLE_TAB);
    EXPECT_EQ(model().flags(indexOf(KEEPER_NODE)), draggable);
    // An empty group is a leaf without resource: selectable only, and in a light tab draggable.
    model().removeItem(indexOf(KEEPER_NODE));
    EXPECT_EQ(model().flags(indexOf(CHARACTERS)), selectable);
    model().setDataFilterName("Light");
    // The "Light" filter changes the flags of that same empty leaf to drag-enabled, with no
    // rebuild.
    EXPECT_EQ(model().flags(indexOf(CHARACTERS)), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    EXPECT_TRUE(engine().HaveObject(KEEPER_NODE)) << "removing a row leaves its record";
}

TEST_F(ResourceTree, OnlyTheFirstRecordEverReadGetsItsIconRewritten)
{
    QSettings& settings = *ProjectManager::getInstance(nullptr)->projectSettings();
    // The project setting defaults to true; the first read clears it.
    ASSERT_TRUE(settings.value("Project/Update/ResourceImage", true).toBool());
    m_View->readResource(SOUND_TAB);
    EXPECT_EQ(object(AUDIO)[RESOURCE_NODE_ICON].AsString(), "Model/audioresroot.png");
    EXPECT_EQ(model().getItem(AUDIO)->iconPathName(), "Model/audioresroot.png");
    // Only the group's icon is rewritten; the bell leaf keeps an empty icon.
    EXPECT_EQ(object(BELL)[RESOURCE_NODE_ICON].AsString(), "");
    EXPECT_FALSE(settings.value("Project/Update/ResourceImage", true).toBool());
    m_View->clearModel();
    m_View->readResource(GAME_UI_TAB);
    // With the setting now false, reading another tab rewrites nothing.
    EXPECT_EQ(object(IMAGES)[RESOURCE_NODE_ICON].AsString(), "");
}

TEST_F(ResourceTree, SearchingLetterByLetterHidesMoreRowsAndDeletingLettersShowsThemAgain)
{
    m_View->readResource(SOUND_TAB);
    m_View->importNewResource("bells.mp3", 4210, AUDIO_RESOURCE);
    struct Step {
        QString text;
        QStringList shown;
    };
    // Each step's text is typed over the last one. Longer text only filters the rows the previous
    // text left shown, while shorter or empty text widens again. A group stays shown whenever one
    // of its children matches.
    const Step steps[] = {
        {"b", {"Audio", "bell.wav", "bells.mp3"}},
        {"be", {"Audio", "bell.wav", "bells.mp3"}},
        {"bells", {"Audio", "bells.mp3"}},
        {"be", {"Audio", "bell.wav", "bells.mp3"}},
        {"wav", {"Audio", "bell.wav"}}, // compared only with the rows "be" matched
        {"", {"Audio", "bell.wav", "waves.wav", "bells.mp3"}},
        {"wav", {"Audio", "bell.wav", "waves.wav"}},
        {"Au", {"Audio"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text.toStdString());
        m_View->searchItem(step.text);
        EXPECT_EQ(visibleNames(), step.shown);
    }
}

TEST_F(ResourceTree, MovingARowRewritesItsParentLinkAndDeletingAsksTheWorldEditorFirst)
{
    m_View->readResource(SOUND_TAB);
    // Arguments are the moved item, its new parent and its old parent. The new parent is written
    // into the record and into the item's groupID.
    model().dragDropItem(model().getItem(WAVES), model().getItem(BELL), model().getItem(AUDIO));
    EXPECT_EQ(object(WAVES)[RESOURCE_NODE_PARENT].AsUint32(), BELL);
    EXPECT_EQ(model().getItem(WAVES)->groupID(), BELL);
    EXPECT_EQ(childNames(BELL), QStringList{"waves.wav"});

    QList<bool> recordAliveAtSignal;
    QObject::connect(MessageHandler::getInstance(), &MessageHandler::deleteEntityByResourceID,
                     [&](unsigned int resource, unsigned int kind) {
                         EXPECT_EQ(resource, WAVES_SOUND);
                         EXPECT_EQ(kind, 13u);
                         // The world editor is told while the record still exists; the record is
                         // removed only after the signal.
                         recordAliveAtSignal << engine().HaveObject(WAVES);
                     });
    model().deleteItemAndResource(indexOf(WAVES));
    EXPECT_EQ(recordAliveAtSignal, QList<bool>{true});
    EXPECT_FALSE(engine().HaveObject(WAVES));
    EXPECT_TRUE(engine().HaveObject(BELL));
    EXPECT_EQ(model().getItem(WAVES), nullptr);
}

TEST_F(ResourceTree, DeletingThreeSelectedRowsDeletesExactlyThoseThree)
{
    m_View->readResource(SOUND_TAB);
    QList<unsigned int> added;
    for (const char* name : {"one.wav", "two.wav", "three.wav"})
        added << static_cast<unsigned int>(m_View->importNewResource(name, 4300, AUDIO_RESOURCE));
    QSignalSpy deletions(MessageHandler::getInstance(), &MessageHandler::deleteEntityByResourceID);
    // Unchecking the first context-menu action allows several rows to be selected at once.
    m_View->contextMenu()->actions().first()->setChecked(false); // arrange mode: several rows
    for (const unsigned int record : {WAVES, added[0], added[1]})
        m_View->selectionModel()->select(indexOf(record), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_Dialogs.answerQuestion(QMessageBox::Yes);
    m_View->deleteResourceItem();
    EXPECT_EQ(deletions.count(), 3);
    // Of the four audio rows, only the one left unselected remains beside the bell.
    EXPECT_EQ(childNames(AUDIO), (QStringList{"bell.wav", "three.wav"}));
    for (const unsigned int record : {WAVES, added[0], added[1]})
        EXPECT_FALSE(engine().HaveObject(record)) << record;
    EXPECT_TRUE(engine().HaveObject(added[2]));
    EXPECT_TRUE(engine().HaveObject(BELL));
}

TEST_F(ResourceTree, DeletingAsksFirstAndNothingHappensWithoutSelectionOrOnCancel)
{
    m_View->readResource(SOUND_TAB);
    m_View->deleteResourceItem();
    // With nothing selected, only a message is shown, with title and text joined by ": ", and no
    // question is asked.
    EXPECT_EQ(m_Dialogs.m_Messages,
              QStringList{"Delete Resource Information: No items selected, please select delete items."});
    m_View->selectionModel()->select(indexOf(BELL), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_View->deleteResourceItem(); // the scripted question answers No
    EXPECT_EQ(m_Dialogs.m_Questions.size(), 1);
    EXPECT_TRUE(engine().HaveObject(BELL));
}

TEST_F(ResourceTree, TheBaseTabShowsTheCurrentScenesMaterialsAtTheTop)
{
    m_View->setResourceFilterName("Base");
    m_View->readResource(SOUND_TAB);
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->changeWorldEditorType(INDOOR_SCENE_MODE, HARBOUR_SCENE);
    // In indoor mode two material rows come first, ahead of the tab's own group.
    EXPECT_EQ(childNames(SOUND_TAB), (QStringList{"current floor material", "current wall material", "Audio"}));
    const ResourceItem* floor = model().rootItem()->child(0);
    Q_EMIT bus->changeWorldEditorType(OUTDOOR_SCENE_MODE, HARBOUR_SCENE);
    EXPECT_EQ(childNames(SOUND_TAB), (QStringList{"outdoor editor current terrian material", "Audio"}));
    Q_EMIT bus->changeWorldEditorType(INDOOR_SCENE_MODE, HARBOUR_SCENE);
    // Switching back reuses the same item objects rather than building new ones.
    EXPECT_EQ(model().rootItem()->child(0), floor) << "the same rows come back";
    Q_EMIT bus->changeWorldEditorType(OUTDOOR_SCENE_MODE, 12345);
    // 3 is the two indoor material rows plus Audio, left as they were.
    EXPECT_EQ(model().rootItem()->childCount(), 3) << "an unknown scene changes nothing";
    Q_EMIT bus->closeProject();
    // Closing the project empties the model.
    EXPECT_EQ(model().rowCount(), 0);
}

} // namespace
} // namespace ns_zarn::test

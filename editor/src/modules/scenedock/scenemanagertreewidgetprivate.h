// The scene tree's private data: its undo scopes, menus, remembered items and build steps.
#pragma once

#include "worldeditortype.h"

#include "DesignRecordIds.h"

#include <QPointer>

#include <string>
#include <utility>
#include <vector>

class QAction;
class QPoint;
class QString;
class QMenu;
class QTreeWidgetItem;

namespace ns_zarn {

class DataBaseEditor;
class SceneManagerTreeWidget;

// The scene id an item of the tree carries; NONE for no item.
unsigned int itemSceneId(const QTreeWidgetItem* item);

class SceneManagerTreeWidgetPrivate {
public:
    explicit SceneManagerTreeWidgetPrivate(SceneManagerTreeWidget* owner);
    ~SceneManagerTreeWidgetPrivate();

    // Registers the manager sphere, reads the database root and builds the items.
    void setSceneRootNodeID(unsigned int sceneRootId);
    // Lists the scenes below the root record in the tree's order (sceneOrder).
    void collectScenes(unsigned int sceneRootId);
    // Builds the items of sceneOrder under the root item, registering each scene's sphere.
    void buildSceneItems(unsigned int sceneRootId, unsigned int startSettingId);
    // Expands every item that has children, leaving the view's layout for when it is needed.
    void expandBranches();
    // Registers the scene's own sphere (data log and sphere manager) and remembers it.
    unsigned int registerSceneSphere(unsigned int sceneId, const std::string& name);
    // Withdraws every sphere this tree registered (data log and sphere manager).
    void withdrawSpheres();
    // Takes every scene item off the root item and forgets remembered items.
    void clearItems();
    // Forgets the remembered items that lie in the subtree about to be deleted.
    void forgetItemsUnder(QTreeWidgetItem* item);
    void buildMenus();
    // Where the scene of a running new-scene command goes: below the root item (started
    // from the root-item menu) or below the target item (from the scene-item submenu or
    // the tool bar); none while no command runs.
    enum class NewSceneMode { NONE = 0, UNDER_ROOT = 1, UNDER_TARGET = 2 };
    // Opens the new-scene dialog of the kind, for a scene that goes where mode says.
    void runNewSceneDialog(WORLD_EDITOR_TYPE kind, NewSceneMode mode);
    // Creates a scene, its setting and its page without recording them; the scene id.
    unsigned int createSceneRecords(const QString& name, bool outdoor, unsigned int templateIndex);
    // Adds the item of a new scene as the mode says and makes it current.
    void addNewSceneItem(const QString& name, unsigned int sceneId, const QString& toolTip);
    // Destroys a scene's own records: its setting with what the setting lists, its
    // entities and the scene; clears its sphere and tells the battle tree.
    void destroySceneRecords(unsigned int sceneId);
    void runSceneParameterDialog(unsigned int sceneId, const QPoint* pos);
    // Whether a project's "Common Scene" record is in the root item.
    bool hasProject() const;

    unsigned int sceneManagerSphere = design::NONE;
    QMenu* rootMenu = nullptr;
    QMenu* sceneMenu = nullptr;
    QMenu* newSceneMenu = nullptr;
    QAction* newIndoorAction = nullptr;
    QAction* newOutdoorAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* newIndoorChildAction = nullptr;
    QAction* newOutdoorChildAction = nullptr;
    QAction* editSceneAction = nullptr;
    QAction* sceneParameterAction = nullptr;
    QAction* startSceneAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* sceneSettingAction = nullptr;
    QTreeWidgetItem* rootItem = nullptr;
    QTreeWidgetItem* targetItem = nullptr;
    QTreeWidgetItem* newItem = nullptr;
    QTreeWidgetItem* clipboardItem = nullptr;
    QTreeWidgetItem* lastOpenItem = nullptr;
    SceneManagerTreeWidget* q;
    NewSceneMode newSceneMode = NewSceneMode::NONE;
    bool clipboardFull = false;
    unsigned int databaseRootId = design::NONE;
    DataBaseEditor* sceneSettingPage = nullptr;

    // The (scene, own sphere) pairs this tree registered: a build's in scene-id order,
    // later ones after them. A list keeps its room from one build to the next, where a
    // hash frees every entry and allocates it again.
    std::vector<std::pair<unsigned int, unsigned int>> sceneSpheres;
    // A scene below the root record: its id and the index of its parent's entry
    // (TOP for the root record's children).
    struct SceneEntry {
        static constexpr int TOP = -1;
        unsigned int id;
        int parent;
    };
    // The scenes of the last build, each after its parent and its earlier siblings'
    // subtrees; kept with its room from one build to the next.
    std::vector<SceneEntry> sceneOrder;
    // The scene the world editor was last told to show; NONE when none is shown.
    unsigned int shownSceneId = design::NONE;
    // "Project/Scene/LastOpenEditSceneID", read once per build.
    unsigned int lastOpenSceneId = design::NONE;
};

} // namespace ns_zarn

// The Harbour sample open in the editor engine with the scene dock (scene and battle pages) in a bare window.
#pragma once

#include "DesignRecordIds.h"
#include "HarbourProject.h"
#include "scenedock/battlemanagertreewidget.h"
#include "scenedock/scenemanagewidget.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace ns_zarn::test {

// Writes down, in order, the bus signals of battle editing and the battle tree's own
// signal, each as "name(arguments)".
class BattleBusRecorder {
public:
    explicit BattleBusRecorder(BattleManagerTreeWidget* tree);
    ~BattleBusRecorder();
    BattleBusRecorder(const BattleBusRecorder&) = delete;
    BattleBusRecorder& operator=(const BattleBusRecorder&) = delete;

    QStringList m_Signals;

private:
    QList<QMetaObject::Connection> m_Connections;
};

// Harbour's battle page: "Battle Scene" 100015 holding "Pier Ambush" 100022 on the
// scene Harbour 100001, whose battle setting "Wave plan" 200070 lists 200071.
class BattleTreeFixture : public HarbourProject {
public:
    static constexpr unsigned int BATTLE_TAB = 100015;
    static constexpr unsigned int WAVE_PLAN = 200070;
    static constexpr unsigned int FIRST_WAVE = 200071;
    static constexpr unsigned int NONE = design::NONE;

protected:
    void SetUp() override;
    void TearDown() override;

    // Builds both trees as an opened project does (recording off, then on).
    void buildTrees();
    BattleManagerTreeWidget* tree() const { return m_Dock->battleTree(); }
    QTreeWidgetItem* item(unsigned int recordId) const { return tree()->itemOfRecord(recordId); }
    void press(const QTreeWidgetItem* item, Qt::MouseButton button);
    // Opens the item's context menu and chooses the entry (submenus first).
    void choose(const QTreeWidgetItem* item, const QStringList& entry);
    // A battle-tree record made as an older project left it, outside the tree's commands.
    unsigned int addNode(const QString& name, unsigned int parent, unsigned int scene);
    // The ids a scene's property 2015 lists.
    std::vector<unsigned int> sceneBattles(unsigned int scene) const;
    bool exists(unsigned int id) const;
    // Creates a battle through the dialog under the item, on the scene.
    void createBattle(QTreeWidgetItem* under, const QString& name, const QString& sceneName);

    std::unique_ptr<SceneManageWidget> m_Dock;
};

} // namespace ns_zarn::test

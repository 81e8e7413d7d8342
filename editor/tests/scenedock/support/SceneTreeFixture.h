// The Harbour sample open in the editor engine with its scene tree in a bare window, and a recorder of the bus.
#pragma once

#include "DesignRecordIds.h"
#include "HarbourFixture.h"
#include "ObjectEngineTypes.h"
#include "scenedock/scenemanagertreewidget.h"

#include <QStringList>

#include <memory>

namespace ns_zarn::test {

// A record property by the number the sample's json files give it.
inline ENUM_OBJECT_PROPERTY property(unsigned int id)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(id);
}

// Writes down, in order, the names of the bus signals the scene panels send and the
// world editor and tool panels answer.
class BusRecorder {
public:
    BusRecorder();
    ~BusRecorder();
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    QStringList m_Names;
    // The scene ids of signalSceneManagerCurrentItemSceneID and currentEditSceneDelete.
    QList<unsigned int> m_ShownScenes;
    QList<unsigned int> m_DeletedScenes;

private:
    QList<QMetaObject::Connection> m_Connections;
};

// The tree of the Harbour sample ("Common Scene" 100014: Harbour 100001 and Coast
// 100016, with Lighthouse 100017 below Coast), built as the scene dock builds it:
// with data recording off, then on.
class SceneTreeFixture : public HarbourFixture {
public:
    static constexpr unsigned int COMMON_SCENE = 100014;
    static constexpr unsigned int COAST = 100016;
    static constexpr unsigned int LIGHTHOUSE = 100017;
    static constexpr unsigned int HARBOUR_SETTING = 200030;
    static constexpr unsigned int LIGHTHOUSE_SETTING = 200033;
    static constexpr unsigned int DATABASE_ROOT = 200040;
    static constexpr unsigned int NONE = design::NONE;

protected:
    void SetUp() override;
    void TearDown() override;

    void buildTree();
    QTreeWidgetItem* item(unsigned int sceneId) const { return m_Tree->itemOfScene(sceneId); }
    QPoint centreOf(const QTreeWidgetItem* item) const;
    void press(const QTreeWidgetItem* item, Qt::MouseButton button);
    // Opens the item's context menu and chooses the entry (submenus first).
    void choose(const QTreeWidgetItem* item, const QStringList& entry);
    // Adds a game-setting record to the database root whose start scene is the setting.
    void addGameSetting(unsigned int startSetting);
    size_t managerUndoPackages() const;

    std::unique_ptr<QWidget> m_TreeWindow;
    SceneManagerTreeWidget* m_Tree = nullptr;
};

} // namespace ns_zarn::test

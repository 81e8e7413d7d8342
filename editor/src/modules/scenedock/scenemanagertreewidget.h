// The tree of the project's common scenes, with the commands of its context menus.
#pragma once

#include <QPoint>
#include <QStringList>
#include <QTreeWidget>
#include <QVariant>

class QMenu;

namespace ns_zarn {

class SceneManagerTreeWidgetPrivate;

// Built from the scene records under the "Common Scene" record; choosing a scene
// makes the world editor save the shown scene and load the chosen one. The tree owns
// the "SceneManager Sphere" undo scope and one scope per scene. It meets the world
// editor and the other panels only on the bus.
class SceneManagerTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    // The item data role holding a scene item's record id.
    static constexpr int SCENE_ID_ROLE = Qt::UserRole + 10000;

    explicit SceneManagerTreeWidget(QWidget* parent = nullptr);
    ~SceneManagerTreeWidget() override;

    QTreeWidgetItem* getCurrentTreeWidgetNode(QTreeWidgetItem* item);
    // Removes the item of a scene that an undo or redo destroyed.
    void deleteSceneByUndoRedoOperation(unsigned int sceneId);

    // What the tree holds, for its hosts and tests.
    QTreeWidgetItem* rootItem() const;
    QTreeWidgetItem* itemOfScene(unsigned int sceneId) const;
    unsigned int sceneManagerSphere() const;
    QMenu* rootItemMenu() const;
    QMenu* sceneItemMenu() const;

public Q_SLOTS:
    void loadProjectComplete(unsigned int nSceneRootObjID);
    void clearSceneManagerWidget();
    void changeSelection(unsigned int nSceneID);
    void sceneManagerItemSelectChaned(QTreeWidgetItem* current);
    void sceneNameChanged(QTreeWidgetItem* item, int column);

    // The commands.
    void newIndoorActionTriggered();
    void newOutdoorActionTriggered();
    void rightMenuIndoorActionTriggered();
    void rightMenuOutdoorActionTriggered();
    void newIndoorSceneParam(const QString& sSize, const QStringList& sTemplateList, const QVariant& sEnvLight);
    void newOutdoorSceneParam(const QString& sSize, const QString& sTemplate, const QVariant& sEnvLight, int nLayers,
                              const QString& sTexture);
    void createNewIndoorSceneNode(const QString& sSceneName, unsigned int nTemplateIndex);
    void createNewOutdoorSceneNode(const QString& sSceneName, unsigned int sSceneTemplateIndex,
                                   unsigned short nPrecisousSize);
    void rightMenuEditSceneTriggered();
    void updateIndoorScene(unsigned int nTemplateIndex);
    void updateOutdoorScene(unsigned int nSceneLength, unsigned int nSceneWidth, unsigned int nTemplateIndex,
                            unsigned int nSceneLayer);
    void deleteActionTriggered();
    void deleteSceneObjectInfor(unsigned int nDeletedSceneID);
    void cutActionTriggered();
    void copyActionTriggered();
    void pasteActionTriggered();
    void setAsStartSceneActionTriggered();
    void showSceneSetting();
    void openSceneParameterEditorDialogBySceneType();
    void openSceneParameterEditorDialog(unsigned int nSceneObjID, const QPoint& pos);

Q_SIGNALS:
    void currentSceneSelected();
    void deleteSelectedRelatedScene(unsigned int nDeleteSceneID);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private Q_SLOTS:
    void sceneSelectChanged();
    void deleteScript(unsigned int nId);

private:
    friend class SceneManagerTreeWidgetPrivate;

    SceneManagerTreeWidgetPrivate* d;
    QString sSize;
    QString sTemplate;
    QStringList sTemplateList;
    QVariant sEnvLight;
    QString sTexture;
    int nLayers = 0;
    QTreeWidgetItem* m_pPressedItem = nullptr;
    QTreeWidgetItem* m_pPreviousSelection = nullptr;
    bool m_bRightButton = false;
    // What a paste does with the clipboard item: nothing, move it (cut) or duplicate it (copy).
    enum class ClipboardOperation { NONE = 0, CUT = 1, COPY = 2 };
    ClipboardOperation m_nClipboardOperation = ClipboardOperation::NONE;
};

} // namespace ns_zarn

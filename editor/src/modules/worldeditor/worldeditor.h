// The world editor view: the 3D scene being edited, a facade over its scene implementations.
#pragma once

#include "ObjectEngineTypes.h"
#include "abstracteditor.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace ns_zarn {

class GeneralImpliment;
class VeltaneObjectProperty;

// Loads, creates, clears and saves scenes, routes keyboard, mouse and drops to the
// scene implementations, and rebuilds the view when undo or redo changed objects
// behind its back. It never connects itself to the bus: WorldEditorMessageHandler
// does. GUI thread only.
class WorldEditor : public AbstractEditor {
    Q_OBJECT

public:
    explicit WorldEditor(QWidget* parent);
    ~WorldEditor() override;

    QUuid editorUuid() const override;
    void initEditor() override;
    // Starts placing the mesh of that name under the cursor.
    virtual void addEntity(const QString& name, int x, int y);

    GeneralImpliment* generalImpliment() const { return m_pGeneralImpliment.get(); }

    // Scenes.
    void loadScene(unsigned int sceneId);
    void clearScene();
    void currentSceneDelete(unsigned int sceneId);
    void createIndoorSceneComplete(unsigned int nSceneID, unsigned int nSceneLength, unsigned int nSceneWidth,
                                   const QStringList& sTemplate, const QVariant& sEnvironmentLight);
    void createOutdoorSceneComplete(unsigned int nSceneID, unsigned short nTerrianPrecisiousSize,
                                    unsigned int nSceneLength, const QString& sTemplate,
                                    const QVariant& sEnvironmentLight, const QString& sTexture);
    void save();
    void resetEditor();

    // Undo and redo reaching the view.
    void resetEditorUIRefreshParameters(unsigned int nCurSphereID);
    void addEntityByRedoUndoOperation(unsigned int nSphereID, const QList<unsigned int>& objectIds);
    void deleteEntityByRedoUndoOperation(unsigned int nSphereID, const QList<unsigned int>& objectIds);
    void clearArrayCompleteByRedoUndoOperation(unsigned int nSphereID, unsigned int nObjectID,
                                               ENUM_OBJECT_PROPERTY property, const VeltaneObjectProperty* cleared);
    void insertArrayCompleteByRedoUndoOperation(unsigned int nSphereID, unsigned int nObjectID,
                                                ENUM_OBJECT_PROPERTY property);
    void entityObjectValueChangedByRedoUndo(unsigned int nObjectID, ENUM_OBJECT_PROPERTY property,
                                            const QVariant& oldValue, const QVariant& newValue);
    void sequenceDatarecordUndoComplete(unsigned int nRecordCommandID, const QString& sRecordName, QVariant variant);
    void sequecenDatarecordRedoComplete(unsigned int nRecordCommandID, const QString& sRecordName, QVariant variant);

    // Entities and the view.
    void setBuildAirWllStatus(bool bBuild);
    void selectAndFocusEntity(unsigned int id);
    void focusSelectEntity();
    void rebindMaterial(unsigned int materialId);
    void enableCollision(bool on);
    void enableShadowing(bool);
    // The light-map bake's completion.
    void WriteLightBuffer(std::vector<unsigned int> lightMaps);
    void resetCamera();

    // Input reaching the view through the bus: x and y are screen coordinates.
    void dropEntityToEditorByResourceID(unsigned int nResourceId, unsigned int nResType, int x, int y);
    void keyEscapeEventTriggered();

public Q_SLOTS:
    void clearSelectedInEntityManager();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    bool ctrlKeyPressed() const;
    bool altKeyPressed() const;
    bool shiftKeyPressed() const;

private:
    // Refuses a drop while something else owns the mouse; true when refused.
    bool refuseDrop(const QString& reason);
    // Adds a corner of the air wall being built at the press position.
    void addAirWallCorner(const QPoint& position);
    // Whether the undo step of a sphere concerns the scene shown; writes why not.
    bool undoStepShown(unsigned int sphere, const char* what) const;

    std::unique_ptr<GeneralImpliment> m_pGeneralImpliment;
};

} // namespace ns_zarn

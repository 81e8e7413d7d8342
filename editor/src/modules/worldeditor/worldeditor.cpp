// The world editor view: its render window and the entity operations it forwards.
#include "worldeditor.h"

#include "GraphicsRoot.h"
#include "entityplacement.h"
#include "entityselection.h"
#include "generalimpliment.h"
#include "indoorsceneimpliment.h"
#include "messagehandler/messagehandler.h"
#include "outdoorsceneimpliment.h"
#include "worldeditorlog.h"

#include <QPointer>

namespace ns_zarn {

WorldEditor::WorldEditor(QWidget* parent) : AbstractEditor(parent)
{
    // The three scene implementations are created before initEditor, and each is given this view.
    m_pGeneralImpliment = std::make_unique<GeneralImpliment>(this);
    m_pOutdoorSceneImpliment = std::make_unique<OutdoorSceneImpliment>(this);
    m_pIndoorSceneImpliment = std::make_unique<IndoorSceneImpliment>(this);
    initEditor();
    // The gizmo starts in select mode.
    graphicsRoot()->SwitchAxisActionMode(AXIS_ACTION_SELECT);
}

WorldEditor::~WorldEditor()
{
    // Before the view's own widgets go, in the order they were made.
    m_pGeneralImpliment.reset();
    // The indoor implementation is released last, after the outdoor one.
    m_pOutdoorSceneImpliment.reset();
    m_pIndoorSceneImpliment.reset();
}

QUuid WorldEditor::editorUuid() const
{
    return QUuid(QStringLiteral("worldeditoruuid"));
}

void WorldEditor::initEditor()
{
    GraphicsRoot* root = graphicsRoot();
    // The render window is bound to this widget's native handle, passed as a decimal string. Its
    // id is stored below, and later calls pass it back as renderWindowId().
    const unsigned int window =
        root->CreateRenderWindow(QString::number(winId()).toStdString(), VISIABLE_MASK_WORLD_EDITOR, false, false);
    // Resources are initialised once the window exists, and the background is set after that.
    root->InitialiseResource();
    root->SetWindowBackground(Color::BLACK, window);
    setRenderWindowId(window);
}

void WorldEditor::addEntity(const QString& name, int x, int y)
{
    // The named mesh's placement starts at the given point.
    m_pGeneralImpliment->placement().beginNamedObject(name, QPoint(x, y));
}

void WorldEditor::setBuildAirWllStatus(bool bBuild)
{
    m_pGeneralImpliment->setBuildAirWallStatus(bBuild);
}

void WorldEditor::selectAndFocusEntity(unsigned int id)
{
    // The view takes the focus first, so that following keys reach it.
    setFocus(Qt::OtherFocusReason);
    // The selection is replaced by this one entity, then the camera of this view's window focuses
    // on it.
    m_pGeneralImpliment->selection().selectOnly(id);
    graphicsRoot()->FocusObject(id, renderWindowId());
    update();
}

void WorldEditor::focusSelectEntity()
{
    const quint32 host = m_pGeneralImpliment->selection().axisEntityId();
    // With no gizmo host there is nothing to focus, and the view is not redrawn.
    if (host == EntityObjectMap::NONE)
        return;
    graphicsRoot()->FocusObject(host, renderWindowId());
    update();
}

void WorldEditor::clearSelectedInEntityManager()
{
    m_pGeneralImpliment->clearSelectedInEntityManager();
}

void WorldEditor::rebindMaterial(unsigned int materialId)
{
    graphicsRoot()->RebindMaterial(materialId);
    update();
}

void WorldEditor::enableCollision(bool on)
{
    m_pGeneralImpliment->setCollisionEnabled(on);
}

void WorldEditor::enableHDRRendering(bool on)
{
    graphicsRoot()->EnablePostRenderingEffect(POST_EFFECT_HDR, on);
    update();
}

// The flag is ignored: every call starts a light-map bake.
void WorldEditor::enableShadowing(bool)
{
    // The bake may finish after the view is gone.
    QPointer<WorldEditor> view(this);
    // The QPointer becomes null once the view is destroyed, so a late callback does nothing.
    graphicsRoot()->BakeLightMap([view](std::vector<unsigned> lightMaps) {
        if (view != nullptr)
            view->WriteLightBuffer(std::move(lightMaps));
    });
}

// The light maps are not used here. Completion is announced on the message bus and the view
// redrawn.
void WorldEditor::WriteLightBuffer(std::vector<unsigned int>)
{
    Q_EMIT MessageHandler::getInstance()->bakeLightComplete();
    update();
}

void WorldEditor::resetCamera()
{
    graphicsRoot()->ResetCamera(renderWindowId());
    update();
    qCDebug(lcWorldEditor) << "worldeditor reset camera" << renderWindowId();
}

bool WorldEditor::ctrlKeyPressed() const
{
    // The key state is read from the general implementation, which tracks the held keys.
    return m_pGeneralImpliment->isCtrlKeyPressed();
}

bool WorldEditor::altKeyPressed() const
{
    return m_pGeneralImpliment->isAltKeyPressed();
}

bool WorldEditor::shiftKeyPressed() const
{
    return m_pGeneralImpliment->isShiftKeyPressed();
}

} // namespace ns_zarn

// The resource preview view.
#include "previewentitywidget.h"

#include "Character.h"
#include "DesignRecordIds.h"
#include "GraphicsEffect.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "VeltaneObjectEngine.h"
#include "effectdefinition.h"
#include "messagehandler/messagehandler.h"
#include "utilsmodule/resourcefiles.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditorlog.h"

#include <QTimerEvent>

namespace ns_zarn {

namespace {
// Interval of the turning timer; each tick turns the shown object by m_fTurningStep.
constexpr int TURNING_INTERVAL_MS = 200;
// The resource item type that has a model to show; every other type clears the preview.
constexpr uint32_t PHOTO_GROUP_TYPE = 12;
} // namespace

// m_nTimerId is -1 while no turning timer runs. m_nShownObject is design::NONE while nothing is
// shown. m_nLastModelGroup lets changePreviewEntity keep an entity whose model group is chosen
// again.
struct PreviewEntityWidgetPrivate {
    int m_nTimerId = -1;
    unsigned int m_nShownObject = design::NONE;
    unsigned int m_nLastModelGroup = design::NONE;
    // Passed to RotateObject on each tick: 0.2 every 200 ms.
    float m_fTurningStep = 0.2f;
    bool m_bPreviewEnabled = false;
};

PreviewEntityWidget::PreviewEntityWidget(QWidget* parent)
    : AbstractEditor(parent), m_pPrivate(std::make_unique<PreviewEntityWidgetPrivate>())
{
    MessageHandler* bus = MessageHandler::getInstance();
    // The signal's third argument is ignored.
    connect(bus, &MessageHandler::resourceItemSelectChanged, this,
            [this](unsigned int group, unsigned int type, unsigned int) { changePreviewEntity(group, type); });
    connect(bus, &MessageHandler::materialCartoonValueChanged, this,
            &PreviewEntityWidget::preveiwEntityEnableCartoonEffect);
    connect(bus, &MessageHandler::takeResourcePicture, this, &PreviewEntityWidget::takeResourcePicture);
    initEditor();
}

PreviewEntityWidget::~PreviewEntityWidget() = default;

QUuid PreviewEntityWidget::editorUuid() const
{
    return QUuid(QStringLiteral("previewEntityeditor"));
}

void PreviewEntityWidget::initEditor()
{
    initPreviewWindow();
}

unsigned int PreviewEntityWidget::shownObject() const
{
    return m_pPrivate->m_nShownObject;
}

bool PreviewEntityWidget::isTurning() const
{
    return m_pPrivate->m_nTimerId != -1;
}

void PreviewEntityWidget::enablePreviewEntity(bool enable)
{
    m_pPrivate->m_bPreviewEnabled = enable;
}

void PreviewEntityWidget::removeShownObject()
{
    // Nothing to remove when no object is shown.
    if (m_pPrivate->m_nShownObject == design::NONE)
        return;
    graphicsRoot()->RemoveObject(m_pPrivate->m_nShownObject);
    // The stored id is reset to design::NONE after the call, whatever the call's outcome.
    m_pPrivate->m_nShownObject = design::NONE;
}

void PreviewEntityWidget::startTurning()
{
    // The check keeps one turning timer; only ticks of the stored id turn the object.
    if (m_pPrivate->m_nTimerId == -1)
        m_pPrivate->m_nTimerId = startTimer(TURNING_INTERVAL_MS, Qt::CoarseTimer);
}

// Only photo groups show a model. Their model group is loaded, an entity of the same group is
// kept, and any other entity is replaced. A mesh that fails to load leaves nothing shown and is
// reported.
void PreviewEntityWidget::changePreviewEntity(unsigned int nResGroupID, unsigned int nType)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (nResGroupID == resources->InvalidGroupId())
        return;
    if (nType != PHOTO_GROUP_TYPE) {
        // A chosen row of another kind (a particle system, a character, ...) has no
        // model to show: the model of an earlier row does not stay as if it were its.
        removeShownObject();
        update();
        return;
    }
    const unsigned int modelGroup = resources->GetModelGroupOfPhotoGroup(nResGroupID);
    if (modelGroup == resources->InvalidGroupId())
        return;
    qCDebug(lcWorldEditor) << "load mesh ResourceGroupID and modelID IS" << nResGroupID << modelGroup;
    // The group is loaded on every choice, even when the same model stays shown.
    resources->LoadResourceByGroup(modelGroup, true, false, 1);
    // If two photo groups share model group 7, choosing the second keeps the entity and its fitted
    // view.
    if (m_pPrivate->m_nShownObject != design::NONE && modelGroup == m_pPrivate->m_nLastModelGroup)
        return;
    removeShownObject();
    GraphicsRoot* root = graphicsRoot();
    // The group's loading tells nothing: a mesh that did not load makes no entity.
    const unsigned int shown = root->AddEntityByGroup(modelGroup, VISIABLE_MASK_RESOURCE_PREVIEW, renderWindowId());
    if (shown == design::NONE) {
        const QString file = ResourceFiles::fileOf(resources->GetMeshFromModelGroup(modelGroup));
        const QString name = QString::fromStdString(resources->GetGroupName(nResGroupID));
        qCWarning(lcWorldEditor) << "the model" << name << "of the group" << modelGroup << "did not load from" << file;
        UserDialogs::current().showToolTip(
            mapToGlobal(QPoint(0, 0)),
            tr("The model %1 could not be loaded from %2: the preview shows nothing.").arg(name, file), this);
        update();
        return;
    }
    m_pPrivate->m_nShownObject = shown;
    // The preview object gets no physics, shadow casting or light-map baking, and is then fitted
    // into this window.
    root->DisableObjectPhysics(shown);
    root->SetCastShadow(false, shown);
    root->SetBakeLightMap(false, shown);
    root->FitToWindow(shown, renderWindowId());
    update();
    // Recorded only on success, so after a failed load the same group is tried again.
    m_pPrivate->m_nLastModelGroup = modelGroup;
}

void PreviewEntityWidget::addEntity(const QString& name)
{
    removeShownObject();
    // The new object's id becomes the shown one; unlike previewCharacter, no repaint is requested.
    m_pPrivate->m_nShownObject =
        graphicsRoot()->AddObject(name.toStdString(), 0, 0, 0, VISIABLE_MASK_RESOURCE_PREVIEW, std::string());
}

void PreviewEntityWidget::addEntity(const QString& name, int, int)
{
    // This overload neither removes the shown object nor stores the new id, and its int arguments
    // are ignored.
    graphicsRoot()->AddObject(name.toStdString(), 0, 0, 0, VISIABLE_MASK_RESOURCE_PREVIEW, std::string());
}

bool PreviewEntityWidget::previewCharacter(unsigned int resourceId)
{
    removeShownObject();
    // The id is stored even when it is design::NONE; the return value reports whether a character
    // was added.
    m_pPrivate->m_nShownObject = graphicsRoot()->AddCharacter(resourceId, VISIABLE_MASK_SCENE_MARKER, renderWindowId());
    update();
    return m_pPrivate->m_nShownObject != design::NONE;
}

bool PreviewEntityWidget::previewAnimationClip(unsigned int resourceId, const QString& clipName)
{
    removeShownObject();
    GraphicsRoot* root = graphicsRoot();
    m_pPrivate->m_nShownObject = root->AddCharacter(resourceId, VISIABLE_MASK_SCENE_MARKER, renderWindowId());
    if (m_pPrivate->m_nShownObject == design::NONE)
        return false;
    // Turning starts only once the character exists.
    startTurning();
    // The clip plays only when the object is a Character; any other object is still shown and
    // turned.
    if (auto* character = dynamic_cast<Character*>(root->GetGraphicsObject(m_pPrivate->m_nShownObject)))
        character->ClipPreview(clipName.toStdString(), true);
    update();
    return true;
}

bool PreviewEntityWidget::preview2DEffect(unsigned int objectId, unsigned int type)
{
    removeShownObject();
    GraphicsRoot* root = graphicsRoot();
    IObject* definition = VeltaneObjectEngine::GetSingletonPtr()->GetIObjectPtr(objectId);
    if (definition == nullptr)
        return false;
    // A definition without RESOURCE_ID passes design::NONE as the resource.
    const unsigned int resourceId =
        definition->HaveProperty(design::RESOURCE_ID) ? (*definition)[design::RESOURCE_ID].AsUint32() : design::NONE;
    m_pPrivate->m_nShownObject = addDefinedEffectObject(*root, type, resourceId, effectNumberTexts(*definition),
                                                        VISIABLE_MASK_SCENE_MARKER, renderWindowId());
    if (m_pPrivate->m_nShownObject == design::NONE)
        return false;
    startTurning();
    if (auto* effect = dynamic_cast<GraphicsEffect*>(root->GetGraphicsObject(m_pPrivate->m_nShownObject)))
        effect->PlayEffect();
    update();
    return true;
}

void PreviewEntityWidget::clearPreview()
{
    removeShownObject();
}

void PreviewEntityWidget::preveiwEntityEnableCartoonEffect(unsigned int nMaterialID)
{
    graphicsRoot()->BindMaterial(m_pPrivate->m_nShownObject, nMaterialID);
    update();
}

void PreviewEntityWidget::takeResourcePicture(unsigned int modResId, unsigned int matResId)
{
    graphicsRoot()->TakePicture(modResId, matResId);
}

void PreviewEntityWidget::stopTimer()
{
    if (m_pPrivate->m_nTimerId != -1)
        killTimer(m_pPrivate->m_nTimerId);
    // Reset even when no timer ran, so isTurning reads false afterwards.
    m_pPrivate->m_nTimerId = -1;
}

void PreviewEntityWidget::timerEvent(QTimerEvent* event)
{
    // Ticks of any other timer are ignored here.
    if (event->timerId() != m_pPrivate->m_nTimerId)
        return;
    // Turns the shown object by one step and repaints.
    graphicsRoot()->RotateObject(m_pPrivate->m_nShownObject, m_pPrivate->m_fTurningStep);
    update();
}

} // namespace ns_zarn

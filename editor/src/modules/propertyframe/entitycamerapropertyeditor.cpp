// The camera entity page: reconciling record and camera on load, and the edits it sends or writes.
#include "entitycamerapropertyeditor.h"

#include "CameraObject.h"
#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"
#include "resourcemanager/designrecords.h"
#include "ui_entitycamerapropertyeditor.h"
#include "utilsmodule/editorengine.h"

#include <functional>

namespace ns_zarn {

namespace {
// Mode values as the record stores them; indexOfMode and modeOfIndex map them to combo indices.
constexpr unsigned int TRACKED_VIEW = 1;
constexpr unsigned int FIXED_VIEW = 2;

// One clip or view value: the record's wins and goes to the camera; a missing one
// is taken from the camera into the record. Answers the value to show.
float reconcile(IObject& record, ENUM_OBJECT_PROPERTY property, const std::function<float()>& fromCamera,
                const std::function<void(float)>& toCamera)
{
    // The record holds the value: the camera is set to it.
    if (record.HaveProperty(property)) {
        const float stored = record[property].AsReal();
        toCamera(stored);
        return stored;
    }
    // The record lacks the value: the camera's current value is written into the record. The load
    // runs with data recording off, so this write makes no undo step.
    const float current = fromCamera();
    record.SetProperty(property, current);
    return current;
}
} // namespace

EntityCameraPropertyEditor::EntityCameraPropertyEditor(QWidget* parent)
    : AbstractEntityPropertyEditor(parent), m_Form(std::make_unique<Ui::EntityCameraPropertyEditor>())
{
    m_Form->setupUi(this);
    // The name goes as it is typed; a refused one (emptied) is put back once the edit is left.
    connect(m_Form->pEntityNameEdit, &QLineEdit::editingFinished, this, [this] {
        if (m_Form->pEntityNameEdit->text() != shownName())
            sendName(*m_Form->pEntityNameEdit);
    });
    // QOverload picks the double overload of valueChanged, since the spin box also has other
    // valueChanged overloads.
    const auto valueChanged = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    for (QDoubleSpinBox* box : {m_Form->pXPos, m_Form->pYPos, m_Form->pZPos})
        connect(box, valueChanged, this, &EntityCameraPropertyEditor::entityPositionValueChanged);
    for (QDoubleSpinBox* box : {m_Form->pXRotation, m_Form->pYRotation, m_Form->pZRotation})
        connect(box, valueChanged, this, &EntityCameraPropertyEditor::entityRotationValueChanged);
}

EntityCameraPropertyEditor::~EntityCameraPropertyEditor() = default;

// Examples: mode 1 gives 0, modes 0 and 2 give 1, mode 3 gives -1.
int EntityCameraPropertyEditor::indexOfMode(unsigned int mode)
{
    if (mode == TRACKED_VIEW)
        return 0;
    return mode == 0 || mode == FIXED_VIEW ? 1 : -1;
}

unsigned int EntityCameraPropertyEditor::modeOfIndex(int index)
{
    // Every index other than 0, including -1, gives FIXED_VIEW.
    return index == 0 ? TRACKED_VIEW : FIXED_VIEW;
}

void EntityCameraPropertyEditor::clearContent()
{
    // Under the guard, so clearing the boxes and resetting the combo and checkbox sends no edit.
    Updating updating(*this);
    m_Form->pEntityNameEdit->clear();
    m_Form->pModeComboBox->setCurrentIndex(0);
    for (QDoubleSpinBox* box : {m_Form->pFovEdit, m_Form->pMaxFarEdit, m_Form->pMaxNearEdit})
        box->clear();
    m_Form->pPerspecitivityCheckBox->setChecked(false);
}

void EntityCameraPropertyEditor::updateEntityProperty(unsigned int nEntityId, unsigned int nObjectId)
{
    // Both ids are stored before the checks below, so an early return still leaves the page
    // pointing at this entity and record, and the game-rotate handler writes to this record.
    m_nEntityId = nEntityId;
    m_nObjectId = nObjectId;
    GraphicsRoot* root = EditorEngine::currentGraphicsRoot();
    auto* camera = root != nullptr ? dynamic_cast<CameraObject*>(root->GetGraphicsObject(nEntityId)) : nullptr;
    IObject* record = designrecord::findRecord(nObjectId);
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    // If any of the three is missing, the controls keep whatever they showed before.
    if (camera == nullptr || record == nullptr || engine == nullptr)
        return;
    Updating updating(*this);
    // The recording state is remembered so it is switched back on only if it was on; no return
    // comes between disabling and re-enabling it.
    const bool recording = engine->IsDataRecording();
    engine->DisableDataRecording();

    showName(*m_Form->pEntityNameEdit, designrecord::readText(*record, design::ENTITY_NAME));
    showVector(root->GetObjectPosition(nEntityId), *m_Form->pXPos, *m_Form->pYPos, *m_Form->pZPos);
    showVector(root->GetObjectRotation(nEntityId), *m_Form->pXRotation, *m_Form->pYRotation, *m_Form->pZRotation);

    // The record's mode wins and is narrowed to 16 bits for the camera; without it, the camera's
    // mode is stored in the record.
    if (record->HaveProperty(design::CAMERA_MODE))
        camera->m_CameraMode = static_cast<uint16_t>((*record)[design::CAMERA_MODE].AsUint32());
    else
        record->SetProperty(design::CAMERA_MODE, static_cast<unsigned int>(camera->m_CameraMode));
    // The combo shows the mode now held, by the same coding either way.
    const int index = indexOfMode(camera->m_CameraMode);
    // With -1, for example for a stored mode 3, the combo keeps its previous index.
    if (index >= 0)
        m_Form->pModeComboBox->setCurrentIndex(index);

    // The field of view and both clip distances each follow reconcile: the record's value goes to
    // the camera, or the camera's value goes to the record.
    m_Form->pFovEdit->setValue(reconcile(
        *record, design::CAMERA_FOV, [camera] { return camera->GetFov(); },
        [camera](float fov) { camera->SetFov(fov); }));
    m_Form->pMaxFarEdit->setValue(reconcile(
        *record, design::CAMERA_FAR_CLIP, [camera] { return camera->GetFarClipDistance(); },
        [camera](float distance) { camera->SetFarClipDistance(distance); }));
    m_Form->pMaxNearEdit->setValue(reconcile(
        *record, design::CAMERA_NEAR_CLIP, [camera] { return camera->GetNearClipDistance(); },
        [camera](float distance) { camera->SetNearClipDistance(distance); }));

    bool perspective = true;
    if (record->HaveProperty(design::CAMERA_PERSPECTIVE)) {
        perspective = (*record)[design::CAMERA_PERSPECTIVE].AsBool();
        camera->SetProjectionType(perspective ? Ogre::PT_PERSPECTIVE : Ogre::PT_ORTHOGRAPHIC);
    } else {
        // Any projection other than orthographic counts as perspective.
        perspective = camera->GetProjectionType() != Ogre::PT_ORTHOGRAPHIC;
        record->SetProperty(design::CAMERA_PERSPECTIVE, perspective);
    }
    m_Form->pPerspecitivityCheckBox->setChecked(perspective);
    // Without the flag in the record, the checkbox keeps its previous state, and nothing is
    // written to the record.
    if (record->HaveProperty(design::CAMERA_GAME_ROTATE))
        m_Form->pGameRotateCheckBox->setChecked((*record)[design::CAMERA_GAME_ROTATE].AsBool());

    if (recording)
        engine->EnableDataRecording();
}

void EntityCameraPropertyEditor::on_pEntityNameEdit_textChanged(const QString&)
{
    // Every keystroke sends an accepted name. A refused one stays in the edit until the edit is
    // left.
    sendName(*m_Form->pEntityNameEdit, Typing::GOING_ON);
}

void EntityCameraPropertyEditor::entityPositionValueChanged()
{
    sendPosition(*m_Form->pXPos, *m_Form->pYPos, *m_Form->pZPos);
}

void EntityCameraPropertyEditor::entityRotationValueChanged()
{
    sendRotation(*m_Form->pXRotation, *m_Form->pYRotation, *m_Form->pZRotation);
}

void EntityCameraPropertyEditor::on_pFovEdit_valueChanged(double dFov)
{
    // The box's ends are no field of view a camera can take.
    if (!m_bUpdating && dFov != 0.0 && dFov != 180.0)
        Q_EMIT MessageHandler::getInstance()->setCameraFovParameter(static_cast<float>(dFov));
}

void EntityCameraPropertyEditor::on_pMaxFarEdit_valueChanged(double dMaxFar)
{
    // A value of 0 is not sent.
    if (!m_bUpdating && dMaxFar != 0.0)
        Q_EMIT MessageHandler::getInstance()->setCameraMaxFarClip(static_cast<float>(dMaxFar));
}

void EntityCameraPropertyEditor::on_pMaxNearEdit_valueChanged(double dMaxNear)
{
    if (!m_bUpdating && dMaxNear != 0.0)
        Q_EMIT MessageHandler::getInstance()->setCameraMaxNearClip(static_cast<float>(dMaxNear));
}

void EntityCameraPropertyEditor::on_pModeComboBox_currentIndexChanged(int nIndex)
{
    // The combo index is sent as it is, not the stored mode value; for example, index 0 stands for
    // mode 1.
    if (!m_bUpdating)
        Q_EMIT MessageHandler::getInstance()->setCameraMode(nIndex);
}

void EntityCameraPropertyEditor::on_pPerspecitivityCheckBox_stateChanged(int nPer)
{
    // The partial state carries no projection, so it sends nothing. Checked sends 1 and unchecked
    // sends 0.
    if (m_bUpdating || nPer == Qt::PartiallyChecked)
        return;
    Q_EMIT MessageHandler::getInstance()->setCameraPerspective(nPer == Qt::Checked ? 1 : 0);
}

void EntityCameraPropertyEditor::on_pGameRotateCheckBox_clicked(bool bRotate)
{
    // Uses the record id of the last load. A record that no longer exists makes the click change
    // nothing.
    IObject* record = designrecord::findRecord(m_nObjectId);
    if (m_bUpdating || record == nullptr)
        return;
    // Its own undo package, so undoing the next edit does not take the flag along.
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    // BeginRecord and EndRecord bracket this single write, which is recorded against the current
    // edit sphere.
    history->BeginRecord();
    record->SetProperty(design::CAMERA_GAME_ROTATE, bRotate);
    history->EndRecord(DataSphereManager::getInstance()->currentEditSphere(), std::string());
}

} // namespace ns_zarn

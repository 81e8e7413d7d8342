// The static entity page: which controls a kind shows, loading without echo, and the edits it sends.
#include "entitystaticpropertyeditor.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/designrecords.h"
#include "ui_entitystaticpropertyeditor.h"
#include "utilsmodule/editorengine.h"
#include "utilsmodule/fieldinedit.h"

namespace ns_zarn {

// The shadow and surround check boxes are not connected here: their on_<object>_<signal> slots are
// found by name when setupUi runs Qt's auto-connection.
EntityStaticPropertyEditor::EntityStaticPropertyEditor(QWidget* parent)
    : AbstractEntityPropertyEditor(parent), m_Form(std::make_unique<Ui::EntityStaticPropertyEditor>())
{
    m_Form->setupUi(this);
    takeOnReturnOrLeave(*m_Form->pNameLineEdit, [this] { nameLineEditTextChanged(); });
    // QOverload picks valueChanged(double); the spin box declares more than one valueChanged, so a
    // plain member pointer would be ambiguous.
    const auto valueChanged = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    // All three axes share one slot that re-reads every box, so a change to any axis sends the
    // whole vector.
    for (QDoubleSpinBox* box : {m_Form->pPos_XSpinBox, m_Form->pPos_YSpinBox, m_Form->pPos_ZSpinBox})
        connect(box, valueChanged, this, &EntityStaticPropertyEditor::entityPositionValueChanged);
    for (QDoubleSpinBox* box : {m_Form->pRotation_XSpinBox, m_Form->pRotation_YSpinBox, m_Form->pRotation_ZSpinBox})
        connect(box, valueChanged, this, &EntityStaticPropertyEditor::entityRotationValueChanged);
    // Only the X box carries the scale, which is one number (GetObjectScale fills it with
    // setValue).
    connect(m_Form->pScale_XSpinBox, valueChanged, this, &EntityStaticPropertyEditor::entityScaleValueChanged);
}

EntityStaticPropertyEditor::~EntityStaticPropertyEditor() = default;

// A trigger, start point or way point shows position and rotation but hides scale, surround and
// shadow; an air wall hides all of them; any other kind shows everything.
void EntityStaticPropertyEditor::setEntityType(int nType)
{
    const bool marker =
        nType == OBJECT_TYPE_TRIGGER || nType == OBJECT_TYPE_START_POINT || nType == OBJECT_TYPE_WAY_POINT;
    const bool airWall = nType == OBJECT_TYPE_AIR_WALL;
    const bool transform = !airWall;
    const bool everything = !marker && !airWall;
    m_Form->pPositionGroupBox->setVisible(transform);
    m_Form->pRotationGroupBox->setVisible(transform);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_Form->pScaleLabel, m_Form->pScale_XSpinBox, m_Form->pSurroundCheckBox,
                                         m_Form->pSurroundLabel, m_Form->pShadowCheckBox, m_Form->pShadowLabel})
        control->setVisible(everything);
}

void EntityStaticPropertyEditor::clearContent()
{
    // The clearing sits inside an Updating scope, like the load, because clearing a box or
    // unchecking a check box can fire a slot that sends an edit.
    Updating updating(*this);
    m_Form->pNameLineEdit->clear();
    for (QDoubleSpinBox* box :
         {m_Form->pScale_XSpinBox, m_Form->pPos_XSpinBox, m_Form->pPos_YSpinBox, m_Form->pPos_ZSpinBox,
          m_Form->pRotation_XSpinBox, m_Form->pRotation_YSpinBox, m_Form->pRotation_ZSpinBox})
        box->clear();
    m_Form->pShadowCheckBox->setChecked(false);
    m_Form->pSurroundCheckBox->setChecked(false);
}

void EntityStaticPropertyEditor::updateEntityProperty(unsigned int nEntityId, unsigned int nObjectId)
{
    // The id is kept before the checks below, so with no record or no graphics root the page holds
    // the new id while its controls still show the old values.
    m_nEntityId = nEntityId;
    const IObject* record = designrecord::findRecord(nObjectId);
    GraphicsRoot* root = EditorEngine::currentGraphicsRoot();
    if (record == nullptr || root == nullptr)
        return;
    {
        // The braces end the Updating scope before the way point signal below, so only the control
        // writes sit inside it.
        Updating updating(*this);
        showName(*m_Form->pNameLineEdit, designrecord::readText(*record, design::ENTITY_NAME));
        m_Form->pShadowCheckBox->setChecked(root->GetBakeLightMap(nEntityId));
        m_Form->pSurroundCheckBox->setChecked(root->GetRuntimePhysics(nEntityId));
        showVector(root->GetObjectPosition(nEntityId), *m_Form->pPos_XSpinBox, *m_Form->pPos_YSpinBox,
                   *m_Form->pPos_ZSpinBox);
        showVector(root->GetObjectRotation(nEntityId), *m_Form->pRotation_XSpinBox, *m_Form->pRotation_YSpinBox,
                   *m_Form->pRotation_ZSpinBox);
        m_Form->pScale_XSpinBox->setValue(root->GetObjectScale(nEntityId));
    }
    // HaveProperty is checked before the kind is read; on each load, only a way point announces
    // its position.
    if (record->HaveProperty(design::ENTITY_KIND) && (*record)[design::ENTITY_KIND].AsInt32() == OBJECT_TYPE_WAY_POINT)
        Q_EMIT MessageHandler::getInstance()->waypointPosChanged(nEntityId);
}

void EntityStaticPropertyEditor::nameLineEditTextChanged()
{
    sendName(*m_Form->pNameLineEdit);
}

void EntityStaticPropertyEditor::entityPositionValueChanged()
{
    sendPosition(*m_Form->pPos_XSpinBox, *m_Form->pPos_YSpinBox, *m_Form->pPos_ZSpinBox);
}

void EntityStaticPropertyEditor::entityRotationValueChanged()
{
    sendRotation(*m_Form->pRotation_XSpinBox, *m_Form->pRotation_YSpinBox, *m_Form->pRotation_ZSpinBox);
}

void EntityStaticPropertyEditor::entityScaleValueChanged()
{
    // The library keeps the scale as a float: the value travels at that precision.
    if (!m_bUpdating)
        Q_EMIT MessageHandler::getInstance()->sceneEntityScaleValueChange(
            static_cast<float>(m_Form->pScale_XSpinBox->value()));
}

void EntityStaticPropertyEditor::on_pShadowCheckBox_stateChanged(int nState)
{
    // Qt::Unchecked, PartiallyChecked and Checked all fall in this range, so a partially checked
    // box is sent as on.
    if (!m_bUpdating && nState >= Qt::Unchecked && nState <= Qt::Checked)
        Q_EMIT MessageHandler::getInstance()->entityShadowStateChanged(nState != Qt::Unchecked);
}

void EntityStaticPropertyEditor::on_pSurroundCheckBox_stateChanged(int nState)
{
    if (!m_bUpdating && nState >= Qt::Unchecked && nState <= Qt::Checked)
        Q_EMIT MessageHandler::getInstance()->entitySurroundStateChanged(nState != Qt::Unchecked);
}

} // namespace ns_zarn

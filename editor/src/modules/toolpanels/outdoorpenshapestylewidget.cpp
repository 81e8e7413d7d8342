// The terrain brush selector: button groups whose presses become the shape and style signals.
#include "outdoorpenshapestylewidget.h"

#include "TerrainBrushTypes.h"
#include "ui_outdoorpenshapestylewidget.h"
#include "utilsmodule/panellook.h"

#include <QButtonGroup>

namespace ns_zarn {

// Buttons are made checkable and given the BUSH_* constants as group ids, so the ids carried by
// the two signals are those constants.
OutdoorPenShapeStyleWidget::OutdoorPenShapeStyleWidget(QWidget* parent)
    : QWidget(parent), m_Form(std::make_unique<Ui::OutdoorPenShapeStyleWidget>())
{
    m_Form->setupUi(this);
    PanelLook::flattenToolButtons(this);
    for (QToolButton* button : {m_Form->pRingShapeBtn, m_Form->pSquareShapeBtn, m_Form->pDiamondShapeBtn,
                                m_Form->pSolidBtn, m_Form->pPaintBtn})
        button->setCheckable(true);

    // Both groups are exclusive by default, so exactly one shape and one style stay checked once
    // set.
    m_pShapeGroup = new QButtonGroup(this);
    m_pShapeGroup->addButton(m_Form->pRingShapeBtn, BUSH_TYPE_RING);
    m_pShapeGroup->addButton(m_Form->pSquareShapeBtn, BUSH_TYPE_SQUARE);
    m_pShapeGroup->addButton(m_Form->pDiamondShapeBtn, BUSH_TYPE_DIAMOND);
    m_pStyleGroup = new QButtonGroup(this);
    m_pStyleGroup->addButton(m_Form->pSolidBtn, BUSH_STYLE_SOLID);
    m_pStyleGroup->addButton(m_Form->pPaintBtn, BUSH_STYLE_PAINT);

    // The start values are the world editor's own; checking them announces nothing.
    m_Form->pRingShapeBtn->setChecked(true);
    // These are checked before the presses are connected, and setChecked never emits idPressed, so
    // no start value is sent.
    m_Form->pSolidBtn->setChecked(true);

    // Signal-to-signal connection: the pressed id is passed on unchanged.
    connect(m_pShapeGroup, &QButtonGroup::idPressed, this, &OutdoorPenShapeStyleWidget::penShapeSelected);
    connect(m_pStyleGroup, &QButtonGroup::idPressed, this, &OutdoorPenShapeStyleWidget::penStyleSelected);
}

OutdoorPenShapeStyleWidget::~OutdoorPenShapeStyleWidget() = default;

// An id with no button leaves the current check as it is. Checking emits no press, so nothing
// reaches the embedding panel.
void OutdoorPenShapeStyleWidget::setCurrentBrushShape(int nShape)
{
    if (QAbstractButton* button = m_pShapeGroup->button(nShape))
        button->setChecked(true);
}

void OutdoorPenShapeStyleWidget::setCurrentBrushStyle(int nStyle)
{
    if (QAbstractButton* button = m_pStyleGroup->button(nStyle))
        button->setChecked(true);
}

// Disables the whole shape box, not single buttons.
void OutdoorPenShapeStyleWidget::setPenShapeDisabled(bool bDisabled)
{
    m_Form->pShapeGroupBox->setDisabled(bDisabled);
}

void OutdoorPenShapeStyleWidget::setPenStyleDisabled(bool bDisabled)
{
    m_Form->pStyleGroupBox->setDisabled(bDisabled);
}

} // namespace ns_zarn

// The outdoor tool panel: switches its pages, announces the operation, enables the pages as a whole.
#include "outdooreditorwidget.h"

#include "messagehandler/messagehandler.h"
#include "ui_outdooreditorwidget.h"
#include "utilsmodule/panellook.h"

#include <QButtonGroup>

namespace ns_zarn {

OutdoorEditorWidget::OutdoorEditorWidget(QWidget* parent)
    : QWidget(parent), m_Form(std::make_unique<Ui::OutdoorEditorWidget>())
{
    // The form must be set up before any m_Form member is touched, and before its tool buttons can
    // be flattened.
    m_Form->setupUi(this);
    PanelLook::flattenToolButtons(this);
    setWindowTitle(tr("Outdoor Eidtor"));
    m_pButtonGroup = new QButtonGroup(this);
    // The position in this list is the button id, which doubles as the stacked page index and as
    // the operation code announced on the bus; reordering the list changes what each button
    // selects.
    const QList<QAbstractButton*> buttons = {m_Form->pMaterialBtn, m_Form->pMountainBtn, m_Form->pWaterBtn,
                                             m_Form->pLightSkyBoxBtn};
    for (int id = 0; id < buttons.size(); ++id) {
        // Checkable buttons in one group are exclusive, so exactly one tool stays pressed after
        // the first click.
        buttons[id]->setCheckable(true);
        m_pButtonGroup->addButton(buttons[id], id);
    }
    m_Form->stackedWidget->setCurrentIndex(0);
    clearInfoLabels();
    // The pages start disabled; a button click or an editorToolStatusDisabled(false) from the bus
    // enables them.
    m_Form->stackedWidget->setEnabled(false);
    connectMessage();
}

OutdoorEditorWidget::~OutdoorEditorWidget() = default;

void OutdoorEditorWidget::connectMessage()
{
    // idClicked hands the button id straight through as the page index and operation.
    connect(m_pButtonGroup, &QButtonGroup::idClicked, this, &OutdoorEditorWidget::setCurrentOutdoorOperate);
    connect(MessageHandler::getInstance(), &MessageHandler::editorToolStatusDisabled, this,
            &OutdoorEditorWidget::setEditToolDisabled);
}

void OutdoorEditorWidget::setEditToolDisabled(bool bDisabled)
{
    // The information lines are emptied whether the tools are being enabled or disabled.
    clearInfoLabels();
    m_Form->stackedWidget->setDisabled(bDisabled);
}

void OutdoorEditorWidget::setCurrentOutdoorOperate(int nOperate)
{
    m_Form->stackedWidget->setCurrentIndex(nOperate);
    clearInfoLabels();
    // A click enables the pages even if the bus disabled them earlier; the announcement follows
    // the page switch.
    m_Form->stackedWidget->setEnabled(true);
    Q_EMIT MessageHandler::getInstance()->setCurrentOutdoorOperatinType(nOperate);
}

void OutdoorEditorWidget::clearInfoLabels()
{
    m_Form->page->clearInfoLabel();
    m_Form->page_2->clearInfoLabel();
    m_Form->page_3->clearInfoLabel();
    m_Form->page_4->clearInfoLabel();
}

} // namespace ns_zarn

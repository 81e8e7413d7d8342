// The floating panel's title bar.
#include "dragdropcontainertitlebar.h"

#include "ui_dragdropcontainertitlebar.h"
#include "utilsmodule/panellook.h"

#include <QStyle>

namespace ns_zarn {

// Both the form and this widget are built here; the form is owned through m_Form and lives as long
// as the widget does.
DragDropContainerTitleBar::DragDropContainerTitleBar(QWidget* parent)
    : QWidget(parent), m_Form(std::make_unique<Ui::DragDropContainerTitleBar>())
{
    // setupUi must run first: it creates the label and buttons that every later line reaches
    // through m_Form.
    m_Form->setupUi(this);
    PanelLook::paintWhite(this);
    // Each button takes the current style's standard title-bar picture; no click handler is
    // connected to any of them.
    m_Form->pMinmumBtn->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
    m_Form->pMaximumBtn->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    m_Form->pCloseBtn->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
}

// Defaulted here, where the form class is complete, because the unique_ptr needs that to delete
// it.
DragDropContainerTitleBar::~DragDropContainerTitleBar() = default;

void DragDropContainerTitleBar::setTitleText(const QString& text)
{
    m_Form->pTitleLabel->setText(text);
}

QString DragDropContainerTitleBar::titleText() const
{
    // The label holds the only copy of the title, so this reads back whatever setTitleText last
    // put there.
    return m_Form->pTitleLabel->text();
}

} // namespace ns_zarn

// The right dock's tabs.
#include "edittoolresmanagewidget.h"

#include "ui_edittoolresmanagewidget.h"

namespace ns_zarn {

EditToolResManageWidget::EditToolResManageWidget(QWidget* parent)
    : QTabWidget(parent), m_Form(std::make_unique<Ui::EditToolResManageWidget>())
{
    m_Form->setupUi(this);
}

// Defined here, where Ui::EditToolResManageWidget is a complete type, which unique_ptr's deleter
// needs.
EditToolResManageWidget::~EditToolResManageWidget() = default;

} // namespace ns_zarn

// The left dock's content and its split.
#include "sceneresmanagewidget.h"

#include "ui_sceneresmanagewidget.h"

#include <QLayout>
#include <QResizeEvent>

namespace ns_zarn {

SceneResManageWidget::SceneResManageWidget(QWidget* parent)
    : QWidget(parent), m_Form(std::make_unique<Ui::SceneResManageWidget>())
{
    m_Form->setupUi(this);
}

SceneResManageWidget::~SceneResManageWidget() = default;

QSize SceneResManageWidget::sizeHint() const
{
    // The widest minimum width among the splitter's panels, plus the layout's side margins: panels
    // of 180 and 240 with margins of 9 give 258; the height stays QWidget's own.
    int panels = 0;
    for (int index = 0; index < m_Form->splitter->count(); ++index)
        panels = qMax(panels, m_Form->splitter->widget(index)->minimumSizeHint().width());
    const QMargins margins = layout()->contentsMargins();
    return QSize(panels + margins.left() + margins.right(), QWidget::sizeHint().height());
}

void SceneResManageWidget::resizeEvent(QResizeEvent* event)
{
    // Integer fifths of the new height: 503 gives 100, so sizes 200 and 300, and the splitter
    // places the 3 pixels left over.
    const int fifth = event->size().height() / 5;
    m_Form->splitter->setSizes({2 * fifth, 3 * fifth});
    QWidget::resizeEvent(event);
}

} // namespace ns_zarn

// The workspace and its world editor view.
#include "workspacewidget.h"

#include "applog.h"
#include "worldeditor/abstracteditor.h"
#include "worldeditor/worldeditorfactory.h"

#include <QHBoxLayout>

namespace ns_zarn {

WorkspaceWidget::WorkspaceWidget(QWidget* parent) : QFrame(parent), m_Factory(std::make_unique<WorldEditorFactory>())
{
    qCDebug(lcApp) << "creating CentralWorkspace";
    auto* layout = new QHBoxLayout();
    if (AbstractEditor* view = m_Factory->createEditor(WORLD_EDITOR))
        layout->addWidget(view, 0, Qt::Alignment());
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
}

// The view is a child: it goes with the frame, and the factory skips it then.
WorkspaceWidget::~WorkspaceWidget() = default;

} // namespace ns_zarn

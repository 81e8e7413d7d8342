// The small environment editor.
#include "smallenvironmenteditor.h"

#include "GraphicsRoot.h"

#include <QMenu>
#include <QMouseEvent>

namespace ns_zarn {

// The menu is a child of the editor, so Qt deletes it together with the editor.
SmallEnvironmentEditor::SmallEnvironmentEditor(QWidget* parent)
    : EnvironmentGeneralEditor(parent), m_pContextMenu(new QMenu(this))
{
    QAction* createWall = m_pContextMenu->addAction(tr("create wall"));
    connect(createWall, &QAction::triggered, this, &SmallEnvironmentEditor::showCreateWallDialog);
    initEditor();
    resize(800, 800);
}

QUuid SmallEnvironmentEditor::editorUuid() const
{
    return QUuid(QStringLiteral("smallmapditor"));
}

void SmallEnvironmentEditor::mousePressEvent(QMouseEvent* event)
{
    // The `&&` chain stops early, so the pick runs only for a right press without Ctrl or Alt. The
    // menu opens only when that pick finds nothing.
    if (event->button() == Qt::RightButton && !ctrlKeyPressed() && !altKeyPressed() &&
        graphicsRoot()->PickObject(event->pos().x(), event->pos().y(), renderWindowId()) == GRAPHICS_PICK_NOTHING)
        m_pContextMenu->popup(event->globalPos());
    // The base handler runs for every press, including one that opened the menu.
    WorldEditor::mousePressEvent(event);
}

} // namespace ns_zarn

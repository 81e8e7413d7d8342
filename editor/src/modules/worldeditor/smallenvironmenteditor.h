// The small environment editor: a world editor with a wall menu on empty ground, made by no editor kind.
#pragma once

#include "environmenteditors.h"

class QMenu;

namespace ns_zarn {

// Has a second render window of its own (its initialisation runs twice) and an 800
// by 800 size; a right press on empty ground without Ctrl or Alt opens its menu.
class SmallEnvironmentEditor : public EnvironmentGeneralEditor {
    Q_OBJECT

public:
    explicit SmallEnvironmentEditor(QWidget* parent);
    QUuid editorUuid() const override;

    QMenu* contextMenu() const { return m_pContextMenu; }

public Q_SLOTS:
    void showCreateWallDialog() {}

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QMenu* m_pContextMenu;
};

} // namespace ns_zarn

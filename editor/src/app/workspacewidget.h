// The middle area of the main window: the world editor view.
#pragma once

#include <QFrame>

#include <memory>

namespace ns_zarn {

class WorldEditorFactory;

// Makes the world editor view through the editor factory and fills itself with it.
// The factory (and with it the view's bus wiring) lives as long as the workspace.
class WorkspaceWidget : public QFrame {
    Q_OBJECT

public:
    explicit WorkspaceWidget(QWidget* parent);
    ~WorkspaceWidget() override;

private:
    std::unique_ptr<WorldEditorFactory> m_Factory;
};

} // namespace ns_zarn

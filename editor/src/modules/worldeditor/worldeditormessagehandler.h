// The one place where the world editor view is connected to the editor's signal bus.
#pragma once

#include <QObject>

#include <memory>

namespace ns_zarn {

class AbstractEditor;
class WorldEditor;
struct WorldEditorMessageHandlerPrivate;

// Keeps every view the editor factory made (it deletes them, in the order they came)
// and connects the bus to the one taken for the world editor. Connections are made
// once per registration and never undone; they end with the view or the bus.
class WorldEditorMessageHandler : public QObject {
public:
    explicit WorldEditorMessageHandler(QObject* parent);
    ~WorldEditorMessageHandler() override;

    void registerEditor(AbstractEditor* view);

private:
    void connectWorldEditorMessages();
    // The outdoor panels' requests, handed to the view's outdoor scene.
    void connectOutdoorMessages(WorldEditor* editor);

    std::unique_ptr<WorldEditorMessageHandlerPrivate> m_pPrivate;
};

} // namespace ns_zarn

// The engine bootstrap: creates, owns and destroys every engine object of the editor (its composition root).
#pragma once

#include "singletontemplate.h"
#include "utilsmodule/editorengine.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QTimer;

namespace ns_zarn {

class ConvertManager;
class GraphicsRoot;
class RedoUndoLister;
class ResourcePlugin;
class SequenceRecordCommandManager;
class VeltaneWorkQueue;
class WorldEditorObjectListener;

// Made by main before any window and destroyed after the event loop. Construction
// builds, in order: the thread manager with its started work queue (handed to the
// light-map generator, which loads its GPU methods), the resource manager with its
// plug-ins on the program folder, the undo history with the editor's undo listener,
// the object engine (initialised when a project opens), the graphics root, the
// conversion manager with its convertors, then the editor singletons. The thread
// manager, resource manager, undo history and object engine are reached through
// their GetSingletonPtr. On initializeResource the object engine is initialised on
// the project folder with the editor's object listener. Destruction tears it all
// down in an order of its own (see the destructor). While it lives it is the current
// EditorEngine, through which the modules borrow its objects. GUI thread only.
class SingleInstanceCreator : public QObject, public EditorEngine {
public:
    // Builds everything on the first call.
    static SingleInstanceCreator* creatorInstance();
    // Tears everything down; a second call does nothing.
    static void destroyInstance();
    ~SingleInstanceCreator() override;

    GraphicsRoot* graphicsRoot() const override { return m_GraphicsRoot.get(); }
    ConvertManager* convertManager() const override { return m_ConvertManager.get(); }
    VeltaneWorkQueue* backedThread() const override { return m_WorkQueue; }
    SequenceRecordCommandManager* seqRecordCmdManager() const override { return m_SeqRecordCmdManager.get(); }

    // (Re)starts the timer that hands the work queue's finished requests to their
    // response handlers on the GUI thread; the first call makes the timer.
    void startThreadProcess(unsigned int interval);
    void stopThreadProcess();

private:
    friend class SingletonTemplate<SingleInstanceCreator>;
    SingleInstanceCreator();

    void createThreadPool();
    void createResourceManager();
    void createDataLogSystem();
    void createObjectEngine();
    void createGraphicsRoot();
    void createCovertManager();
    void createProjectSingleInstance();

    // Connected to the bus.
    void initialize(const QString& projectPath);
    void refreshRuntimeTexture(const QString& materialResourceName);
    // Connected to the response timer.
    void processThread();

    std::unique_ptr<GraphicsRoot> m_GraphicsRoot;
    std::unique_ptr<ConvertManager> m_ConvertManager;
    // Owned by the thread manager.
    VeltaneWorkQueue* m_WorkQueue = nullptr;
    // Made at the first project opening and kept.
    std::unique_ptr<WorldEditorObjectListener> m_ObjectListener;
    std::unique_ptr<RedoUndoLister> m_UndoListener;
    // A child of this object.
    QTimer* m_ResponseTimer = nullptr;
    std::unique_ptr<SequenceRecordCommandManager> m_SeqRecordCmdManager;
    // The resource manager only borrows its plug-ins; they go after it.
    std::vector<std::unique_ptr<ResourcePlugin>> m_ResourcePlugins;
};

} // namespace ns_zarn

// The engine objects the editor's modules borrow, without depending on the bootstrap that owns them.
#pragma once

namespace ns_zarn {

class ConvertManager;
class GraphicsRoot;
class SequenceRecordCommandManager;
class VeltaneWorkQueue;

// The engine bootstrap (SingleInstanceCreator, in app/) registers itself here while it
// lives. A module never includes the bootstrap: it asks EditorEngine::current() for the
// graphics root, the conversion manager, the work queue and the sequence record
// manager; the thread manager, resource manager, undo history and object engine are
// reached through their GetSingletonPtr. current() is null before the bootstrap is made
// and after it is destroyed; a test of one module may register an engine of its own.
// GUI thread only.
class EditorEngine {
public:
    static EditorEngine* current();
    // The current engine's graphics root; null while no engine is registered.
    static GraphicsRoot* currentGraphicsRoot();

    virtual GraphicsRoot* graphicsRoot() const = 0;
    virtual ConvertManager* convertManager() const = 0;
    virtual VeltaneWorkQueue* backedThread() const = 0;
    virtual SequenceRecordCommandManager* seqRecordCmdManager() const = 0;

    EditorEngine(const EditorEngine&) = delete;
    EditorEngine& operator=(const EditorEngine&) = delete;

protected:
    // Becomes the current engine (the last one made wins).
    EditorEngine();
    // Stops being the current engine, if it still is.
    virtual ~EditorEngine();
};

} // namespace ns_zarn

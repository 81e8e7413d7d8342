// Work on many entities at once: a model group they share is loaded once, the scene's entity list is written once.
#pragma once

#include <QHash>
#include <QSet>

namespace ns_zarn {

class IObject;

// A batch is a scene loaded, the entities one undo step re-created, or many entities
// deleted together. While one runs, nothing can unload a model group, so a group that
// many entities share is loaded once; and the entries of deleted entities leave the
// scene's entity list in one write when the outermost batch ends, since the history
// keeps a copy of the whole list for every change of it. GUI thread only.
class EntityBatch {
public:
    // Marks a batch for as long as it lives; batches nest, the outermost one ends it.
    class Scope {
    public:
        explicit Scope(EntityBatch& batch);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        EntityBatch* m_pBatch;
        bool m_bOutermost;
    };

    // Loads a mesh's model group, unless the running batch loaded it already.
    void loadModelGroup(quint32 group);
    // Takes the first occurrence of the object id out of the scene's entity list: at
    // once outside a batch, when the outermost batch ends inside one.
    void eraseFromSceneEntities(IObject& scene, quint32 objectId);

private:
    // The pending entries out of the current scene's list in one write, the loaded
    // groups forgotten.
    void end();

    bool m_bRunning = false;
    QSet<quint32> m_setLoadedModelGroups;
    // Object ids, with how many occurrences, waiting to leave the scene's entity list.
    QHash<quint32, int> m_hashPendingSceneErase;
};

} // namespace ns_zarn

// The batch of entities handled together: shared model groups loaded once, the scene's entity list written once.
#include "entitybatch.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "abstractimpliment.h"
#include "objectaccess.h"

#include <vector>

namespace ns_zarn {

// A scope is outermost only if no batch was running when it was made. Nested scopes set the flag
// again and leave the ending to the outermost one, whose destructor alone calls end().
EntityBatch::Scope::Scope(EntityBatch& batch) : m_pBatch(&batch), m_bOutermost(!batch.m_bRunning)
{
    m_pBatch->m_bRunning = true;
}

EntityBatch::Scope::~Scope()
{
    if (m_bOutermost)
        m_pBatch->end();
}

void EntityBatch::loadModelGroup(quint32 group)
{
    // Outside a batch the group is loaded on every call and not remembered, so repeated calls load
    // it again each time.
    if (m_bRunning && m_setLoadedModelGroups.contains(group))
        return;
    ResourceManager::GetSingletonPtr()->LoadResourceByGroup(group, true, false, 1);
    if (m_bRunning)
        m_setLoadedModelGroups.insert(group);
}

void EntityBatch::eraseFromSceneEntities(IObject& scene, quint32 objectId)
{
    // Occurrences are counted, so erasing id 7 twice in one batch takes two entries of 7 out of
    // the list at the end.
    if (m_bRunning)
        ++m_hashPendingSceneErase[objectId];
    else
        eraseFirstId(scene, design::SCENE_ENTITIES, objectId);
}

void EntityBatch::end()
{
    m_bRunning = false;
    m_setLoadedModelGroups.clear();
    IObject* scene = AbstractImpliment::currentSceneObject();
    // With nothing pending, no current scene, or no entity list on it, the pending ids are dropped
    // without any write.
    if (m_hashPendingSceneErase.isEmpty() || scene == nullptr || !scene->HaveProperty(design::SCENE_ENTITIES)) {
        m_hashPendingSceneErase.clear();
        return;
    }
    std::vector<unsigned int> kept;
    const VeltaneObjectProperty& listed = (*scene)[design::SCENE_ENTITIES];
    kept.reserve(listed.Size());
    // Each pending count removes that many of the earliest occurrences of its id. For example,
    // with id 7 pending once, [7, 3, 7] becomes [3, 7].
    for (auto it = listed.Begin(); it != listed.End(); ++it) {
        const quint32 id = it->AsUint32();
        auto pending = m_hashPendingSceneErase.find(id);
        if (pending != m_hashPendingSceneErase.end() && pending.value() > 0)
            --pending.value();
        else
            kept.push_back(id);
    }
    m_hashPendingSceneErase.clear();
    // The list is written only if something left it, so pending ids that are all absent cause no
    // write.
    if (kept.size() != listed.Size())
        scene->SetProperty(design::SCENE_ENTITIES, kept);
}

} // namespace ns_zarn

// The records a project needs in the object engine: its root and the particle group
// of the older layout.
#include "DesignRecordIds.h"
#include "ResourceNodeKinds.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "projectmanagerlog.h"
#include "projectmanagerprivate.h"
#include "projectsaving.h"

#include <string>
#include <vector>

namespace ns_zarn {

namespace {

const char* const OLDER_ROOT_KEYS[] = {KEY_SCENE_ROOT_NODE_ID, KEY_RES_ROOT_NODE_ID, KEY_DATABASE_ROOT_NODE_ID};

// The first child of the parent whose name is one of the names; all bits set when none.
unsigned int findChild(VeltaneObjectEngine& engine, unsigned int parent, std::initializer_list<const char*> names)
{
    std::vector<unsigned int> children;
    engine.Search(design::RESOURCE_NODE_PARENT, parent, children);
    for (unsigned int id : children) {
        const IObject* child = engine.GetIObjectPtr(id);
        if (child == nullptr || !child->HaveProperty(design::RESOURCE_NODE_NAME))
            continue;
        const std::string name = (*child)[design::RESOURCE_NODE_NAME].AsString();
        for (const char* wanted : names)
            if (name == wanted)
                return id;
    }
    return ProjectManagerPrivate::NO_ID;
}

IObject& createResourceNode(VeltaneObjectEngine& engine, const char* name, unsigned int parent, const char* icon)
{
    IObject& node = engine.CreateIObject(design::RESOURCE_NODE, true, OBJECT_PARTY_WORLD_EDITOR);
    node.SetProperty(design::RESOURCE_NODE_NAME, name);
    node.SetProperty(design::RESOURCE_NODE_PARENT, parent);
    node.SetProperty(design::RESOURCE_NODE_ICON, icon);
    return node;
}

// The project root record the documents hold (the lowest id when several); all bits
// set when none.
unsigned int existingProjectRoot(VeltaneObjectEngine& engine)
{
    std::vector<unsigned int> ids;
    engine.GetAllObjects(ids);
    unsigned int found = ProjectManagerPrivate::NO_ID;
    for (unsigned int id : ids) {
        const IObject* object = engine.GetIObjectPtr(id);
        if (object != nullptr && object->GetClass() == design::PROJECT_ROOT && id < found)
            found = id;
    }
    return found;
}

} // namespace

ProjectManagerPrivate::RootOrigin ProjectManagerPrivate::createRootNode(bool lookInDocuments)
{
    RootOrigin origin = RootOrigin::CREATED;
    const unsigned int backedUp = m_BackupSettings->value(design::PROJECT_ROOT_KEY, NO_ID).toUInt();
    const unsigned int existing =
        backedUp == NO_ID && lookInDocuments ? existingProjectRoot(*VeltaneObjectEngine::GetSingletonPtr()) : NO_ID;
    if (backedUp != NO_ID) {
        // The backup restores the root id of a damaged or missing project file.
        m_ProjectSettings->setValue(design::PROJECT_ROOT_KEY, backedUp);
        origin = RootOrigin::BACKUP;
    } else if (existing != NO_ID) {
        // The documents still hold the root with the database and the scenes.
        recuiseSaveRootNodeID(design::PROJECT_ROOT_KEY, existing);
        origin = RootOrigin::DOCUMENTS;
    } else {
        VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
        engine->DisableDataRecording();
        IObject& root = engine->CreateIObject(design::PROJECT_ROOT, true, OBJECT_PARTY_WORLD_EDITOR);
        if (root.GetId() == NO_ID) {
            qCWarning(lcProjectManager) << "the object engine made no root record: the project shows no scenes,"
                                        << "resources or database";
            origin = RootOrigin::MISSING;
        } else {
            recuiseSaveRootNodeID(design::PROJECT_ROOT_KEY, root.GetId());
            root.SetProperty(design::ROOT_SCENE_TREE, m_ProjectSettings->value(KEY_SCENE_ROOT_NODE_ID, 0).toUInt());
            root.SetProperty(design::ROOT_RESOURCE_TREE, m_ProjectSettings->value(KEY_RES_ROOT_NODE_ID, 0).toUInt());
            root.SetProperty(design::ROOT_DATABASE, m_ProjectSettings->value(KEY_DATABASE_ROOT_NODE_ID, 0).toUInt());
        }
        engine->EnableDataRecording();
        // The designer has been told what was not written; the record stays in the
        // editor for a later save.
        if (!ProjectSaving::saveDocuments())
            qCWarning(lcProjectManager) << "the new root record is written at a later save";
    }
    for (QSettings* settings : {static_cast<QSettings*>(m_ProjectSettings.get()), m_BackupSettings.get()})
        for (const char* key : OLDER_ROOT_KEYS)
            if (settings->contains(key))
                settings->remove(key);
    return origin;
}

void ProjectManagerPrivate::checkDefaultParticleGroup()
{
    const unsigned int resourceRoot = m_ProjectSettings->value(KEY_RES_ROOT_NODE_ID, NO_ID).toUInt();
    if (resourceRoot == NO_ID)
        return;
    VeltaneObjectEngine& engine = *VeltaneObjectEngine::GetSingletonPtr();
    const unsigned int trigger = findChild(engine, resourceRoot, {"Trigger"});
    if (trigger == NO_ID)
        return;
    // Older projects name the group "Effect"; the group made here is "Particle System".
    if (findChild(engine, trigger, {"Effect", "Particle System"}) == NO_ID)
        createDefaultParticleTemplates(trigger);
}

void ProjectManagerPrivate::createDefaultParticleTemplates(unsigned int parentGroup)
{
    VeltaneObjectEngine& engine = *VeltaneObjectEngine::GetSingletonPtr();
    IObject& group = createResourceNode(engine, "Particle System", parentGroup, "Model/particlesystem.png");
    group.SetProperty(design::RESOURCE_ID, NO_ID);
    group.SetProperty(design::RESOURCE_NODE_KIND, PARTICLE_SYSTEM_GROUP);
    const struct {
        const char* name;
        int resource;
    } templates[] = {{"Fireworks", 10011}, {"Nimbus", 10013}, {"Rain", 10015}, {"Aureola", 10017}, {"Smoke", 10019}};
    const unsigned int groupId = group.GetId();
    for (const auto& particle : templates) {
        IObject& node = createResourceNode(engine, particle.name, groupId, "Model/startpoint.png");
        node.SetProperty(design::RESOURCE_ID, particle.resource);
        node.SetProperty(design::RESOURCE_NODE_KIND, PARTICLE_SYSTEM_RESOURCE);
    }
}

} // namespace ns_zarn

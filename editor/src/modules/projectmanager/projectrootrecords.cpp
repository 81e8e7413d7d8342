// The records a project needs in the object engine: its root and the particle group
// of the older layout.
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "projectmanagerlog.h"
#include "projectmanagerprivate.h"

#include <string>
#include <vector>

namespace ns_zarn {

namespace {

const ENUM_OBJECT_CLASS RESOURCE_NODE_CLASS = static_cast<ENUM_OBJECT_CLASS>(10001);
const ENUM_OBJECT_CLASS PROJECT_ROOT_CLASS = static_cast<ENUM_OBJECT_CLASS>(10006);
const ENUM_OBJECT_PROPERTY SCENE_ROOT = static_cast<ENUM_OBJECT_PROPERTY>(11);
const ENUM_OBJECT_PROPERTY RESOURCE_ROOT = static_cast<ENUM_OBJECT_PROPERTY>(12);
const ENUM_OBJECT_PROPERTY DATABASE_ROOT = static_cast<ENUM_OBJECT_PROPERTY>(13);
const ENUM_OBJECT_PROPERTY NODE_PARENT = static_cast<ENUM_OBJECT_PROPERTY>(5201);
const ENUM_OBJECT_PROPERTY NODE_NAME = static_cast<ENUM_OBJECT_PROPERTY>(5202);
const ENUM_OBJECT_PROPERTY NODE_ICON = static_cast<ENUM_OBJECT_PROPERTY>(5203);
const ENUM_OBJECT_PROPERTY NODE_RESOURCE = static_cast<ENUM_OBJECT_PROPERTY>(5205);
const ENUM_OBJECT_PROPERTY NODE_TYPE = static_cast<ENUM_OBJECT_PROPERTY>(5206);

const char* const OLDER_ROOT_KEYS[] = {KEY_SCENE_ROOT_NODE_ID, KEY_RES_ROOT_NODE_ID, KEY_DATABASE_ROOT_NODE_ID};

// The first child of the parent whose name is one of the names; all bits set when none.
unsigned int findChild(VeltaneObjectEngine& engine, unsigned int parent, std::initializer_list<const char*> names)
{
    std::vector<unsigned int> children;
    engine.Search(NODE_PARENT, parent, children);
    for (unsigned int id : children) {
        const IObject* child = engine.GetIObjectPtr(id);
        if (child == nullptr || !child->HaveProperty(NODE_NAME))
            continue;
        const std::string name = (*child)[NODE_NAME].AsString();
        for (const char* wanted : names)
            if (name == wanted)
                return id;
    }
    return ProjectManagerPrivate::NO_ID;
}

IObject& createResourceNode(VeltaneObjectEngine& engine, const char* name, unsigned int parent, const char* icon)
{
    IObject& node = engine.CreateIObject(RESOURCE_NODE_CLASS, true, OBJECT_PARTY_WORLD_EDITOR);
    node.SetProperty(NODE_NAME, name);
    node.SetProperty(NODE_PARENT, parent);
    node.SetProperty(NODE_ICON, icon);
    return node;
}

} // namespace

void ProjectManagerPrivate::createRootNode()
{
    const unsigned int backedUp = m_BackupSettings->value(KEY_ROOT_NODE_ID, NO_ID).toUInt();
    if (backedUp != NO_ID) {
        // The backup restores the root id of a damaged or missing project file.
        m_ProjectSettings->setValue(KEY_ROOT_NODE_ID, backedUp);
    } else {
        VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
        engine->DisableDataRecording();
        IObject& root = engine->CreateIObject(PROJECT_ROOT_CLASS, true, OBJECT_PARTY_WORLD_EDITOR);
        if (root.GetId() == NO_ID) {
            qCDebug(lcProjectManager) << "ProjectManager: the object engine made no root record";
        } else {
            recuiseSaveRootNodeID(KEY_ROOT_NODE_ID, root.GetId());
            root.SetProperty(SCENE_ROOT, m_ProjectSettings->value(KEY_SCENE_ROOT_NODE_ID, 0).toUInt());
            root.SetProperty(RESOURCE_ROOT, m_ProjectSettings->value(KEY_RES_ROOT_NODE_ID, 0).toUInt());
            root.SetProperty(DATABASE_ROOT, m_ProjectSettings->value(KEY_DATABASE_ROOT_NODE_ID, 0).toUInt());
        }
        engine->EnableDataRecording();
        engine->Save();
    }
    for (QSettings* settings : {static_cast<QSettings*>(m_ProjectSettings.get()), m_BackupSettings.get()})
        for (const char* key : OLDER_ROOT_KEYS)
            if (settings->contains(key))
                settings->remove(key);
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
    group.SetProperty(NODE_RESOURCE, NO_ID);
    group.SetProperty(NODE_TYPE, 2u);
    const struct {
        const char* name;
        int resource;
    } templates[] = {{"Fireworks", 10011}, {"Nimbus", 10013}, {"Rain", 10015}, {"Aureola", 10017}, {"Smoke", 10019}};
    const unsigned int groupId = group.GetId();
    for (const auto& particle : templates) {
        IObject& node = createResourceNode(engine, particle.name, groupId, "Model/startpoint.png");
        node.SetProperty(NODE_RESOURCE, particle.resource);
        node.SetProperty(NODE_TYPE, 7u);
    }
}

} // namespace ns_zarn

// The queries behind the database editor's bridge: scenes, entities, resource nodes, resources and characters.
#include "CharacterResourceData.h"
#include "DesignRecordIds.h"
#include "ResourceNodeKinds.h"
#include "IObject.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "characterresourcereader.h"
#include "databaseeditorinterface.h"
#include "databaseeditorlog.h"

#include <QFileInfo>

#include <string>
#include <vector>

namespace ns_zarn {

namespace {

VeltaneObjectEngine& engine()
{
    return VeltaneObjectEngine::GetSingleton();
}

// Engine Search fills ids with the objects whose property equals value.
std::vector<unsigned int> search(ENUM_OBJECT_PROPERTY property, unsigned int value)
{
    std::vector<unsigned int> ids;
    engine().Search(property, value, ids);
    return ids;
}

// The unsigned value of an object's property, all bits set when it lacks it.
unsigned int uintOf(const IObject& object, ENUM_OBJECT_PROPERTY property)
{
    // design::NONE is also what callers compare against to mean "no such id".
    return object.HaveProperty(property) ? object[property].AsUint32() : design::NONE;
}

// The resource-tree nodes of a kind that the filter keeps, with a trace line each.
template <typename KEEP>
QVariantList nodesOfKind(unsigned int nodeKind, const char* trace, KEEP&& keep)
{
    const std::vector<unsigned int> found = search(design::RESOURCE_NODE_KIND, nodeKind);
    QVariantList ids;
    ids.reserve(static_cast<int>(found.size()));
    for (unsigned int id : found) {
        const IObject* node = engine().GetIObjectPtr(id);
        // Ids the engine no longer resolves are skipped, along with those the filter rejects.
        if (node == nullptr || !keep(*node))
            continue;
        ids.append(id);
        // Logs the whole list gathered so far after each id is added.
        qCDebug(lcDatabaseEditor) << trace << id << ids;
    }
    return ids;
}

} // namespace

QVariantList DataBaseEditorInterface::getSceneList()
{
    QVariantList ids;
    const IObject* root = projectRootRecord();
    if (root == nullptr)
        return ids;
    qCDebug(lcDatabaseEditor) << "DataBaseEditorInterface:: getSceneList() --  ManagerRootNodeID:" << root->GetId();
    const unsigned int sceneRoot = uintOf(*root, design::ROOT_SCENE_TREE);
    // Without a scene tree root, the result is empty.
    if (sceneRoot == design::NONE)
        return ids;
    for (unsigned int child : search(design::SCENE_NODE_PARENT, sceneRoot)) {
        const IObject* node = engine().GetIObjectPtr(child);
        // Only the direct children named COMMON_SCENE_NAME are descended into. Their whole
        // subtrees are collected, but not the named nodes themselves.
        if (node != nullptr && node->HaveProperty(design::SCENE_NODE_NAME) &&
            (*node)[design::SCENE_NODE_NAME].AsString() == design::COMMON_SCENE_NAME)
            recursiveSceneObjectID(child, ids);
    }
    return ids;
}

void DataBaseEditorInterface::recursiveSceneObjectID(unsigned int groupId, QVariantList& ids)
{
    qCDebug(lcDatabaseEditor) << "the group id is" << groupId;
    // Depth-first, each child before its own children. A group G with children A (holding A1) and
    // B gives [A, A1, B].
    for (unsigned int child : search(design::SCENE_NODE_PARENT, groupId)) {
        qCDebug(lcDatabaseEditor) << "the child id is" << child;
        ids.append(child);
        qCDebug(lcDatabaseEditor) << "DataBaseEditorInterface:: -- SceneObjectID" << groupId << child << ids;
        recursiveSceneObjectID(child, ids);
    }
}

QVariantList DataBaseEditorInterface::getSceneObjects(unsigned int sceneId, unsigned int objectType)
{
    QVariantList ids;
    const IObject* scene = engine().GetIObjectPtr(sceneId);
    if (scene == nullptr || !scene->HaveProperty(design::SCENE_ENTITIES))
        return ids;
    const VeltaneObjectProperty& entities = (*scene)[design::SCENE_ENTITIES];
    // Walks the scene's entity list as ids and keeps those whose ENTITY_KIND equals objectType.
    // Entities missing from the engine or lacking a kind are dropped.
    for (auto it = entities.Begin(); it != entities.End(); ++it) {
        const unsigned int entityId = it->AsUint32();
        qCDebug(lcDatabaseEditor) << "DataBaseEditorInterface:: getSceneObjects() entity_obj_id=" << entityId;
        const IObject* entity = engine().GetIObjectPtr(entityId);
        if (entity != nullptr && entity->HaveProperty(design::ENTITY_KIND) &&
            (*entity)[design::ENTITY_KIND].AsUint32() == objectType)
            ids.append(entityId);
    }
    return ids;
}

QVariantList DataBaseEditorInterface::getResourceListByGroup(unsigned int nodeId)
{
    // Direct children only, with every id kept. Unlike nodesOfKind, there is no lookup or filter.
    const std::vector<unsigned int> children = search(design::RESOURCE_NODE_PARENT, nodeId);
    QVariantList ids;
    ids.reserve(static_cast<int>(children.size()));
    for (unsigned int id : children) {
        ids.append(id);
        qCDebug(lcDatabaseEditor) << "DataBaseEditorInterface:: --  getResourceListByGroup" << id << ids;
    }
    return ids;
}

QVariantList DataBaseEditorInterface::getResourceGroupListByType(unsigned int nodeKind)
{
    return nodesOfKind(nodeKind, "DataBaseEditorInterface:: -- ResourceGroupListByType", [](const IObject& node) {
        // Groups are nodes of the kind with no resource id, excluding material nodes.
        return uintOf(node, design::RESOURCE_ID) == design::NONE && node.GetClass() != design::MATERIAL_NODE;
    });
}

QVariantList DataBaseEditorInterface::getResourceItemListByType(unsigned int nodeKind)
{
    return nodesOfKind(nodeKind, "DataBaseEditorInterface:: --  getResourceListByType",
                       [](const IObject& node) { return uintOf(node, design::RESOURCE_ID) != design::NONE; });
}

QVariantMap DataBaseEditorInterface::getResourceInformation(unsigned int resourceHandle)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    Resource* resource = resources != nullptr ? resources->GetResource(resourceHandle) : nullptr;
    if (resource == nullptr)
        return QVariantMap();
    // Tries to load a resource that is not yet loaded. A failed load is only logged, and the
    // information is still built from the name.
    if (!resources->IsLoaded(resourceHandle) && !resources->LoadResource(resourceHandle, false, 1))
        qCWarning(lcDatabaseEditor) << "DataBaseEditorInterface::getResourceInformation: resource" << resourceHandle
                                    << "did not load";
    const QString name = QString::fromStdString(resource->GetName());
    const QString suffix = QFileInfo(name).suffix();
    // For example, handle 42 named "sky.png" gives resname "42.png", respath "ui/png/42.png" and
    // itemname "sky.png".
    const QString resourceName = QString::number(resourceHandle) + "." + suffix;
    return {{"itemname", name}, {"resname", resourceName}, {"respath", "ui/" + suffix + "/" + resourceName}};
}

QVariantList DataBaseEditorInterface::getAllCharacters()
{
    QVariantList ids;
    // Every node of the character kind, with no filter.
    for (unsigned int id : search(design::RESOURCE_NODE_KIND, CHARACTER_RESOURCE)) {
        ids.append(id);
        qCDebug(lcDatabaseEditor) << "DataBaseEditorInterface:: getSceneList() --  getAllCharacters" << id << ids;
    }
    return ids;
}

QVariantList DataBaseEditorInterface::getAllCharacterComponent(unsigned int characterResource)
{
    QVariantList records;
    CharacterResourceData data;
    if (!CharacterResourceReader::readData(characterResource, data))
        return records;
    for (const std::string& name : data.GetComponentNames()) {
        const CharacterResourceData::Component& component = *data.GetComponent(name);
        // current_part is an empty string when the component has no used part. parts lists the
        // keys of GetAllParts in its iteration order.
        const CharacterResourceData::Component::Part* used = component.GetUsedPart();
        QStringList parts;
        for (const auto& part : component.GetAllParts())
            parts.append(QString::fromStdString(part.first));
        records.append(QVariantMap{{"component", QString::fromStdString(component.GetName())},
                                   {"current_part", used != nullptr ? QString::fromStdString(used->name) : QString()},
                                   {"parts", parts}});
    }
    return records;
}

QVariantList DataBaseEditorInterface::getAllCharacterAnimation(unsigned int characterResource)
{
    QVariantList names;
    // Converted from strings to variants for the bridge.
    for (const QString& name : CharacterResourceReader::animationNames(characterResource))
        names.append(name);
    return names;
}

} // namespace ns_zarn

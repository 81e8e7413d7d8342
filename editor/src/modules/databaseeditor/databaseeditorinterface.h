// The work behind the database editor's bridge: object access and queries over the project's records.
#pragma once

#include "ObjectEngineTypes.h"

#include <QCoreApplication>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace ns_zarn {

class IObject;

// Stateless: every call reads or writes the object engine at once. Ids, property ids,
// indexes and settings come in already read as unsigned numbers; values are page
// values (see DataBaseEditorAdapter). A read that finds no object, no property, an
// index out of range or a property the metadata does not define answers null (an
// invalid QVariant); a write then does nothing. A write into an array element too far
// past its end is refused with a message to the designer. A write of a value its
// property cannot hold as typed (PropertyValueCheck: a real past a float, a whole number
// past its type, a text that reads whole as no number of the type, an empty name) writes
// nothing and answers the refusal's words, which
// the page shows; the writes answer null otherwise. Queries answer empty lists for ids
// that name nothing. GUI thread only.
class DataBaseEditorInterface {
    Q_DECLARE_TR_FUNCTIONS(DataBaseEditorInterface)

public:
    // The open project's root record (its id is the project setting
    // "Project/Manager/RootNodeID"); null with no open project or no such record.
    static IObject* projectRootRecord();
    // Builds the engine's search indexes of the links the queries follow (scene-tree
    // and resource-tree parents, resource-node kinds), so that each query costs about
    // one step per node.
    static void prepareSearchIndexes();

    // Object access.
    QVariant createDefaultObject(unsigned int classId);
    // The map's "1" is the setting, "2" the class, "3" a map from property ids (as
    // decimal text) to values; undefined property ids, and values their property
    // cannot hold, are skipped.
    QVariant createObject(const QVariantMap& value);
    QVariant destroyObject(unsigned int objectId);
    QVariant erase(unsigned int objectId, unsigned int propertyId, unsigned int index);
    QVariant getArrayProperty(unsigned int objectId, unsigned int propertyId, unsigned int index);
    QVariant getArrayPropertyString(unsigned int objectId, unsigned int propertyId, unsigned int index);
    QVariant getClass(unsigned int objectId);
    QVariant getObject(unsigned int objectId);
    QVariant getProperty(unsigned int objectId, unsigned int propertyId);
    QVariant getPropertyString(unsigned int objectId, unsigned int propertyId);
    QVariant getSetting(unsigned int objectId);
    QVariant getSize(unsigned int objectId, unsigned int propertyId);
    bool haveObject(unsigned int objectId);
    // The references that deleting the object from the owner's list property takes from
    // other objects: those destroying it clears (VeltaneObjectRuleController::
    // FindReferencesTo), but the list's own. Each a list of the holder's id and the
    // property's, by holder and then property.
    QVariantList referencesLost(unsigned int objectId, unsigned int ownerId, unsigned int propertyId);
    // Map "p1" object, "p2" property, "p3" index, "p4" one element or a list of them.
    QVariant insert(const QVariantMap& value);
    // Removes the last element of a non-empty array.
    void popback(unsigned int objectId, unsigned int propertyId);
    // Map "p1" object, "p2" property, "p3" one element or a list of them.
    QVariant pushback(const QVariantMap& value);
    // Map "p1" object, "p2" property, "p3" index, "p4" value; the array is filled
    // with null elements up to the index first (refused, with a debug line, for an
    // index far past the end). Single-valued properties are left alone.
    QVariant setArrayProperty(const QVariantMap& value);
    // Map "p1" object, "p2" property, "p3" value.
    QVariant setProperty(const QVariantMap& value);
    // Map "p1" single value type, "p2" its new null value.
    QVariant setAtomicTypeNull(const QVariantMap& value);
    QVariant setSetting(unsigned int objectId, const QVariant& setting);
    // Saving is the editor's own operation.
    void save() {}

    // Queries.
    //
    // Every node below the scene-root children named "Common Scene", in pre-order.
    QVariantList getSceneList();
    // Appends the nodes below the group, each before its descendants.
    void recursiveSceneObjectID(unsigned int groupId, QVariantList& ids);
    // The scene's entities of that object type.
    QVariantList getSceneObjects(unsigned int sceneId, unsigned int objectType);
    // The resource-tree node's children.
    QVariantList getResourceListByGroup(unsigned int nodeId);
    // Group nodes (no resource, no material record) of the node kind.
    QVariantList getResourceGroupListByType(unsigned int nodeKind);
    // Resource nodes (with a resource) of the node kind.
    QVariantList getResourceItemListByType(unsigned int nodeKind);
    // "itemname" the resource's name, "resname" the handle, a dot and the name's
    // suffix, "respath" "ui/<suffix>/<resname>"; empty for an unregistered handle.
    QVariantMap getResourceInformation(unsigned int resourceHandle);
    // Character nodes (kind 11).
    QVariantList getAllCharacters();
    // One record per component: "component", "current_part", "parts".
    QVariantList getAllCharacterComponent(unsigned int characterResource);
    QVariantList getAllCharacterAnimation(unsigned int characterResource);
};

} // namespace ns_zarn

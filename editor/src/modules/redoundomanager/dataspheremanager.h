// The editor's undo scopes ("spheres"): their kinds, their objects, the scope that
// undo and redo act on, and the reports after each undone or redone package.
#pragma once

#include "DesignRecordIds.h"
#include "ObjectEngineTypes.h"
#include "singletontemplate.h"

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QVariant>
#include <QVector>

#include <cstdint>

namespace ns_zarn {

class VeltaneObjectProperty;

enum DataSphereType : uint8_t {
    CONTENT_SPHERE = 0, // the entities of one scene or battle scene
    TREE_SPHERE = 1,    // the scene or battle manager tree: its undo makes and deletes scenes
};

// While one package is undone or redone, the editor's object listener reports each
// object the object engine re-creates or destroys; after the package the undo
// listener calls operationComplete, which tells the views once per kind of change
// and forgets the package's objects. GUI thread only.
class DataSphereManager {
public:
    static constexpr unsigned int NO_SPHERE = design::NONE;

    static DataSphereManager* getInstance();
    static void destroyInstance();

    // Sets (or replaces) the sphere's kind; unRegisterSphere forgets the kind only.
    void registerSphere(unsigned int sphere, DataSphereType kind);
    void unRegisterSphere(unsigned int sphere);
    // A sphere may list an object more than once; removal drops every pair.
    void appendSphereObject(unsigned int sphere, unsigned int object);
    void removeSphereObject(unsigned int sphere, unsigned int object);
    // Forgets every object of the sphere.
    void clearSphereObjects(unsigned int sphere);
    QList<unsigned int> sphereObjects(unsigned int sphere) const;

    // The sphere Ctrl+Z and Ctrl+Y act on; setting it announces it on the bus
    // (undoRedoSphereIDChanged).
    void setCurrentEditSphere(unsigned int sphere);
    unsigned int currentEditSphere() const { return m_CurrentEditSphere; }

    void pushOperation(unsigned int sphere);
    // The top of the operation stack when it is the current edit sphere (taken off),
    // else all bits set (the stack stays as it is, also when empty).
    unsigned int popOperation();

    void enableCreateObjectOperation(bool enabled) { m_CreateOperation = enabled; }
    void enableDeleteObjectOperation(bool enabled) { m_DeleteOperation = enabled; }
    void objectCreateComplete(unsigned int sphere, unsigned int object);
    void objectDeleteComplete(unsigned int sphere, unsigned int object);
    // Reaches the entity views (entityObjectValueChanged) unless the sphere is a tree.
    void objectValueChanged(unsigned int sphere, unsigned int object, ENUM_OBJECT_PROPERTY property,
                            const QVariant& oldValue, const QVariant& newValue);
    void ClearArrayComplete(unsigned int sphere, unsigned int object, ENUM_OBJECT_PROPERTY property,
                            const VeltaneObjectProperty* cleared);
    void InsertArrayComplete(unsigned int sphere, unsigned int object, ENUM_OBJECT_PROPERTY property);

    // After one package: for a content sphere the destroyed entities
    // (entityDeleteByRedoUndoOperation), then the re-created ones
    // (entityCreateByRedoUndoOperation); for a tree sphere the first destroyed and
    // the first re-created scene. Every call forgets the package's objects and
    // flags, whether it reported or not (a sphere without a kind reports nothing),
    // and then announces the package with the sphere undone or redone
    // (redoUndoPackageComplete), so that the views read the records again.
    void operationComplete();

private:
    void reportObjects(unsigned int sphere, const QList<unsigned int>& created,
                       const QList<unsigned int>& deleted) const;

    friend class SingletonTemplate<DataSphereManager>;
    DataSphereManager() = default;

    QHash<unsigned int, DataSphereType> m_Kinds;
    QMultiHash<unsigned int, unsigned int> m_SphereObjects;
    // The sizes the two hashes are reserved for; they never shrink below them.
    int m_KindsReserved = 0;
    int m_SphereObjectsReserved = 0;
    QVector<unsigned int> m_Operations;
    unsigned int m_CurrentEditSphere = NO_SPHERE;
    unsigned int m_PendingSphere = NO_SPHERE;
    QList<unsigned int> m_CreatedObjects;
    QList<unsigned int> m_DeletedObjects;
    bool m_CreateOperation = false;
    bool m_DeleteOperation = false;
};

} // namespace ns_zarn

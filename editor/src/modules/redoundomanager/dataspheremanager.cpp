// The registry of undo scopes and the undo back-channel to the views.
#include "dataspheremanager.h"

#include "VeltaneDataLogSystem.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanagerlog.h"

namespace ns_zarn {

namespace {

// Qt shrinks a hash as its entries leave, down to its reservation only. Reserving
// twice the size whenever a hash outgrows its last reservation keeps its largest
// table: a tree that withdraws and registers thousands of spheres on every rebuild
// would otherwise shrink and regrow both hashes each time.
template <typename Hash>
void keepLargestCapacity(Hash& hash, int& reserved)
{
    // From reserved 0, the first insert makes size 1 > 0 and reserves 2; the third makes size 3 >
    // 2 and reserves 6. Removals never lower reserved, so inserts up to 6 entries reserve nothing
    // more.
    if (hash.size() <= reserved)
        return;
    reserved = 2 * hash.size();
    hash.reserve(reserved);
}

} // namespace

DataSphereManager* DataSphereManager::getInstance()
{
    SingletonTemplate<DataSphereManager>::initInstance();
    return SingletonTemplate<DataSphereManager>::instance();
}

void DataSphereManager::destroyInstance()
{
    SingletonTemplate<DataSphereManager>::destroyInstance();
}

void DataSphereManager::registerSphere(unsigned int sphere, DataSphereType kind)
{
    // QHash::insert replaces the kind of a sphere already registered, so the size and the
    // reservation only grow for new spheres.
    m_Kinds.insert(sphere, kind);
    keepLargestCapacity(m_Kinds, m_KindsReserved);
}

void DataSphereManager::unRegisterSphere(unsigned int sphere)
{
    // Only the kind goes: the sphere's objects stay in m_SphereObjects, and the reservation stays.
    m_Kinds.remove(sphere);
}

void DataSphereManager::appendSphereObject(unsigned int sphere, unsigned int object)
{
    // QMultiHash::insert adds a pair even when the same pair is present, so one object can appear
    // twice under a sphere.
    m_SphereObjects.insert(sphere, object);
    keepLargestCapacity(m_SphereObjects, m_SphereObjectsReserved);
}

void DataSphereManager::removeSphereObject(unsigned int sphere, unsigned int object)
{
    // remove(key, value) drops every matching pair, not just one.
    m_SphereObjects.remove(sphere, object);
}

void DataSphereManager::clearSphereObjects(unsigned int sphere)
{
    m_SphereObjects.remove(sphere);
}

QList<unsigned int> DataSphereManager::sphereObjects(unsigned int sphere) const
{
    return m_SphereObjects.values(sphere);
}

void DataSphereManager::setCurrentEditSphere(unsigned int sphere)
{
    m_CurrentEditSphere = sphere;
    // The announcement goes out even when the sphere equals the current one.
    Q_EMIT MessageHandler::getInstance()->undoRedoSphereIDChanged(sphere);
    qCDebug(lcRedoUndoManager) << "settings the current redo undo sphere id is:" << sphere;
}

void DataSphereManager::pushOperation(unsigned int sphere)
{
    m_Operations.append(sphere);
}

unsigned int DataSphereManager::popOperation()
{
    // With the stack [5, 7] and current sphere 7, the call returns 7 and leaves [5]; the next call
    // finds 5 on top, returns NO_SPHERE and leaves [5] as it was.
    if (m_Operations.isEmpty() || m_Operations.last() != m_CurrentEditSphere)
        return NO_SPHERE;
    return m_Operations.takeLast();
}

void DataSphereManager::objectCreateComplete(unsigned int sphere, unsigned int object)
{
    // Each report overwrites the pending sphere, so a package that touches two spheres is reported
    // under the last one reported.
    m_PendingSphere = sphere;
    // The flag is set again on every report, so disabling it only has effect after the last report
    // of a package.
    m_CreateOperation = true;
    m_CreatedObjects.append(object);
}

void DataSphereManager::objectDeleteComplete(unsigned int sphere, unsigned int object)
{
    m_PendingSphere = sphere;
    m_DeleteOperation = true;
    m_DeletedObjects.append(object);
}

void DataSphereManager::objectValueChanged(unsigned int sphere, unsigned int object, ENUM_OBJECT_PROPERTY property,
                                           const QVariant& oldValue, const QVariant& newValue)
{
    // A sphere with no registered kind counts as a content sphere, so its changes still reach the
    // entity views.
    if (m_Kinds.value(sphere, CONTENT_SPHERE) == TREE_SPHERE)
        return;
    Q_EMIT MessageHandler::getInstance()->entityObjectValueChanged(object, property, oldValue, newValue);
}

void DataSphereManager::ClearArrayComplete(unsigned int sphere, unsigned int object, ENUM_OBJECT_PROPERTY property,
                                           const VeltaneObjectProperty* cleared)
{
    Q_EMIT MessageHandler::getInstance()->clearArrayCompleteByRedoUndoOperation(sphere, object, property, cleared);
}

void DataSphereManager::InsertArrayComplete(unsigned int sphere, unsigned int object, ENUM_OBJECT_PROPERTY property)
{
    Q_EMIT MessageHandler::getInstance()->insertArrayCompleteByRedoUndoOperation(sphere, object, property);
}

void DataSphereManager::operationComplete()
{
    // Taken out first: a receiver may already start the next package.
    const unsigned int sphere = m_PendingSphere;
    // A list whose flag is off is dropped unreported; either way it is cleared below.
    const QList<unsigned int> created = m_CreateOperation ? m_CreatedObjects : QList<unsigned int>();
    const QList<unsigned int> deleted = m_DeleteOperation ? m_DeletedObjects : QList<unsigned int>();
    // Everything is reset before any signal goes out, so objects a receiver reports start a new
    // package.
    m_PendingSphere = NO_SPHERE;
    m_CreatedObjects.clear();
    m_DeletedObjects.clear();
    m_CreateOperation = false;
    m_DeleteOperation = false;

    reportObjects(sphere, created, deleted);
    // Whatever else the package changed, the views now show the records as they are.
    const VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    Q_EMIT MessageHandler::getInstance()->redoUndoPackageComplete(
        history != nullptr ? history->GetUndoingOrRedoingSphere() : NO_SPHERE);
}

void DataSphereManager::reportObjects(unsigned int sphere, const QList<unsigned int>& created,
                                      const QList<unsigned int>& deleted) const
{
    const auto kind = m_Kinds.constFind(sphere);
    // An unregistered sphere, including NO_SPHERE when the package reported no objects, reports
    // nothing.
    if (kind == m_Kinds.constEnd())
        return;
    MessageHandler* bus = MessageHandler::getInstance();
    // Deletions are sent before creations for both kinds.
    if (kind.value() == CONTENT_SPHERE) {
        if (!deleted.isEmpty())
            Q_EMIT bus->entityDeleteByRedoUndoOperation(sphere, deleted);
        if (!created.isEmpty())
            Q_EMIT bus->entityCreateByRedoUndoOperation(sphere, created);
    } else {
        // A tree sphere passes on only the first object of each list; any further objects are not
        // reported.
        if (!deleted.isEmpty())
            Q_EMIT bus->sceneDeleteByRedoUndoOperation(deleted.first());
        if (!created.isEmpty())
            Q_EMIT bus->sceneCreateByUndoRedoOperation(created.first());
    }
}

} // namespace ns_zarn

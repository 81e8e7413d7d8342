// Reports of the object engine's changes during undo and redo.
#include "worldeditorobjectlistener.h"

#include "VeltaneDataLogSystem.h"
#include "dataspheremanager.h"
#include "messagehandler/busmetatypes.h"
#include "redoundomanagerlog.h"

namespace ns_zarn {

namespace {

// The sphere whose package the history is running now, or NO_SPHERE when no history exists. Every
// report below is filed under this sphere.
unsigned int runningSphere()
{
    const VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    return history != nullptr ? history->GetUndoingOrRedoingSphere() : DataSphereManager::NO_SPHERE;
}

// Used only for debug output; it is empty when no history exists.
QString sphereName(unsigned int sphere)
{
    const VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    return history != nullptr ? QString::fromStdString(history->GetSphereName(sphere)) : QString();
}

} // namespace

// A non-zero count on either side means the engine is inside an undo or redo. Outside of these,
// the listener passes nothing on.
bool WorldEditorObjectListener::isUndoingOrRedoing() const
{
    return GetUndoingCount() != 0 || GetRedoingCount() != 0;
}

void WorldEditorObjectListener::ClearArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                   const VeltaneObjectProperty* old)
{
    // Only the object's id, the property and the old array reach the sphere manager. The object is
    // dereferenced, so it must not be null.
    if (isUndoingOrRedoing())
        DataSphereManager::getInstance()->ClearArrayComplete(runningSphere(), object->GetId(), property, old);
}

void WorldEditorObjectListener::InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int,
                                                    const unsigned int*, unsigned int)
{
    // The index, the values and the count are dropped: only the object's id and the property are
    // passed on.
    if (isUndoingOrRedoing())
        DataSphereManager::getInstance()->InsertArrayComplete(runningSphere(), object->GetId(), property);
}

// Every ValueChangedComplete overload ends here, so the sphere manager receives old and new values
// of any type as QVariants, together with the running sphere.
void WorldEditorObjectListener::reportValueChange(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                  const QVariant& oldValue, const QVariant& newValue)
{
    if (isUndoingOrRedoing())
        DataSphereManager::getInstance()->objectValueChanged(runningSphere(), object->GetId(), property, oldValue,
                                                             newValue);
}

void WorldEditorObjectListener::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                     const Vector4& oldValue, const Vector4& newValue)
{
    // Vector types go through QVariant::fromValue, which needs them declared as Qt metatypes.
    // Float and bool values use QVariant's own constructors instead.
    reportValueChange(object, property, QVariant::fromValue(oldValue), QVariant::fromValue(newValue));
}

void WorldEditorObjectListener::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY property,
                                                     const Vector3& oldValue, const Vector3& newValue)
{
    reportValueChange(object, property, QVariant::fromValue(oldValue), QVariant::fromValue(newValue));
}

void WorldEditorObjectListener::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY property, float oldValue,
                                                     float newValue)
{
    reportValueChange(object, property, QVariant(oldValue), QVariant(newValue));
}

void WorldEditorObjectListener::ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY property, bool oldValue,
                                                     bool newValue)
{
    reportValueChange(object, property, QVariant(oldValue), QVariant(newValue));
}

void WorldEditorObjectListener::CreateObjectComplete(IObject* object, ENUM_OBJECT_PARTY)
{
    if (!isUndoingOrRedoing())
        return;
    qCDebug(lcRedoUndoManager) << "WorldEditorObjectListener::CreateObjectComplete IsUnodingOrRedoing entered";
    const unsigned int sphere = runningSphere();
    DataSphereManager* spheres = DataSphereManager::getInstance();
    // Creation is enabled on the sphere manager before the re-created object is reported to it.
    spheres->enableCreateObjectOperation(true);
    spheres->objectCreateComplete(sphere, object->GetId());
    qCDebug(lcRedoUndoManager) << object->GetId() << "the sphere ID and name is" << sphere << sphereName(sphere);
}

// The destroyed object no longer exists, so only its id is passed on.
void WorldEditorObjectListener::DestoryObjectComplete(unsigned int id, ENUM_OBJECT_PARTY)
{
    if (!isUndoingOrRedoing())
        return;
    qCDebug(lcRedoUndoManager) << "WorldEditorObjectListener::DestoryObjectComplete IsUnodingOrRedoing entered";
    const unsigned int sphere = runningSphere();
    DataSphereManager* spheres = DataSphereManager::getInstance();
    // Deletion is enabled on the sphere manager before the deleted id is reported to it.
    spheres->enableDeleteObjectOperation(true);
    spheres->objectDeleteComplete(sphere, id);
    qCDebug(lcRedoUndoManager) << "WorldEditorObjectListener::DestoryObjectComplete" << id
                               << "the sphere ID and name is" << sphere << sphereName(sphere);
}

} // namespace ns_zarn

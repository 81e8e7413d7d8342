// Small reads and edits of object-engine objects.
#include "objectaccess.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"

namespace ns_zarn {

// The engine is fetched on each call, so every helper below reaches whichever engine instance
// exists at that moment.
VeltaneObjectEngine* objectEngine()
{
    return VeltaneObjectEngine::GetSingletonPtr();
}

IObject* objectById(quint32 objectId)
{
    return objectEngine()->GetIObjectPtr(objectId);
}

QString entityName(const IObject& object)
{
    // An absent property and an empty name both give an empty string, so callers cannot tell the
    // two apart.
    return object.HaveProperty(design::ENTITY_NAME) ? QString::fromStdString(object[design::ENTITY_NAME].AsString())
                                                    : QString();
}

QString sceneName(const IObject& object)
{
    return object.HaveProperty(design::SCENE_NODE_NAME)
               ? QString::fromStdString(object[design::SCENE_NODE_NAME].AsString())
               : QString();
}

quint32 entityKind(const IObject& object, quint32 fallback)
{
    return object.HaveProperty(design::ENTITY_KIND) ? object[design::ENTITY_KIND].AsUint32() : fallback;
}

// Answers a copy of the ids, so erasing or appending on the object afterwards does not change a
// list already taken.
QList<quint32> listedIds(const IObject& object, ENUM_OBJECT_PROPERTY property)
{
    QList<quint32> ids;
    if (!object.HaveProperty(property))
        return ids;
    const VeltaneObjectProperty& list = object[property];
    ids.reserve(static_cast<int>(list.Size()));
    for (auto it = list.Begin(); it != list.End(); ++it)
        ids.append(it->AsUint32());
    return ids;
}

bool eraseFirstId(IObject& object, ENUM_OBJECT_PROPERTY property, quint32 value)
{
    if (!object.HaveProperty(property))
        return false;
    const VeltaneObjectProperty& list = object[property];
    // Scans by index and erases only the first match: for the list 5, 7, 5 and value 5, index 0
    // goes and 7, 5 remain.
    for (unsigned int i = 0; i < list.Size(); ++i) {
        if (list[i].AsUint32() == value) {
            object.Erase(property, i);
            return true;
        }
    }
    return false;
}

// Duplicates are not checked: appending a value already listed adds it again at the end.
void appendId(IObject& object, ENUM_OBJECT_PROPERTY property, quint32 value)
{
    if (!object.HaveProperty(property))
        object.AddEmptyProperty(property);
    object.PushBack(property, value);
}

} // namespace ns_zarn

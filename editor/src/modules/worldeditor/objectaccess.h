// Small reads and edits of object-engine objects that the world editor's scene helpers share.
#pragma once

#include "ObjectEngineTypes.h"

#include <QList>
#include <QString>

namespace ns_zarn {

class IObject;
class VeltaneObjectEngine;

VeltaneObjectEngine* objectEngine();

// The object of that id, null when the object engine has none.
IObject* objectById(quint32 objectId);

// An entity's name (property 4002), empty when it has none.
QString entityName(const IObject& object);

// A scene's name (property 2002), empty when it has none.
QString sceneName(const IObject& object);

// An entity's kind (property 4010, an ENUM_OBJECT_TYPE), the fallback when it has none.
quint32 entityKind(const IObject& object, quint32 fallback);

// The ids an array property lists, in order; empty when the object lacks it.
QList<quint32> listedIds(const IObject& object, ENUM_OBJECT_PROPERTY property);

// Erases the first occurrence of the value from the array property; false when absent.
bool eraseFirstId(IObject& object, ENUM_OBJECT_PROPERTY property, quint32 value);

// Appends the value to the array property, made empty first when missing.
void appendId(IObject& object, ENUM_OBJECT_PROPERTY property, quint32 value);

} // namespace ns_zarn

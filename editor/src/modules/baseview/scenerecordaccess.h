// Guarded reads and writes of the scene records' ids and texts.
#pragma once

#include "ObjectEngineTypes.h"

#include <QString>

namespace ns_zarn {

class IObject;

namespace scenerecord {

// The record of an id, null when the engine is not running or the id names none.
IObject* findRecord(unsigned int id);
// The id a property holds (unsigned, int, object reference, or a decimal text);
// design::NONE when the record lacks the property.
unsigned int readId(const IObject& record, ENUM_OBJECT_PROPERTY property);
// The text of a string property; empty when the record lacks it.
QString readText(const IObject& record, ENUM_OBJECT_PROPERTY property);
// Writes an id where the property is declared unsigned or an object reference, its
// decimal text where it is declared a string.
void writeId(IObject& record, ENUM_OBJECT_PROPERTY property, unsigned int id);
void writeText(IObject& record, ENUM_OBJECT_PROPERTY property, const QString& text);

} // namespace scenerecord
} // namespace ns_zarn

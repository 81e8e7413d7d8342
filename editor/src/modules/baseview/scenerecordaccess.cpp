// Guarded reads and writes of the scene records' ids and texts.
#include "scenerecordaccess.h"

#include "IObject.h"
#include "resourcemanager/designrecords.h"

namespace ns_zarn::scenerecord {

IObject* findRecord(unsigned int id)
{
    return designrecord::findRecord(id);
}

unsigned int readId(const IObject& record, ENUM_OBJECT_PROPERTY property)
{
    return designrecord::readNumber(record, property);
}

QString readText(const IObject& record, ENUM_OBJECT_PROPERTY property)
{
    return designrecord::readText(record, property);
}

void writeId(IObject& record, ENUM_OBJECT_PROPERTY property, unsigned int id)
{
    designrecord::writeNumber(record, property, id);
}

void writeText(IObject& record, ENUM_OBJECT_PROPERTY property, const QString& text)
{
    record.SetProperty(property, text.toStdString());
}

} // namespace ns_zarn::scenerecord

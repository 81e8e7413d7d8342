// Guarded reads and writes of the scene records' ids and texts.
#include "scenerecordaccess.h"

#include "DesignRecordIds.h"
#include "VeltaneObjectEngine.h"

namespace ns_zarn::scenerecord {

// Returns null when the engine is missing or not initialized, or when id is design::NONE;
// otherwise it returns what the engine gives for the id.
IObject* findRecord(unsigned int id)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    if (engine == nullptr || !engine->IsInitialized() || id == design::NONE)
        return nullptr;
    return engine->GetIObjectPtr(id);
}

// Accepts three storages. A string is parsed as a decimal number, and unparsable text gives NONE.
// An int32 is cast, so -1 becomes 4294967295. Anything else is read as uint32. A missing property
// gives NONE.
unsigned int readId(const IObject& record, ENUM_OBJECT_PROPERTY property)
{
    if (!record.HaveProperty(property))
        return design::NONE;
    const VeltaneObjectProperty& value = record[property];
    if (value.IsString()) {
        bool ok = false;
        const unsigned int id = QString::fromStdString(value.AsString()).toUInt(&ok);
        return ok ? id : design::NONE;
    }
    if (value.IsInt32())
        return static_cast<unsigned int>(value.AsInt32());
    return value.AsUint32();
}

// A missing property gives a null QString.
QString readText(const IObject& record, ENUM_OBJECT_PROPERTY property)
{
    return record.HaveProperty(property) ? QString::fromStdString(record[property].AsString()) : QString();
}

// Chooses the storage from the engine's declared property type, as readId reads it back. Unlike
// findRecord, this expects the engine singleton to exist.
void writeId(IObject& record, ENUM_OBJECT_PROPERTY property, unsigned int id)
{
    const VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    if (engine->GetPropertyType(property) == PROPERTY_TYPE_STRING)
        record.SetProperty(property, QString::number(id).toStdString());
    else if (engine->GetPropertyType(property) == PROPERTY_TYPE_INT)
        record.SetProperty(property, static_cast<int>(id));
    else
        record.SetProperty(property, id);
}

void writeText(IObject& record, ENUM_OBJECT_PROPERTY property, const QString& text)
{
    record.SetProperty(property, text.toStdString());
}

} // namespace ns_zarn::scenerecord

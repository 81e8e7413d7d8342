// ObjectEngineRecordCommand: writes the engine's undo records back into the objects.
#include "ObjectEngineRecordCommand.h"

#include "EngineDataRecords.h"
#include "VeltaneDataSnapshot.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectManager.h"

namespace ns_zarn {

namespace {

// Returns null when the engine singleton is gone, and every caller below then does nothing.
VeltaneObjectManager* Objects()
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    return engine ? engine->GetObjectManager() : nullptr;
}

} // namespace

// The record's own destructor frees its snapshots or keys; the caller's pointer is cleared so it
// no longer points at freed memory.
void ObjectEngineRecordCommand::DestroyData(DataRecord*& record)
{
    delete record;
    record = nullptr;
}

// The manager-level mark set here is cleared by UndoingComplete; with no engine neither call marks
// anything.
void ObjectEngineRecordCommand::Preundo()
{
    if (VeltaneObjectManager* objects = Objects())
        objects->SetUndoing();
}

void ObjectEngineRecordCommand::Preredo()
{
    if (VeltaneObjectManager* objects = Objects())
        objects->SetRedoing();
}

void ObjectEngineRecordCommand::UndoingComplete()
{
    if (VeltaneObjectManager* objects = Objects())
        objects->UnsetUndoing();
}

void ObjectEngineRecordCommand::RedoingComplete()
{
    if (VeltaneObjectManager* objects = Objects())
        objects->UnsetRedoing();
}

void ObjectEngineRecordCommand::Apply(DataRecord* record, bool undo)
{
    // Only the recorder's records carry this command's id.
    const auto* engineRecord = static_cast<const EngineDataRecord*>(record);
    VeltaneObjectManager* objects = Objects();
    if (!engineRecord || !objects)
        return;
    // Dispatches on the record's stored kind; any kind other than the three is ignored.
    switch (engineRecord->GetRecordType()) {
    case EngineDataRecord::PROPERTY_RECORD:
        ApplyProperty(*objects, static_cast<const PropertyDataRecord&>(*engineRecord), undo);
        break;
    case EngineDataRecord::SETTING_RECORD:
        ApplySetting(*objects, static_cast<const SettingDataRecord&>(*engineRecord), undo);
        break;
    case EngineDataRecord::OBJECT_RECORD:
        ApplyObject(*objects, static_cast<const ObjectDataRecord&>(*engineRecord), undo);
        break;
    default:
        break;
    }
}

// The same undo flag picks both the raise and the matching lower, so each undoing or redoing count
// returns to its starting value.
template <typename WRITE>
void ObjectEngineRecordCommand::AsReplay(IObject& object, bool undo, WRITE&& write)
{
    undo ? object.SetUndoing() : object.SetRedoing();
    write();
    undo ? object.UnsetUndoing() : object.UnsetRedoing();
}

void ObjectEngineRecordCommand::ApplyProperty(VeltaneObjectManager& objects, const PropertyDataRecord& record,
                                              bool undo)
{
    IObject* object = objects.GetIObject(record.GetObjectId());
    if (!object)
        return;
    VeltaneDataSnapshot* oldValue = record.GetOld();
    VeltaneDataSnapshot* newValue = record.GetNew();
    // With both sides present the change is rewritten as a modify from old (undo) or new (redo);
    // with only a new side, undo deletes and redo adds it; with only an old side, undo adds it
    // back and redo deletes it.
    AsReplay(*object, undo, [&] {
        if (oldValue && newValue)
            (undo ? oldValue : newValue)->InjectProperty(*object, record.GetProperty(), RECORD_TYPE_MODIFY);
        else if (oldValue)
            oldValue->InjectProperty(*object, record.GetProperty(), undo ? RECORD_TYPE_ADD : RECORD_TYPE_DELETE);
        else if (newValue)
            newValue->InjectProperty(*object, record.GetProperty(), undo ? RECORD_TYPE_DELETE : RECORD_TYPE_ADD);
    });
}

void ObjectEngineRecordCommand::ApplySetting(VeltaneObjectManager& objects, const SettingDataRecord& record, bool undo)
{
    IObject* object = objects.GetIObject(record.GetObjectId());
    // A setting record whose old and new values match writes nothing, e.g. old 3, new 3.
    if (!object || record.IsDisused())
        return;
    AsReplay(*object, undo, [&] { object->SetSetting(undo ? record.GetOld() : record.GetNew()); });
}

void ObjectEngineRecordCommand::ApplyObject(VeltaneObjectManager& objects, const ObjectDataRecord& record, bool undo)
{
    // Undo swaps the sides: a creation record (old null, new key) gives from = key, to = null, so
    // undo destroys the object and redo recreates it.
    const ObjectDataRecord::OBJECT_KEY* from = undo ? record.GetNew() : record.GetOld();
    const ObjectDataRecord::OBJECT_KEY* to = undo ? record.GetOld() : record.GetNew();
    if (from && to) {
        if (IObject* object = objects.GetIObject(record.GetObjectId()))
            object->SetClass(static_cast<ENUM_OBJECT_CLASS>(to->cls));
    } else if (to) {
        // Only an empty object of the stored class is made; its setting and properties come from
        // the records added alongside the object record.
        objects.CreateEmptyObject(record.GetObjectId(), to->cls);
    } else if (from && record.GetObjectId() != NULL_OBJECT_ID) {
        objects.DestoryObject(record.GetObjectId());
    }
}

} // namespace ns_zarn

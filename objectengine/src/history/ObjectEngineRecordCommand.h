// ObjectEngineRecordCommand: writes the engine's undo records back into the objects.
#pragma once

#include "DataRecord.h"

namespace ns_zarn {

class IObject;
class PropertyDataRecord;
class SettingDataRecord;
class ObjectDataRecord;
class VeltaneObjectManager;

// Writes the old (undo) or new (redo) side of the engine's records back into
// the objects. Around every run the engine and its listeners are marked as
// undoing or redoing, so nothing is recorded again. Records of objects that no
// longer exist are skipped.
class ObjectEngineRecordCommand : public RecordCommand {
public:
    void Undo(DataRecord* record) override { Apply(record, true); }
    void Redo(DataRecord* record) override { Apply(record, false); }
    void DestroyData(DataRecord*& record) override;
    void Preundo() override;
    void Preredo() override;
    void UndoingComplete() override;
    void RedoingComplete() override;

private:
    void Apply(DataRecord* record, bool undo);
    static void ApplyProperty(VeltaneObjectManager& objects, const PropertyDataRecord& record, bool undo);
    static void ApplySetting(VeltaneObjectManager& objects, const SettingDataRecord& record, bool undo);
    static void ApplyObject(VeltaneObjectManager& objects, const ObjectDataRecord& record, bool undo);
    // Raises the object's listeners' undoing (redoing) counts around write.
    template <typename WRITE>
    static void AsReplay(IObject& object, bool undo, WRITE&& write);
};

} // namespace ns_zarn

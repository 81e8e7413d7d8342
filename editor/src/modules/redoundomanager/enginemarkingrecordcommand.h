// A record command that marks the object engine as undoing or redoing while the history runs it.
#pragma once

#include "DataRecord.h"

namespace ns_zarn {

// The object engine's listeners tell undo and redo from edits by these marks.
class EngineMarkingRecordCommand : public RecordCommand {
public:
    void Preundo() override;
    void Preredo() override;
    void UndoingComplete() override;
    void RedoingComplete() override;
};

} // namespace ns_zarn

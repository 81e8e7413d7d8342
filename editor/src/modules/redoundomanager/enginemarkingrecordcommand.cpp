// The object engine's undoing and redoing marks around a record command's runs.
#include "enginemarkingrecordcommand.h"

#include "VeltaneObjectEngine.h"

namespace ns_zarn {

namespace {
template <typename CALL>
void withEngine(CALL&& call)
{
    // With no engine singleton, each mark is skipped and the command still runs.
    if (VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr())
        call(*engine);
}
} // namespace

// Each mark set before a run is lifted by its matching complete call: Preundo with
// UndoingComplete, Preredo with RedoingComplete.
void EngineMarkingRecordCommand::Preundo()
{
    withEngine([](VeltaneObjectEngine& engine) { engine.SetUndoing(); });
}

void EngineMarkingRecordCommand::Preredo()
{
    withEngine([](VeltaneObjectEngine& engine) { engine.SetRedoing(); });
}

void EngineMarkingRecordCommand::UndoingComplete()
{
    withEngine([](VeltaneObjectEngine& engine) { engine.UnsetUndoing(); });
}

void EngineMarkingRecordCommand::RedoingComplete()
{
    withEngine([](VeltaneObjectEngine& engine) { engine.UnsetRedoing(); });
}

} // namespace ns_zarn

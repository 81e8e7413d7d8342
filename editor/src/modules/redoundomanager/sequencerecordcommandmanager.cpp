// Opening, filling and ending step-by-step sequences.
#include "sequencerecordcommandmanager.h"

#include "VeltaneDataLogSystem.h"
#include "dataspheremanager.h"
#include "redoundomanagerlog.h"
#include "sequencedatarecord.h"
#include "sequencerecordcommand.h"

namespace ns_zarn {

namespace {

// The name the sequence sphere is registered under; beginDataRecord compares the history's name
// for the kept sphere id with it to decide whether that id still stands for this sphere.
const std::string SEQUENCE_SPHERE_NAME = "SequenceDataCommand";

} // namespace

SequenceRecordCommandManager::SequenceRecordCommandManager() = default;

SequenceRecordCommandManager::~SequenceRecordCommandManager()
{
    endDataRecord();
}

void SequenceRecordCommandManager::beginDataRecord(const QString& name)
{
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    // While a sequence is open the call is a no-op. Without a history nothing is created, so
    // m_Command stays null and later appends are ignored.
    if (m_Command != nullptr || history == nullptr)
        return;
    m_Command = std::make_unique<SequenceRecordCommand>(name);
    // The history is handed a raw pointer to the command owned here, which is why endDataRecord
    // unregisters the command before resetting m_Command.
    const unsigned int commandId = history->ResigsterCommand(m_Command.get());
    // A sphere of an earlier sequence is used again while the history still has it.
    if (m_RegisteredSphere == NO_SPHERE || history->GetSphereName(m_RegisteredSphere) != SEQUENCE_SPHERE_NAME)
        m_RegisteredSphere = history->ResigsterSphere(SEQUENCE_SPHERE_NAME);
    // m_Sphere marks the open sequence and is cleared at its end, while m_RegisteredSphere
    // outlives it so that the next sequence can use the sphere again.
    m_Sphere = m_RegisteredSphere;
    DataSphereManager::getInstance()->setCurrentEditSphere(m_Sphere);
    qCDebug(lcRedoUndoManager) << "the command id is" << commandId << m_Command->GetCommandId()
                               << "the current sphere is is" << m_Sphere;
}

void SequenceRecordCommandManager::appendDataRecord(const QVariant& value)
{
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    if (m_Command == nullptr || history == nullptr) {
        qCDebug(lcRedoUndoManager)
            << "SequenceRecordCommandManager::appendDataRecord: no sequence is open, the step is ignored";
        return;
    }
    auto* record = new SequenceDataRecord();
    // The step is tied to the open sequence's command by the command's id.
    record->SetCommandId(m_Command->GetCommandId());
    record->setUndoRecordData(value);
    history->AddRecord(record);
    qCDebug(lcRedoUndoManager) << "the record data is" << value;
}

void SequenceRecordCommandManager::endDataRecord()
{
    if (m_Command == nullptr)
        return;
    if (VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr()) {
        // Drops the steps recorded under the sequence sphere, then the command. When no history
        // exists, only the local state below is reset.
        history->Clear(m_Sphere);
        history->UnregisterCommand(m_Command->GetCommandId());
    }
    m_Command.reset();
    // m_RegisteredSphere is kept, so the next beginDataRecord can find the sphere by id instead of
    // registering it again.
    m_Sphere = NO_SPHERE;
}

} // namespace ns_zarn

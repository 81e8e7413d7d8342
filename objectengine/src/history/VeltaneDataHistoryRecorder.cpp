// VeltaneDataHistoryRecorder: turning object changes into undo records.
#include "VeltaneDataHistoryRecorder.h"

#include "EngineDataRecords.h"
#include "ObjectEngineRecordCommand.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneDataSnapshotFactory.h"

namespace ns_zarn {

// Unregisters the command and frees the factory and command if Initialize ran.
VeltaneDataHistoryRecorder::~VeltaneDataHistoryRecorder()
{
    Uninitialize();
}

// A second call does nothing while a command exists; without a log system the command stays
// unregistered with a null id, so CanRecord refuses every change.
void VeltaneDataHistoryRecorder::Initialize()
{
    if (m_Command)
        return;
    m_History = VeltaneDataLogSystem::GetSingletonPtr();
    m_SnapshotFactory = new VeltaneDataSnapshotFactory();
    m_Command = new ObjectEngineRecordCommand();
    m_CommandId = m_History ? m_History->ResigsterCommand(m_Command) : NULL_RECORD_COMMAND_ID;
}

void VeltaneDataHistoryRecorder::Uninitialize()
{
    if (!m_Command)
        return;
    // The id was issued by m_History, so it is handed back only while that same instance is still
    // the current log system.
    if (m_History && m_CommandId != NULL_RECORD_COMMAND_ID && VeltaneDataLogSystem::GetSingletonPtr() == m_History)
        m_History->UnregisterCommand(m_CommandId);
    delete m_Command;
    m_Command = nullptr;
    m_CommandId = NULL_RECORD_COMMAND_ID;
    delete m_SnapshotFactory;
    m_SnapshotFactory = nullptr;
    m_History = nullptr;
}

// Non-zero undoing or redoing counts mean the change comes from a replay, which must not be
// recorded again.
bool VeltaneDataHistoryRecorder::CanRecord(ENUM_OBJECT_CLASS cls) const
{
    // The cheap tests first: every change of every object asks.
    return m_UndoingCount == 0 && m_RedoingCount == 0 && m_History && m_CommandId != NULL_RECORD_COMMAND_ID &&
           VeltaneDataLogSystem::GetSingletonPtr() == m_History && m_History->IsRecording() &&
           m_History->HaveBegunRecord() && (m_UnrecordedClasses.empty() || m_UnrecordedClasses.count(cls) == 0);
}

// Only present sides get a snapshot; if both are null no record is added, and otherwise the record
// owns the snapshots.
void VeltaneDataHistoryRecorder::AddPropertyRecord(IObject& object, ENUM_OBJECT_PROPERTY prop,
                                                   const VeltaneObjectProperty* before,
                                                   const VeltaneObjectProperty* after)
{
    VeltaneDataSnapshot* oldValue = before ? m_SnapshotFactory->CreateSnapshot(*before) : nullptr;
    VeltaneDataSnapshot* newValue = after ? m_SnapshotFactory->CreateSnapshot(*after) : nullptr;
    if (oldValue || newValue)
        m_History->AddRecord(new PropertyDataRecord(m_CommandId, oldValue, newValue, object.GetId(), prop));
}

// No CanRecord test here, so callers must check first: m_History is used unguarded.
void VeltaneDataHistoryRecorder::AddSettingRecord(IObject& object, unsigned int oldSetting, unsigned int newSetting)
{
    m_History->AddRecord(new SettingDataRecord(m_CommandId, oldSetting, newSetting, object.GetId()));
}

// One key serves as the new side for a creation and the old side for a removal; the record deletes
// it.
void VeltaneDataHistoryRecorder::AddObjectRecord(IObject& object, bool created)
{
    auto* key = new ObjectDataRecord::OBJECT_KEY{object.GetId(), static_cast<unsigned int>(object.GetClass())};
    m_History->AddRecord(created ? new ObjectDataRecord(m_CommandId, nullptr, key, object.GetId())
                                 : new ObjectDataRecord(m_CommandId, key, nullptr, object.GetId()));
}

void VeltaneDataHistoryRecorder::SettingChangedComplete(IObject* object, unsigned int oldSetting,
                                                        unsigned int newSetting)
{
    if (CanRecord(object->GetClass()))
        AddSettingRecord(*object, oldSetting, newSetting);
}

void VeltaneDataHistoryRecorder::AddPropertyComplete(IObject* object, ENUM_OBJECT_PROPERTY prop,
                                                     const VeltaneObjectProperty* property)
{
    if (CanRecord(object->GetClass()))
        AddPropertyRecord(*object, prop, nullptr, property);
}

// before=true records the current value as the old side only, false as the new side only, so each
// call records one half of a change.
void VeltaneDataHistoryRecorder::RecordValue(IObject* object, ENUM_OBJECT_PROPERTY prop, bool before)
{
    if (!CanRecord(object->GetClass()))
        return;
    const VeltaneObjectProperty* value = &(*object)[prop];
    AddPropertyRecord(*object, prop, before ? value : nullptr, before ? nullptr : value);
}

void VeltaneDataHistoryRecorder::CreateObjectComplete(IObject* object, ENUM_OBJECT_PARTY)
{
    if (!CanRecord(object->GetClass()))
        return;
    // ApplySetting and ApplyProperty skip missing objects, so the object record comes first;
    // NULL_OBJECT_ID stands as the old setting of a new object.
    AddObjectRecord(*object, true);
    AddSettingRecord(*object, NULL_OBJECT_ID, object->GetSetting());
    std::vector<ENUM_OBJECT_PROPERTY> props;
    object->GetAllProperties(props);
    for (ENUM_OBJECT_PROPERTY prop : props)
        AddPropertyRecord(*object, prop, nullptr, &(*object)[prop]);
}

void VeltaneDataHistoryRecorder::PreDestoryObject(IObject* object, ENUM_OBJECT_PARTY)
{
    if (!CanRecord(object->GetClass()))
        return;
    // Setting and properties are recorded as removals while the object still exists, and the
    // object record is added last.
    AddSettingRecord(*object, object->GetSetting(), NULL_OBJECT_ID);
    std::vector<ENUM_OBJECT_PROPERTY> props;
    object->GetAllProperties(props);
    for (ENUM_OBJECT_PROPERTY prop : props)
        AddPropertyRecord(*object, prop, &(*object)[prop], nullptr);
    AddObjectRecord(*object, false);
}

} // namespace ns_zarn

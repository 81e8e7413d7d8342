// VeltaneDataHistoryRecorder: turns every change of every engine object into undo records.
#pragma once

#include "IObject.h"

#include <unordered_set>

namespace ns_zarn {

// Only pointers to these three types are held, so forward declarations are enough here.
class VeltaneDataLogSystem;
class ObjectEngineRecordCommand;
class VeltaneDataSnapshotFactory;

// Turns every change of every engine object into undo records while the undo
// history has a bracket open, except during undo and redo runs and for the
// classes it is told to leave out.
class VeltaneDataHistoryRecorder final : public EngineDataListener {
public:
    // All pointers start null, the command id starts at its initial value below, and no class is
    // left out.
    VeltaneDataHistoryRecorder() = default;
    ~VeltaneDataHistoryRecorder();
    // Copying is deleted, so no second recorder can hold the same history, command and factory
    // pointers or receive the same engine callbacks as a copy.
    VeltaneDataHistoryRecorder(const VeltaneDataHistoryRecorder&) = delete;
    VeltaneDataHistoryRecorder& operator=(const VeltaneDataHistoryRecorder&) = delete;

    // Registers the record command with the undo history (when one exists).
    void Initialize();
    void Uninitialize();
    // The left-out classes live in a set, so adding a class twice changes nothing and a single
    // Remove undoes any number of Adds.
    void AddUnrecordingObjectClass(ENUM_OBJECT_CLASS cls) { m_UnrecordedClasses.insert(cls); }
    void RemoveUnrecordingObjectClass(ENUM_OBJECT_CLASS cls) { m_UnrecordedClasses.erase(cls); }
    bool CanRecord(ENUM_OBJECT_CLASS cls) const;
    uint32_t GetCommandId() const { return m_CommandId; }

    void SettingChangedComplete(IObject* object, unsigned int oldSetting, unsigned int newSetting) override;
    void AddPropertyComplete(IObject* object, ENUM_OBJECT_PROPERTY prop,
                             const VeltaneObjectProperty* property) override;
    // ClearArrayComplete and every Insert, InsertArray, Erase, ValueChanged and ArrayValueChanged
    // overload below ignore the index and values they are given. Each takes the property's value
    // as it stands after the change, so one path serves every value type.
    void ClearArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, const VeltaneObjectProperty*) override
    {
        RecordAfter(object, prop);
    }
    // The inserted element is not recorded by itself: the record is of the property after the
    // insert.
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const Vector4&) override
    {
        RecordAfter(o, p);
    }
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const Vector3&) override
    {
        RecordAfter(o, p);
    }
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const Vector2&) override
    {
        RecordAfter(o, p);
    }
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, bool) override { RecordAfter(o, p); }
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const std::string&) override
    {
        RecordAfter(o, p);
    }
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, unsigned int) override { RecordAfter(o, p); }
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, int) override { RecordAfter(o, p); }
    void InsertComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, float) override { RecordAfter(o, p); }
    // The pointer and count of the inserted elements go unused, for the same reason as the single
    // inserts.
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const Vector4*, unsigned int) override
    {
        RecordAfter(o, p);
    }
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const Vector3*, unsigned int) override
    {
        RecordAfter(o, p);
    }
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const Vector2*, unsigned int) override
    {
        RecordAfter(o, p);
    }
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const bool*, unsigned int) override
    {
        RecordAfter(o, p);
    }
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const std::string*,
                             unsigned int) override
    {
        RecordAfter(o, p);
    }
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const unsigned int*,
                             unsigned int) override
    {
        RecordAfter(o, p);
    }
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const int*, unsigned int) override
    {
        RecordAfter(o, p);
    }
    void InsertArrayComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const float*, unsigned int) override
    {
        RecordAfter(o, p);
    }
    // Called once the element is gone, so the value taken no longer has it.
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const Vector4&) override { RecordAfter(o, p); }
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const Vector3&) override { RecordAfter(o, p); }
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const Vector2&) override { RecordAfter(o, p); }
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, bool) override { RecordAfter(o, p); }
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const std::string&) override
    {
        RecordAfter(o, p);
    }
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, unsigned int) override { RecordAfter(o, p); }
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, int) override { RecordAfter(o, p); }
    void EraseComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, float) override { RecordAfter(o, p); }
    // Neither the old nor the new value passed in is used. Only the property's value after the
    // change is taken.
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, const Vector4&, const Vector4&) override
    {
        RecordAfter(o, p);
    }
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, const Vector3&, const Vector3&) override
    {
        RecordAfter(o, p);
    }
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, const Vector2&, const Vector2&) override
    {
        RecordAfter(o, p);
    }
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, bool, bool) override { RecordAfter(o, p); }
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, const std::string&, const std::string&) override
    {
        RecordAfter(o, p);
    }
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, unsigned int) override
    {
        RecordAfter(o, p);
    }
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, int, int) override { RecordAfter(o, p); }
    void ValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, float, float) override { RecordAfter(o, p); }
    // The element index and both element values go unused. The record is of the whole property
    // after the change.
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const Vector4&,
                                   const Vector4&) override
    {
        RecordAfter(o, p);
    }
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const Vector3&,
                                   const Vector3&) override
    {
        RecordAfter(o, p);
    }
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const Vector2&,
                                   const Vector2&) override
    {
        RecordAfter(o, p);
    }
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, bool, bool) override
    {
        RecordAfter(o, p);
    }
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, const std::string&,
                                   const std::string&) override
    {
        RecordAfter(o, p);
    }
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, unsigned int,
                                   unsigned int) override
    {
        RecordAfter(o, p);
    }
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, int, int) override
    {
        RecordAfter(o, p);
    }
    void ArrayValueChangedComplete(IObject* o, ENUM_OBJECT_PROPERTY p, unsigned int, float, float) override
    {
        RecordAfter(o, p);
    }
    // Of the callbacks defined in this header, only this one and PropertyPredelete take the value
    // before the change (before = true). Every other one takes it after.
    void PropertyPrechange(IObject* object, ENUM_OBJECT_PROPERTY prop) override { RecordBefore(object, prop); }
    // Taken before the property goes, while its value can still be read.
    void PropertyPredelete(IObject* object, ENUM_OBJECT_PROPERTY prop) override { RecordBefore(object, prop); }
    // PreDestoryObject keeps the spelling of the base-class method it overrides. With override,
    // any other spelling fails to compile instead of silently adding a new method.
    void CreateObjectComplete(IObject* object, ENUM_OBJECT_PARTY party) override;
    void PreDestoryObject(IObject* object, ENUM_OBJECT_PARTY party) override;

private:
    // Every change of every object asks these, undo and redo runs included:
    // the counts are tested here before anything is called.
    bool IsReplaying() const { return m_UndoingCount != 0 || m_RedoingCount != 0; }
    // While either count is above zero, nothing is recorded, so the writes an undo or redo makes
    // do not become new records.
    void RecordBefore(IObject* object, ENUM_OBJECT_PROPERTY prop)
    {
        if (!IsReplaying())
            RecordValue(object, prop, true);
    }
    void RecordAfter(IObject* object, ENUM_OBJECT_PROPERTY prop)
    {
        if (!IsReplaying())
            RecordValue(object, prop, false);
    }
    // A record {old, null} (before) or {null, new} of the property's value now.
    void RecordValue(IObject* object, ENUM_OBJECT_PROPERTY prop, bool before);
    void AddPropertyRecord(IObject& object, ENUM_OBJECT_PROPERTY prop, const VeltaneObjectProperty* before,
                           const VeltaneObjectProperty* after);
    void AddSettingRecord(IObject& object, unsigned int oldSetting, unsigned int newSetting);
    void AddObjectRecord(IObject& object, bool created);

    // Null by default. Per Initialize's comment, registration is skipped when no undo history
    // exists.
    VeltaneDataLogSystem* m_History = nullptr;
    ObjectEngineRecordCommand* m_Command = nullptr;
    uint32_t m_CommandId = 0xFFFFFFFFu;
    VeltaneDataSnapshotFactory* m_SnapshotFactory = nullptr;
    // Holds the left-out classes as plain 32-bit values; ENUM_OBJECT_CLASS values convert on
    // insert and erase.
    std::unordered_set<uint32_t> m_UnrecordedClasses;
};

} // namespace ns_zarn

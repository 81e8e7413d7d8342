// Test helper: records and a command that write what happens to them into a shared log.
#pragma once

#include "DataRecord.h"

#include <string>
#include <vector>

namespace ns_zarn::test {

// A record that changes one named target from one value to another; it writes
// what happens to it into a shared log. A record of the target "*" takes in
// every later record of its command (collisions need not pair records off).
class TestRecord : public DataRecord {
public:
    TestRecord(std::vector<std::string>& log, uint32_t command, std::string target, int oldValue, int newValue)
        : m_Log(log), m_Target(std::move(target)), m_Old(oldValue), m_New(newValue)
    {
        SetCommandId(command);
    }
    ~TestRecord() override { m_Log.push_back("destroy " + Describe()); }

    void CombineRecord(DataRecord*& newer) override { m_New = static_cast<TestRecord*>(newer)->m_New; }
    const std::string& GetVeltaneClassName() const override
    {
        static const std::string name = "TestRecord";
        return name;
    }
    bool CompareRecord(const DataRecord* other) const override
    {
        // The target "*" collides with every later record of its command.
        const auto* record = dynamic_cast<const TestRecord*>(other);
        return record && (record->m_Target == m_Target || m_Target == "*");
    }
    bool IsDisused() const override { return m_Old == m_New; }
    uint64_t GetCollisionKey() const override { return m_Key; }

    // Records that collide must share a key; several targets may share one.
    void SetCollisionKey(uint64_t key) { m_Key = key; }

    std::string Describe() const { return m_Target + " " + std::to_string(m_Old) + "->" + std::to_string(m_New); }

private:
    std::vector<std::string>& m_Log;
    std::string m_Target;
    int m_Old;
    int m_New;
    uint64_t m_Key = NO_COLLISION_KEY;
};

class TestCommand : public RecordCommand {
public:
    TestCommand(std::vector<std::string>& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}

    void Undo(DataRecord* record) override { m_Log.push_back(m_Name + " undo " + Text(record)); }
    void Redo(DataRecord* record) override { m_Log.push_back(m_Name + " redo " + Text(record)); }
    void DestroyData(DataRecord*& record) override
    {
        m_Log.push_back(m_Name + " destroys");
        delete record;
        record = nullptr;
    }
    void Preundo() override { m_Log.push_back(m_Name + " preundo " + std::to_string(GetUndoingCount())); }
    void Preredo() override { m_Log.push_back(m_Name + " preredo"); }
    void UndoingComplete() override { m_Log.push_back(m_Name + " undone " + std::to_string(GetUndoingCount())); }
    void RedoingComplete() override { m_Log.push_back(m_Name + " redone"); }

private:
    static std::string Text(DataRecord* record) { return static_cast<TestRecord*>(record)->Describe(); }

    std::vector<std::string>& m_Log;
    std::string m_Name;
};

} // namespace ns_zarn::test

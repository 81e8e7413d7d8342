// The packer finds colliding records through their collision keys. What it
// merges, destroys and packs must be what comparing each arriving record with
// every earlier record of its command, newest first, gives.
#include "DataRecordPackage.h"
#include "DataRecordPacker.h"
#include "RecordCommandManager.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

#include <random>

namespace ns_zarn::test {

namespace {

using Lines = std::vector<std::string>;

struct Arrival {
    uint32_t command;
    std::string target;
    int from;
    int to;
    bool keyed;
};

struct PackedLists {
    Lines redo;
    Lines undo;
    Lines destroyed; // merged and disused records, in the order they went
};

// The plain search: every earlier record of the command, newest first.
PackedLists PackByComparingAll(const std::vector<Arrival>& arrivals)
{
    struct Held {
        uint32_t command;
        std::string target;
        int from;
        int to;
    };
    std::vector<Held> held;      // order of first arrival
    std::vector<size_t> changes; // indexes into held, order of last change
    PackedLists lists;
    auto describe = [](const std::string& target, int from, int to) {
        return target + " " + std::to_string(from) + "->" + std::to_string(to);
    };
    for (const Arrival& arrival : arrivals) {
        size_t found = held.size();
        for (size_t i = held.size(); i-- > 0;) {
            if (held[i].command == arrival.command && (held[i].target == arrival.target || held[i].target == "*")) {
                found = i;
                break;
            }
        }
        if (found == held.size()) {
            held.push_back({arrival.command, arrival.target, arrival.from, arrival.to});
            changes.push_back(found);
            continue;
        }
        held[found].to = arrival.to;
        lists.destroyed.push_back("destroy " + describe(arrival.target, arrival.from, arrival.to));
        changes.erase(std::find(changes.begin(), changes.end(), found));
        changes.push_back(found);
    }
    for (size_t i : changes) {
        const Held& h = held[i];
        if (h.from == h.to)
            lists.destroyed.push_back("destroy " + describe(h.target, h.from, h.to));
        else
            lists.redo.push_back(describe(h.target, h.from, h.to));
    }
    for (const Held& h : held)
        if (h.from != h.to)
            lists.undo.push_back(describe(h.target, h.from, h.to));
    return lists;
}

Lines Describe(const std::vector<DataRecord*>& records)
{
    Lines lines;
    for (const DataRecord* record : records)
        lines.push_back(static_cast<const TestRecord*>(record)->Describe());
    return lines;
}

} // namespace

class PackerCollisionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Commands[0] = m_Manager.ResigsterCommand(&m_First);
        m_Commands[1] = m_Manager.ResigsterCommand(&m_Second);
    }

    // Packs the arrivals; the destroyed lines keep only the records' own lines.
    PackedLists Pack(const std::vector<Arrival>& arrivals)
    {
        DataRecordPacker packer;
        for (const Arrival& arrival : arrivals) {
            auto* record = new TestRecord(m_Log, arrival.command, arrival.target, arrival.from, arrival.to);
            // Few keys for many targets: records of different targets share keys.
            if (arrival.keyed)
                record->SetCollisionKey(std::hash<std::string>()(arrival.target) % 3);
            packer.RecordData(record);
        }
        PackedLists lists;
        DataRecordPackage* package = packer.ProducePackage("package");
        if (package) {
            lists.redo = Describe(package->GetRedoList());
            lists.undo = Describe(package->GetUndoList());
        }
        for (const std::string& line : m_Log)
            if (line.rfind("destroy ", 0) == 0)
                lists.destroyed.push_back(line);
        m_Log.clear();
        packer.DestoryPackage(package);
        m_Log.clear();
        return lists;
    }

    Lines m_Log;
    RecordCommandManager m_Manager;
    TestCommand m_First{m_Log, "A"};
    TestCommand m_Second{m_Log, "B"};
    uint32_t m_Commands[2] = {};
};

TEST_F(PackerCollisionTest, KeyedSearchMergesWhatComparingWithEveryRecordMerges)
{
    for (unsigned int seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        std::vector<Arrival> arrivals;
        for (int i = 0; i < 300; ++i) {
            // Some records carry no key: they may collide with anything, and
            // "*" does collide with everything after it.
            const bool wildcard = random() % 20 == 0;
            arrivals.push_back({m_Commands[random() % 2], wildcard ? "*" : "t" + std::to_string(random() % 12),
                                static_cast<int>(random() % 4), static_cast<int>(random() % 4),
                                !wildcard && random() % 5 != 0});
        }
        const PackedLists expected = PackByComparingAll(arrivals);
        const PackedLists packed = Pack(arrivals);
        EXPECT_EQ(packed.redo, expected.redo) << "seed " << seed;
        EXPECT_EQ(packed.undo, expected.undo) << "seed " << seed;
        EXPECT_EQ(packed.destroyed, expected.destroyed) << "seed " << seed;
    }
}

// A record without a key is found by a keyed one, and finds keyed ones.
TEST_F(PackerCollisionTest, RecordsWithoutKeyCollideWithKeyedOnes)
{
    const uint32_t a = m_Commands[0];
    const PackedLists packed = Pack({{a, "x", 1, 2, false},
                                     {a, "x", 2, 3, true},
                                     {a, "y", 5, 6, true},
                                     {a, "y", 6, 7, false},
                                     {a, "x", 3, 4, true}});
    EXPECT_EQ(packed.redo, (Lines{"y 5->7", "x 1->4"}));
    EXPECT_EQ(packed.undo, (Lines{"x 1->4", "y 5->7"}));
    EXPECT_EQ(packed.destroyed, (Lines{"destroy x 2->3", "destroy y 6->7", "destroy x 3->4"}));
}

} // namespace ns_zarn::test

// The undo history finds colliding records through their collision keys: engine
// records collide exactly when their keys are equal.
#include "EngineDataRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ns_zarn::test {

// Three objects, one of them NULL_OBJECT_ID, are crossed with properties up to the last id below
// PROPERTY_ID_CAPACITY and with setting and object records, so keys must tell objects, properties
// and record kinds apart even at the edges of their ranges.
TEST(EngineDataRecordTest, RecordsCollideExactlyWhenTheirKeysAreEqual)
{
    constexpr uint32_t COMMAND = 0;
    constexpr unsigned int LAST_PROPERTY = PROPERTY_ID_CAPACITY - 1;
    std::vector<std::unique_ptr<EngineDataRecord>> records;
    for (unsigned int object : {100001u, 100002u, NULL_OBJECT_ID}) {
        for (unsigned int prop : {0u, 1u, 2u, LAST_PROPERTY})
            records.push_back(std::make_unique<PropertyDataRecord>(COMMAND, nullptr, nullptr, object,
                                                                   static_cast<ENUM_OBJECT_PROPERTY>(prop)));
        records.push_back(std::make_unique<SettingDataRecord>(COMMAND, 1, 2, object));
        records.push_back(std::make_unique<ObjectDataRecord>(COMMAND, nullptr, nullptr, object));
    }
    // Every pair is compared, including a record with itself, so CompareRecord must agree with key
    // equality in both directions.
    for (const auto& a : records) {
        EXPECT_NE(a->GetCollisionKey(), NO_COLLISION_KEY);
        for (const auto& b : records)
            EXPECT_EQ(a->CompareRecord(b.get()), a->GetCollisionKey() == b->GetCollisionKey())
                << a->GetVeltaneClassName() << " " << a->GetObjectId() << " / " << b->GetVeltaneClassName() << " "
                << b->GetObjectId();
    }
}

} // namespace ns_zarn::test

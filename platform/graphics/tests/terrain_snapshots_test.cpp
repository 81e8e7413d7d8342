// Terrain snapshots: ids, sharing equal ones, release and the terrain they belong to.
#include "TerrainSnapshots.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

TEST(TerrainSnapshots, AreFoundOnlyAsTheKindAndTerrainTheyWereTakenOf)
{
    TerrainSnapshots snapshots;
    // Find needs the id, the kind and the terrain all to match; any mismatch gives nullptr.
    const uint32_t id = snapshots.Take(TERRAIN_SNAPSHOT_HEIGHT, 3, {1, 2, 3});
    ASSERT_NE(snapshots.Find(id, TERRAIN_SNAPSHOT_HEIGHT, 3), nullptr);
    EXPECT_EQ(*snapshots.Find(id, TERRAIN_SNAPSHOT_HEIGHT, 3), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(snapshots.Find(id, TERRAIN_SNAPSHOT_BLEND, 3), nullptr);
    EXPECT_EQ(snapshots.Find(id, TERRAIN_SNAPSHOT_HEIGHT, 4), nullptr) << "another terrain";
    EXPECT_EQ(snapshots.Find(id + 1, TERRAIN_SNAPSHOT_HEIGHT, 3), nullptr);
}

TEST(TerrainSnapshots, AnEqualSnapshotOfTheSameKindIsSharedUntilEveryHolderReleasedIt)
{
    TerrainSnapshots snapshots;
    const uint32_t before = snapshots.Take(TERRAIN_SNAPSHOT_HEIGHT, 1, {1, 2});
    // The same kind, terrain and bytes return the existing id, and each Take counts as one more
    // holder.
    const uint32_t after = snapshots.Take(TERRAIN_SNAPSHOT_HEIGHT, 1, {1, 2});
    EXPECT_EQ(after, before);
    EXPECT_NE(snapshots.Take(TERRAIN_SNAPSHOT_BLEND, 1, {1, 2}), before) << "another kind is its own";
    EXPECT_NE(snapshots.Take(TERRAIN_SNAPSHOT_HEIGHT, 2, {1, 2}), before) << "another terrain is its own";
    // The shared snapshot counts once: one shared and two separate make 3.
    EXPECT_EQ(snapshots.GetCount(), 3u);

    // After one of the two holders releases, the snapshot is still found; it goes only after the
    // second release.
    EXPECT_TRUE(snapshots.Release(before));
    EXPECT_NE(snapshots.Find(before, TERRAIN_SNAPSHOT_HEIGHT, 1), nullptr);
    EXPECT_TRUE(snapshots.Release(after));
    EXPECT_EQ(snapshots.Find(before, TERRAIN_SNAPSHOT_HEIGHT, 1), nullptr);
    // Releasing an id no longer held returns false.
    EXPECT_FALSE(snapshots.Release(before));
    EXPECT_EQ(snapshots.GetCount(), 2u);
}

TEST(TerrainSnapshots, DifferentBytesGetANewIdAndCountTowardsTheBytesHeld)
{
    TerrainSnapshots snapshots;
    const uint32_t first = snapshots.Take(TERRAIN_SNAPSHOT_HEIGHT, 1, std::vector<uint8_t>(100, 0));
    const uint32_t second = snapshots.Take(TERRAIN_SNAPSHOT_HEIGHT, 1, std::vector<uint8_t>(100, 1));
    EXPECT_NE(first, second);
    // Two different 100-byte contents make 200 bytes held.
    EXPECT_NE(first, 0u);
    EXPECT_EQ(snapshots.GetBytes(), 200u);
    // Clear drops every snapshot whatever its holders, and the byte count returns to 0.
    snapshots.Clear();
    EXPECT_EQ(snapshots.GetBytes(), 0u);
    EXPECT_EQ(snapshots.Find(second, TERRAIN_SNAPSHOT_HEIGHT, 1), nullptr);
}

} // namespace
} // namespace ns_zarn

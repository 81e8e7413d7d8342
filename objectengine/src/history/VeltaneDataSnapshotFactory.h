// VeltaneDataSnapshotFactory: makes the snapshot that fits a property's type.
#pragma once

#include "Singleton.h"
#include "VeltaneDataSnapshot.h"

namespace ns_zarn {

// Makes the snapshot class that fits a property's type and destroys snapshots,
// logging both on the "ObjectEngine" logger.
class VeltaneDataSnapshotFactory : public Singleton<VeltaneDataSnapshotFactory> {
public:
    // Null for a value that is not of a property type (11 to 30).
    VeltaneDataSnapshot* CreateSnapshot(const VeltaneObjectProperty& property);
    void DestoryDataSnapshot(VeltaneDataSnapshot* snapshot);
};

// Destroys through the factory while it exists, directly otherwise.
void DestroySnapshot(VeltaneDataSnapshot* snapshot);

} // namespace ns_zarn

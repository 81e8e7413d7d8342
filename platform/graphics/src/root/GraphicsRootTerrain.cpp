// The graphics root's terrain.
#include "GraphicsRoot.h"

namespace ns_zarn {

uint32_t GraphicsRoot::GetTerrainMaterialIndex() const
{
    return 0xFFFFFFFF;
}

} // namespace ns_zarn

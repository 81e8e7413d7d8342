// The particle systems a project offers without resources of its own, and loading a particle system's resource.
#pragma once

#include <QtGlobal>

namespace ns_zarn {

class GraphicsRoot;

// Every project offers five built-in templates (ids 10011 to 10019), each built from a
// material and a particle-system resource found by name; any other id is a
// particle-system resource itself. Loads what the id needs for the graphics library
// and returns the particle-system resource to add, all bits set when it does not load.
quint32 loadParticleSystemResource(GraphicsRoot& root, quint32 resourceId);

} // namespace ns_zarn

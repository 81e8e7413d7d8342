// The particle system editor's logging category.
#include "particleeditorlog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcParticleEditor, "lumora.particleeditor")

} // namespace ns_zarn

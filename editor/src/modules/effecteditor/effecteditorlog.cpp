// The 2D effect editor's logging category.
#include "effecteditorlog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcEffectEditor, "lumora.effecteditor")

} // namespace ns_zarn

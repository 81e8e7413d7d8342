// The logging category of the module utilsmodule.
#include "utilsmodulelog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcUtilsModule, "lumora.utilsmodule")

} // namespace ns_zarn

// The logging category of the module baseview.
#include "baseviewlog.h"

namespace ns_zarn {

Q_LOGGING_CATEGORY(lcBaseView, "lumora.baseview")

} // namespace ns_zarn

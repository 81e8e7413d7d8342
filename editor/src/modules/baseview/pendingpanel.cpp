// A named, empty panel place.
#include "pendingpanel.h"

namespace ns_zarn {

PendingPanel::PendingPanel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setEnabled(false);
    setToolTip(tr("This panel is not available yet."));
}

} // namespace ns_zarn

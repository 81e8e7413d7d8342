// The place of a panel that the editor does not have yet.
#pragma once

#include <QLabel>

namespace ns_zarn {

// Shows only the panel's name, greyed, in the place the panel will take; it offers
// nothing to do.
class PendingPanel : public QLabel {
    Q_OBJECT

public:
    explicit PendingPanel(QWidget* parent);
};

} // namespace ns_zarn

// The clickable "..." label of a material property row: a left press asks the row to pick its value.
#pragma once

#include <QLabel>

namespace ns_zarn {

class ValueSelectLabel : public QLabel {
    Q_OBJECT

public:
    ValueSelectLabel(int type, QWidget* parent);

Q_SIGNALS:
    void valueSelectWidgetVisible();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The row kind the label was made for; kept for the row, not used here.
    int m_nValueType;
};

} // namespace ns_zarn

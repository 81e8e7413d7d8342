// The "..." label of a material property row.
#include "valueselectlabel.h"

#include <QMouseEvent>

namespace ns_zarn {

ValueSelectLabel::ValueSelectLabel(int type, QWidget* parent) : QLabel(parent), m_nValueType(type)
{
    setAlignment(Qt::AlignCenter);
    setText(QStringLiteral("..."));
}

void ValueSelectLabel::mousePressEvent(QMouseEvent* event)
{
    // The press is the row's: the label itself does nothing with it.
    if (event->buttons().testFlag(Qt::LeftButton))
        Q_EMIT valueSelectWidgetVisible();
}

} // namespace ns_zarn

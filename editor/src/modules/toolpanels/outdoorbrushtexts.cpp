// The information lines of the brush shape and style, translated in one context.
#include "outdoorbrushtexts.h"

#include <QCoreApplication>

namespace ns_zarn {

QString brushShapeInfo(int nShape)
{
    switch (nShape) {
    case 0:
        return QCoreApplication::translate("OutdoorBrush", "Current Brush Shape: Ring.");
    case 1:
        return QCoreApplication::translate("OutdoorBrush", "Current Brush Shape: Square.");
    case 2:
        return QCoreApplication::translate("OutdoorBrush", "Current Brush Shape: Diamond.");
    default:
        return QString();
    }
}

QString brushStyleInfo(int nStyle)
{
    switch (nStyle) {
    case 0:
        return QCoreApplication::translate("OutdoorBrush", "Current Brush Style: Solid.");
    case 1:
        return QCoreApplication::translate("OutdoorBrush", "Current Brush Style: Paint.");
    default:
        return QString();
    }
}

} // namespace ns_zarn

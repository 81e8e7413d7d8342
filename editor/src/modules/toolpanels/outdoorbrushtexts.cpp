// The information lines of the brush shape and style, translated in one context.
#include "outdoorbrushtexts.h"

#include "TerrainBrushTypes.h"

#include <QCoreApplication>

namespace ns_zarn {

// Gives the translated line for a brush shape under the "OutdoorBrush" context, so both brush
// pages share one translation of each text. Only ring, square and diamond have a line; any other
// value gives an empty string, which leaves the information label blank.
QString brushShapeInfo(int nShape)
{
    switch (nShape) {
    case BUSH_TYPE_RING:
        return QCoreApplication::translate("OutdoorBrush", "Current Brush Shape: Ring.");
    case BUSH_TYPE_SQUARE:
        return QCoreApplication::translate("OutdoorBrush", "Current Brush Shape: Square.");
    case BUSH_TYPE_DIAMOND:
        return QCoreApplication::translate("OutdoorBrush", "Current Brush Shape: Diamond.");
    default:
        return QString();
    }
}

// Same scheme for the brush style: only solid and paint have a line, and every other value gives
// an empty string.
QString brushStyleInfo(int nStyle)
{
    switch (nStyle) {
    case BUSH_STYLE_SOLID:
        return QCoreApplication::translate("OutdoorBrush", "Current Brush Style: Solid.");
    case BUSH_STYLE_PAINT:
        return QCoreApplication::translate("OutdoorBrush", "Current Brush Style: Paint.");
    default:
        return QString();
    }
}

} // namespace ns_zarn

// The information lines the two terrain brush pages share for a chosen shape or style.
#pragma once

#include <QString>

namespace ns_zarn {

// "Current Brush Shape: Ring." and its kin; empty for a value without a name.
QString brushShapeInfo(int nShape);
// "Current Brush Style: Solid." or "... Paint."; empty for a value without a name.
QString brushStyleInfo(int nStyle);

} // namespace ns_zarn

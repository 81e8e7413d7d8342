// Paints a rendered frame onto a Qt view.
#pragma once

#include <QImage>

#include <string>

namespace ns_zarn {

// Paints a frame onto the Qt view whose native window id the handle text gives, if
// that view is in its paint event (the only time Qt lets a widget be painted).
// False when there is no such view or it is not painting now.
bool PaintFrameOnView(const std::string& handleText, const QImage& frame);

} // namespace ns_zarn

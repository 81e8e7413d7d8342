// The ambient colour of the graphics scene, set where the graphics library offers it.
#pragma once

#include "Color.h"
#include "worldeditorlog.h"

namespace ns_zarn {

namespace detail {
template <typename ROOT>
auto setAmbientColour(ROOT& root, const Color& colour, int) -> decltype(root.SetAmbientColor(colour), void())
{
    root.SetAmbientColor(colour);
}

// The graphics library gains the scene's ambient colour with its sky and fog; until
// then the colour is only written to the debug output.
template <typename ROOT>
void setAmbientColour(ROOT&, const Color& colour, long)
{
    qCDebug(lcWorldEditor) << "ambient colour" << colour.r << colour.g << colour.b
                           << "(not offered by the graphics library)";
}
} // namespace detail

template <typename ROOT>
void setSceneAmbientColour(ROOT& root, const Color& colour)
{
    detail::setAmbientColour(root, colour, 0);
}

} // namespace ns_zarn

// Whether the view's camera looks at a room, and turning it to one that it does not show.
#pragma once

#include "Vector3.h"

namespace ns_zarn {

class GraphicsRoot;

// Whether the window's camera shows the box: it stands inside the box's plan, or the
// box's centre lies in the middle of the view, in front of it.
bool cameraShowsBox(const GraphicsRoot& root, unsigned int renderWindow, const Vector3& low, const Vector3& high);

// Turns the window's camera to the object (a room's floor) so that it fills the view;
// with onlyWhenUnseen, a camera that shows the object already stays as it is. False
// when the object has no bounds to frame.
bool frameObject(GraphicsRoot& root, unsigned int renderWindow, unsigned int objectId, bool onlyWhenUnseen);

} // namespace ns_zarn

// The look a scene stores for itself (fog and depth of field), shown in the view.
#pragma once

namespace ns_zarn {

class GraphicsRoot;
class IObject;

// Fog when the scene's 1501 is on (start 1530, range 1531, colour 1532; 0, 0 and
// white when missing), else none; depth of field when its 2570 is on (2571 to 2574,
// each 0 when missing), else none.
void showSceneFogAndDepthOfField(GraphicsRoot& root, const IObject& scene);

} // namespace ns_zarn

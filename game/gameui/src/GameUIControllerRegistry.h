// The started controllers, whose pages the message loop's steps serve.
#pragma once

namespace ns_zarn {

class GameUIViewControllerWebKit;

// Kept on the frame-loop thread only.
namespace GameUIControllerRegistry {

void AddController(GameUIViewControllerWebKit* controller);
void RemoveController(GameUIViewControllerWebKit* controller);

} // namespace GameUIControllerRegistry

} // namespace ns_zarn

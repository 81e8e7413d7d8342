// How the host waits while a large picture is decoded for a texture.
#pragma once

#include <functional>
#include <string>

namespace ns_zarn {

// Runs decode (on a thread of its own or in place) and returns once it has ended: the
// host may handle its events meanwhile (GraphicsRoot::SetPictureWaiter).
using PictureWaiter = std::function<void(const std::string& picture, const std::function<void()>& decode)>;

} // namespace ns_zarn

// The editor's pictures (":/images/..."), compiled into the utilities module so every module can show them.
#pragma once

namespace ns_zarn {

// Registers the pictures; called by the widgets that show them, as a static
// library's resources are not registered by themselves. Calling it again does nothing.
void initLumoraResources();

} // namespace ns_zarn

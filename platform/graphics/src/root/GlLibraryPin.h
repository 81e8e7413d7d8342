// Keeps the OpenGL libraries OGRE brought in loaded until the process ends.
#pragma once

namespace ns_zarn {

// Keeps the OpenGL libraries that OGRE's render system brought in (the render
// system plug-in, libGL and the Mesa driver with its worker threads) loaded until
// the process ends: unloading them while the driver's threads still run crashes.
void PinGlLibraries();

} // namespace ns_zarn

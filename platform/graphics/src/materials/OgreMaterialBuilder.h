// Shows a material's settings in OGRE's material of the same name.
#pragma once

namespace ns_zarn {

class Material;

// Shows a material's settings in OGRE's material of the same name, made when
// missing, with its textures found first. True without OGRE (nothing to show in);
// false (logged) when OGRE refuses the settings.
bool BuildOgreMaterial(const Material& material);

} // namespace ns_zarn

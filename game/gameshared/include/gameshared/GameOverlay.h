// GameOverlay: pictures shown as panels over the rendered scene.
#pragma once

#include <string>
#include <vector>

namespace Ogre {
class Overlay;
}

namespace ns_zarn {

// Pictures (image resources by file name) shown as panels in pixels over the main
// window's frames, through OGRE's overlay system. For a picture P the material is
// "material_" + P, the panel "Overlay/Picture_" + P and the overlay "Overlay_" + P.
// The overlays, panels and materials belong to OGRE's overlay manager and the
// graphics material manager; the object only lists the overlays it made (copies
// share the list's overlays).
class GameOverlay {
public:
    GameOverlay() = default;
    GameOverlay(const std::string& picture, unsigned short left, unsigned short top, unsigned short width,
                unsigned short height);

    // Shows the picture at that place and size; a picture shown already moves there.
    // False (logged) without the overlay system or when OGRE refuses it.
    bool AddOverlay(const std::string& picture, unsigned short left, unsigned short top, unsigned short width,
                    unsigned short height);
    // Takes the panels off every listed overlay and empties the list; the overlays
    // stay with the overlay manager.
    void ClearOverlay();
    const std::vector<Ogre::Overlay*>& GetOverlays() const { return m_Overlays; }

private:
    std::vector<Ogre::Overlay*> m_Overlays;
};

} // namespace ns_zarn

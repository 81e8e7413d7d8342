// GameOverlay: picture panels on OGRE's overlays with materials of the graphics
// library.
#include "gameshared/GameOverlay.h"

#include "GameSharedLog.h"
#include "Material.h"
#include "MaterialManager.h"

#include <algorithm>

#include <OGRE/OgreException.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

namespace ns_zarn {

// The picture is shown at once; a failure is only logged, as the constructor has no result to
// give.
GameOverlay::GameOverlay(const std::string& picture, unsigned short left, unsigned short top, unsigned short width,
                         unsigned short height)
{
    AddOverlay(picture, left, top, width, height);
}

bool GameOverlay::AddOverlay(const std::string& picture, unsigned short left, unsigned short top, unsigned short width,
                             unsigned short height)
{
    Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
    // Without an overlay system nothing is made, not even the material.
    if (!overlays) {
        VELTANE_LOG_ERROR(GAME_OVERLAY_LOGGER, "Overlay %s: no overlay system", picture.c_str());
        return false;
    }
    // Every name derives from the picture: for "map.png" the panel is "Overlay/Picture_map.png",
    // the overlay "Overlay_map.png" and the material "material_map.png", so a picture shown again
    // finds its panel and overlay by name.
    const std::string panelName = "Overlay/Picture_" + picture;
    const std::string overlayName = "Overlay_" + picture;
    const std::string materialName = "material_" + picture;
    Material* material = MaterialManager::GetSingleton().Create(materialName);
    material->SetTexture(true, picture);
    material->SetBlending(0);
    material->SetDepthCheck(false);
    material->SetDepthWrite(false);
    material->Retain();
    material->Reload();
    try {
        // A picture shown before is moved to the new place: its panel and overlay
        // are reused.
        Ogre::OverlayElement* panel = overlays->hasOverlayElement(panelName)
                                          ? overlays->getOverlayElement(panelName)
                                          : overlays->createOverlayElement("Panel", panelName, false);
        panel->setParameter("metrics_mode", "pixels");
        panel->setParameter("left", std::to_string(left));
        panel->setParameter("top", std::to_string(top));
        panel->setParameter("width", std::to_string(width));
        panel->setParameter("height", std::to_string(height));
        panel->setMaterialName(materialName);
        Ogre::Overlay* overlay = overlays->getByName(overlayName);
        if (!overlay)
            overlay = overlays->create(overlayName);
        // A panel made here is of the "Panel" type, a container; one found by name is taken to be
        // one too.
        auto* container = static_cast<Ogre::OverlayContainer*>(panel);
        // Removing first keeps a panel shown before in this overlay from being added to it twice.
        overlay->remove2D(container);
        overlay->add2D(container);
        overlay->show();
        // Each overlay is kept once, so ClearOverlay clears it once however often its picture is
        // shown.
        if (std::find(m_Overlays.begin(), m_Overlays.end(), overlay) == m_Overlays.end())
            m_Overlays.push_back(overlay);
    } catch (const Ogre::Exception& error) {
        VELTANE_LOG_ERROR(GAME_OVERLAY_LOGGER, "Overlay %s: %s", picture.c_str(), error.getDescription().c_str());
        return false;
    }
    return true;
}

void GameOverlay::ClearOverlay()
{
    // Clearing takes the panels out of each overlay but destroys neither, so a later AddOverlay of
    // the same picture reuses them by name.
    for (Ogre::Overlay* overlay : m_Overlays)
        overlay->clear();
    m_Overlays.clear();
}

} // namespace ns_zarn

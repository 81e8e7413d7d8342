// The page's view: the browser's start, the page's browser, and its paints in an OGRE overlay.
#include "TestCEF.h"

#include "PaintCopy.h"
#include "TestBrowserClient.h"
#include "TestCEFApp.h"
#include "TestPlayerLog.h"
#include "TestWebBrowser.h"

#include <QApplication>
#include <QThread>

#include <OGRE/OgreException.h>
#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureManager.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include <filesystem>

namespace ns_zarn::testplayer {

namespace {

const Ogre::String& Group()
{
    return Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
}

// The texture's material: shown on both sides, blended by the page's alpha, drawn
// over everything without light. The page's paints carry premultiplied alpha: the
// texture's colour is added as it is, the frame's behind it kept by what the page
// leaves uncovered.
void MakeMaterial()
{
    // createOrRetrieve reuses an existing material of this name, so each overlay rebuild resets
    // the same one.
    Ogre::MaterialPtr material = Ogre::static_pointer_cast<Ogre::Material>(
        Ogre::MaterialManager::getSingleton().createOrRetrieve(TestCEF::MATERIAL, Group()).first);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setCullingMode(Ogre::CULL_NONE);
    pass->setLightingEnabled(false);
    pass->setDepthCheckEnabled(false);
    pass->setDepthWriteEnabled(false);
    // The old units are cleared first so that repeated calls leave exactly one texture unit.
    pass->removeAllTextureUnitStates();
    pass->createTextureUnitState(TestCEF::TEXTURE, 0);
    // Example: with page alpha 0 the frame's pixel stays as it was. With alpha 255 it is replaced
    // by the page's colour.
    material->setSceneBlending(Ogre::SBF_ONE, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
}

void MakePanel(int width, int height)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // An existing panel is reused and only given a new size.
    Ogre::OverlayElement* panel = overlays.hasOverlayElement(TestCEF::PANEL)
                                      ? overlays.getOverlayElement(TestCEF::PANEL)
                                      : overlays.createOverlayElement("Panel", TestCEF::PANEL);
    panel->setParameter("metrics_mode", "pixels");
    panel->setParameter("left", "0");
    panel->setParameter("top", "0");
    panel->setParameter("width", std::to_string(width));
    panel->setParameter("height", std::to_string(height));
    panel->setParameter("material", TestCEF::MATERIAL);
    Ogre::Overlay* overlay = overlays.getByName(TestCEF::OVERLAY);
    if (overlay == nullptr)
        overlay = overlays.create(TestCEF::OVERLAY);
    auto* container = static_cast<Ogre::OverlayContainer*>(panel);
    // Removing before adding keeps a rebuilt overlay from holding the panel twice.
    overlay->remove2D(container);
    overlay->add2D(container);
    overlay->show();
}

} // namespace

// m_App is owned here, and the browser made later is built on it.
TestCEF::TestCEF(TestInputFlags& flags, TestScriptInfoQueue& infos)
    : m_App(new TestCEFApp()), m_Flags(flags), m_Infos(infos)
{
}

TestCEF::~TestCEF()
{
    // The browser is released before the texture and the app it was built on.
    m_Browser.reset();
    m_Texture.reset();
    m_App.reset();
}

bool TestCEF::StartCef()
{
    const QCoreApplication* application = QCoreApplication::instance();
    // A plain QCoreApplication, or a call from another thread, leaves m_Started false.
    // CreateBrowser then does nothing.
    if (qobject_cast<const QApplication*>(application) == nullptr ||
        QThread::currentThread() != application->thread()) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "The page needs a QApplication on this thread: it is not shown");
        return false;
    }
    m_Started = true;
    return true;
}

std::string TestCEF::StartPagePath()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    // If the current folder can't be read, the start page is looked for relative to ".".
    return ((error ? std::filesystem::path(".") : folder) / START_PAGE).string();
}

void TestCEF::CreateBrowser()
{
    if (!m_Started)
        return;
    // The client takes this object as its render handler, so the browser's paints come back to
    // OnPaint.
    auto client = std::make_shared<TestBrowserClient>(*this, m_Flags, m_Infos);
    SetBrowser(std::make_shared<TestWebBrowser>(client, *m_App, StartPagePath()));
}

void TestCEF::SetBrowser(std::shared_ptr<TestBrowser> browser)
{
    m_Browser = std::move(browser);
}

bool TestCEF::CreateOverlay(int width, int height)
{
    // The size is stored before any check, so GetViewRect reports it even when the overlay fails.
    m_Width = width;
    m_Height = height;
    Ogre::TextureManager* textures = Ogre::TextureManager::getSingletonPtr();
    if (textures == nullptr || Ogre::OverlayManager::getSingletonPtr() == nullptr) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "No OGRE overlays: the page is not shown");
        return false;
    }
    try {
        // The texture pointer is dropped before the old texture is removed, so no reference to it
        // is kept.
        m_Texture.reset();
        if (textures->resourceExists(TEXTURE, Group()))
            textures->remove(TEXTURE, Group());
        // No mipmaps. The texture's byte order matches the paint's, which lets OnPaint copy it
        // straight in.
        m_Texture =
            textures->createManual(TEXTURE, Group(), Ogre::TEX_TYPE_2D, static_cast<Ogre::uint>(width),
                                   static_cast<Ogre::uint>(height), 0, Ogre::PF_A8B8G8R8, Ogre::TU_DYNAMIC_WRITE_ONLY);
        MakeMaterial();
        MakePanel(width, height);
    } catch (const Ogre::Exception& failure) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "The page's overlay: %s", failure.getDescription().c_str());
        // Without a texture, OnPaint ignores every paint.
        m_Texture.reset();
        return false;
    }
    return true;
}

bool TestCEF::GetViewRect(TestRect& rect)
{
    // Always the stored overlay size at the origin, and always successful.
    rect = TestRect{0, 0, m_Width, m_Height};
    return true;
}

void TestCEF::OnPaint(ENUM_PAINT_ELEMENT type, const void* buffer, int width, int height)
{
    // Only view paints with data are drawn. Other element types are dropped.
    if (!m_Texture || type != PET_VIEW || buffer == nullptr)
        return;
    Ogre::HardwarePixelBufferSharedPtr pixels = m_Texture->getBuffer(0, 0);
    if (static_cast<size_t>(width) == pixels->getWidth() && static_cast<size_t>(height) == pixels->getHeight()) {
        // A paint of the texture's size and byte order goes to the card in one copy;
        // a lock would copy it twice (into the lock's memory, then to the card).
        pixels->blitFromMemory(Ogre::PixelBox(static_cast<Ogre::uint32>(width), static_cast<Ogre::uint32>(height), 1,
                                              Ogre::PF_A8B8G8R8, const_cast<void*>(buffer)));
        return;
    }
    // HBL_DISCARD drops the old contents, so CopyPaintRows clears whatever the paint doesn't
    // cover.
    pixels->lock(Ogre::HardwareBuffer::HBL_DISCARD);
    const Ogre::PixelBox& box = pixels->getCurrentLock();
    // rowPitch counts pixels. Example: a pitch of 1024 in a 4-byte format gives 4096 bytes.
    CopyPaintRows(buffer, width, height, box.data, box.getWidth(), box.getHeight(),
                  box.rowPitch * Ogre::PixelUtil::getNumElemBytes(box.format));
    pixels->unlock();
}

} // namespace ns_zarn::testplayer

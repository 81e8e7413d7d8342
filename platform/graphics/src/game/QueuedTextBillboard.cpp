// Queued texts drawn with Qt into a texture on a billboard.
#include "QueuedTextBillboard.h"

#include "FiniteValues.h"
#include "GraphicsLog.h"
#include "GraphicsScene.h"

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureManager.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace ns_zarn {

namespace {
constexpr int TEXTURE_WIDTH = 512;
// The text is drawn in a 48-pixel font, three quarters of this height.
constexpr int TEXTURE_HEIGHT = 64;

QColor ToQt(const Vector4& colour)
{
    // Each channel is scaled from 0..1 to 0..255, rounded and clamped. Example: 0.5 gives 128 and
    // 1.2 gives 255; x, y, z and w become red, green, blue and alpha.
    auto channel = [](float value) { return std::clamp(int(value * 255.0f + 0.5f), 0, 255); };
    return QColor(channel(colour.x), channel(colour.y), channel(colour.z), channel(colour.w));
}
} // namespace

QueuedTextBillboard::QueuedTextBillboard(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner,
                                         const std::string& font)
    : GraphicsObject(scene, id, OBJECT_TYPE_BILLBOARD, mask, owner), m_Font(font),
      m_Board(scene.GetManager()->createBillboardSet(GraphicsScene::MakeName(id, "text"), 1)),
      m_MaterialName(GraphicsScene::MakeName(id, "text"))
{
    // The texture, the material and the billboard set all share the name made from the id, so each
    // billboard has its own. BGRA bytes match QImage's ARGB32 layout on little-endian hosts.
    m_Texture = Ogre::TextureManager::getSingleton().createManual(m_MaterialName, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D,
                                                                  TEXTURE_WIDTH, TEXTURE_HEIGHT, 0, Ogre::PF_BYTE_BGRA,
                                                                  Ogre::TU_DYNAMIC_WRITE_ONLY);
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(m_MaterialName, Ogre::RGN_DEFAULT);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    // With no depth test, text is not hidden behind scene geometry.
    pass->setDepthCheckEnabled(false);
    pass->setDepthWriteEnabled(false);
    pass->createTextureUnitState(m_MaterialName);
    m_Board->setMaterial(material);
    m_Board->createBillboard(Ogre::Vector3::ZERO);
    // Over everything the scene draws.
    m_Board->setRenderQueueGroup(Ogre::RENDER_QUEUE_OVERLAY - 1);
    Attach(m_Board);
}

QueuedTextBillboard::~QueuedTextBillboard()
{
    // The movables go before the material and the texture they use are removed.
    DestroyMovables();
    Ogre::MaterialManager::getSingleton().remove(m_MaterialName, Ogre::RGN_DEFAULT);
    Ogre::TextureManager::getSingleton().remove(m_Texture);
}

bool QueuedTextBillboard::SetSize(float characterWidth, float height)
{
    // !(x > 0) also rejects NaN, and AllFinite rejects infinity.
    if (!(characterWidth > 0.0f && height > 0.0f) || !AllFinite(characterWidth, height)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Text billboard %u: size %f x %f is refused", GetId(),
                          double(characterWidth), double(height));
        return false;
    }
    m_CharacterWidth = characterWidth;
    m_Height = height;
    Draw();
    return true;
}

bool QueuedTextBillboard::SetShowTime(float seconds)
{
    // Rejects zero, negative, NaN and infinite times.
    if (!(seconds > 0.0f) || !IsFinite(seconds)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Text billboard %u: show time %f is refused", GetId(), double(seconds));
        return false;
    }
    m_ShowTime = seconds;
    return true;
}

void QueuedTextBillboard::SetDefaultColor(const Vector4& colour)
{
    if (AcceptFinite("The default text colour of billboard", GetId(), colour))
        m_DefaultColour = colour;
}

void QueuedTextBillboard::QueueText(const std::string& text)
{
    QueueText(text, m_DefaultColour);
}

void QueuedTextBillboard::QueueText(const std::string& text, const Vector4& colour)
{
    // A non-finite colour falls back to the default instead of being refused.
    m_Queue.push_back({text, IsFinite(colour) ? colour : m_DefaultColour});
}

void QueuedTextBillboard::SetTextColor(const Vector4& colour)
{
    if (!AcceptFinite("The text colour of billboard", GetId(), colour))
        return;
    // Only waiting texts change; the shown text and the default colour keep theirs.
    for (Text& waiting : m_Queue)
        waiting.colour = colour;
}

void QueuedTextBillboard::Show()
{
    // Show starts the queue only when nothing is showing; otherwise Update moves on when the show
    // time is up.
    if (!m_Showing)
        Next();
}

void QueuedTextBillboard::Next()
{
    // With an empty queue the shown text is cleared and Draw blanks the texture.
    m_Showing = !m_Queue.empty();
    m_ShownFor = 0.0f;
    m_Shown = m_Showing ? m_Queue.front() : Text{};
    if (m_Showing)
        m_Queue.pop_front();
    Draw();
    RefreshVisibility();
}

void QueuedTextBillboard::Update(float seconds)
{
    if (!m_Showing)
        return;
    m_ShownFor += seconds;
    // Time adds up over calls, and each call moves on at most once, so a long frame skips one text
    // at most. Example: show time 2 and updates of 1.5 then 1 reach 2.5 and move on.
    if (m_ShownFor >= m_ShowTime)
        Next();
}

void QueuedTextBillboard::Draw()
{
    const QString text = QString::fromStdString(m_Shown.text);
    QImage picture(TEXTURE_WIDTH, TEXTURE_HEIGHT, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // Without drawing, the whole texture width is used.
    int used = TEXTURE_WIDTH;
    // Fonts need Qt's GUI application; without one the billboard stays empty.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr && !text.isEmpty()) {
        QPainter painter(&picture);
        QFont font = painter.font();
        font.setPixelSize(TEXTURE_HEIGHT * 3 / 4);
        font.setBold(true);
        painter.setFont(font);
        // The used width is the text's advance plus 8 pixels, kept within 1..512. Example: 200
        // pixels gives 208, so the billboard shows u from 0 to 0.40625.
        used = std::clamp(painter.fontMetrics().horizontalAdvance(text) + 8, 1, TEXTURE_WIDTH);
        painter.setPen(ToQt(m_Shown.colour));
        painter.drawText(QRect(0, 0, used, TEXTURE_HEIGHT), Qt::AlignCenter, text);
    }
    // The picture's bits are sent as BGRA rows of the texture's size.
    m_Texture->getBuffer()->blitFromMemory(
        Ogre::PixelBox(TEXTURE_WIDTH, TEXTURE_HEIGHT, 1, Ogre::PF_BYTE_BGRA, picture.bits()));
    Ogre::Billboard* board = m_Board->getBillboard(0);
    board->setTexcoordRect(0.0f, 0.0f, float(used) / float(TEXTURE_WIDTH), 1.0f);
    // The width is characterWidth times the number of UTF-16 units, at least one. Example: 0.5 and
    // "Hello" give 2.5.
    board->setDimensions(m_CharacterWidth * float(std::max<int>(1, int(text.size()))), m_Height);
    BoundsChanged();
}

} // namespace ns_zarn

// The live view of the 2D effect dialog.
#include "effectsystempreviewwidget.h"

#include "BillboardEffect.h"
#include "BoardEffect.h"
#include "CylinderEffect.h"
#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "effectdefinition.h"
#include "messagehandler/messagehandler.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditorlog.h"

#include <QTimer>

#include <functional>

namespace ns_zarn {

namespace {
constexpr int REPAINT_INTERVAL_MS = 42;
// A new effect's sizes, texture offset and extent in the order the adders take them.
constexpr std::array<float, 6> NEW_CYLINDER_NUMBERS = {0.5f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f};
// Board and billboard effects start with both sizes 1; the cylinder's first size is 0.5.
constexpr std::array<float, 6> NEW_SHAPE_NUMBERS = {1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f};
} // namespace

// The state of the one effect the preview shows; m_nEffectObjectID is NONE when there is none.
struct EffectSystemPreviewWidgetPrivate {
    unsigned int m_nEffectObjectID = design::NONE;
    unsigned int m_nEffectResourceID = 0;
    // The kind chooses the cast in effectOfKind, so it must match the object added.
    unsigned int m_nEffectType = 0;
    // Also the name of the effect's animation.
    QString m_sEffectName;
    // Created on the first start and owned by the widget as its parent.
    QTimer* m_pRepaintTimer = nullptr;
};

namespace {

// The shown effect as the class its kind is edited as; null for other kinds or when
// the object is gone.
GraphicsEffect* effectOfKind(GraphicsRoot& root, const EffectSystemPreviewWidgetPrivate& shown)
{
    // A missing object gives null, and a null pointer casts to null for every kind.
    GraphicsObject* object = root.GetGraphicsObject(shown.m_nEffectObjectID);
    switch (shown.m_nEffectType) {
    case OBJECT_TYPE_CYLINDER_EFFECT:
    case OBJECT_TYPE_BOARD_EFFECT:
        return dynamic_cast<Graphics2DEffect*>(object);
    case OBJECT_TYPE_BILLBOARD_EFFECT:
        return dynamic_cast<BillboardEffect*>(object);
    default:
        return nullptr;
    }
}

} // namespace

EffectSystemPreviewWidget::EffectSystemPreviewWidget(QWidget* parent)
    : AbstractEditor(parent), m_pPrivate(std::make_unique<EffectSystemPreviewWidgetPrivate>())
{
    // The preview window is set up before the bus connections, so the first message finds it
    // ready.
    initEditor();
    connectMessage();
}

EffectSystemPreviewWidget::~EffectSystemPreviewWidget() = default;

QUuid EffectSystemPreviewWidget::editorUuid() const
{
    return QUuid(QStringLiteral("effectsystempreviewwidget"));
}

void EffectSystemPreviewWidget::initEditor()
{
    initPreviewWindow();
}

void EffectSystemPreviewWidget::connectMessage()
{
    MessageHandler* bus = MessageHandler::getInstance();
    using Self = EffectSystemPreviewWidget;
    connect(bus, &MessageHandler::clear2DEffectPreviewWidget, this, &Self::clear2DEffectPreviewWidget);
    connect(bus, &MessageHandler::add2DEffectByType, this, &Self::add2DEffectByTypeComplete);
    connect(bus, &MessageHandler::set2DEffectTexture, this, &Self::set2DEffectTextureComplete);
    connect(bus, &MessageHandler::setEffectOffsetValue, this, &Self::setEffectOffsetValueComplete);
    connect(bus, &MessageHandler::setEffectExtentValue, this, &Self::setEffectExtentValueComplete);
    connect(bus, &MessageHandler::setEffectTimeValue, this, &Self::setEffectTimeValueComplete);
    connect(bus, &MessageHandler::setEffectSubImageValue, this, &Self::setEffectSubImageValueComplete);
    connect(bus, &MessageHandler::setCylinderEffectValue, this, &Self::setCylinderEffectValueComplete);
    connect(bus, &MessageHandler::setBoardEffectValue, this, &Self::setBoardEffectValueComplete);
    connect(bus, &MessageHandler::setBillBoardEffectValue, this, &Self::setBillBoardEffectValueComplete);
}

unsigned int EffectSystemPreviewWidget::effectObjectId() const
{
    return m_pPrivate->m_nEffectObjectID;
}

bool EffectSystemPreviewWidget::isRepainting() const
{
    // False before the timer's first start and after clear2DEffectPreviewWidget has stopped it.
    return m_pPrivate->m_pRepaintTimer != nullptr && m_pPrivate->m_pRepaintTimer->isActive();
}

void EffectSystemPreviewWidget::startTimerUpdatePreview()
{
    // Only one timer is ever made; later calls restart its interval.
    if (m_pPrivate->m_pRepaintTimer == nullptr) {
        m_pPrivate->m_pRepaintTimer = new QTimer(this);
        connect(m_pPrivate->m_pRepaintTimer, &QTimer::timeout, this, [this] { update(); });
    }
    m_pPrivate->m_pRepaintTimer->start(REPAINT_INTERVAL_MS);
}

void EffectSystemPreviewWidget::add2DEffectByTypeComplete(unsigned int nEffectResourceID, unsigned int nEffectType,
                                                          const QString& sEffectName)
{
    m_pPrivate->m_nEffectResourceID = nEffectResourceID;
    m_pPrivate->m_nEffectType = nEffectType;
    m_pPrivate->m_sEffectName = sEffectName;
    // Resource, kind and name are stored for any kind, but an object is added only for the three
    // effect kinds; for another kind the id stays as it was, and that id is emitted and the timer
    // still starts.
    if (nEffectType == OBJECT_TYPE_CYLINDER_EFFECT || nEffectType == OBJECT_TYPE_BOARD_EFFECT ||
        nEffectType == OBJECT_TYPE_BILLBOARD_EFFECT) {
        const auto& numbers = nEffectType == OBJECT_TYPE_CYLINDER_EFFECT ? NEW_CYLINDER_NUMBERS : NEW_SHAPE_NUMBERS;
        m_pPrivate->m_nEffectObjectID = addEffectObject(*graphicsRoot(), nEffectType, nEffectResourceID, numbers,
                                                        VISIABLE_MASK_SCENE_MARKER, renderWindowId());
    }
    Q_EMIT currentEffectSystemID(m_pPrivate->m_nEffectObjectID);
    startTimerUpdatePreview();
}

void EffectSystemPreviewWidget::clear2DEffectPreviewWidget()
{
    if (m_pPrivate->m_nEffectObjectID != design::NONE) {
        // When removal fails a tooltip is shown and the function returns, keeping the id and
        // leaving the timer running.
        if (!graphicsRoot()->RemoveObject(m_pPrivate->m_nEffectObjectID)) {
            qCWarning(lcWorldEditor) << "removing the previewed effect failed" << m_pPrivate->m_nEffectObjectID;
            UserDialogs::current().showToolTip(mapToGlobal(pos()), tr("Remove Effect Object Failed.."), this);
            return;
        }
        update();
    }
    // Reached with no effect or after a successful removal: the id is cleared and repainting
    // stops.
    m_pPrivate->m_nEffectObjectID = design::NONE;
    if (m_pPrivate->m_pRepaintTimer != nullptr)
        m_pPrivate->m_pRepaintTimer->stop();
}

GraphicsEffect* EffectSystemPreviewWidget::changeShownEffect(const std::function<void(GraphicsEffect&)>& change)
{
    // Returns null when nothing of an effect kind is shown, so callers skip their follow-up work.
    GraphicsEffect* effect = effectOfKind(*graphicsRoot(), *m_pPrivate);
    if (effect == nullptr)
        return nullptr;
    // Each change shows on the still effect; playing again is the dialog's choice.
    effect->GetAnimationController().StopAnimation(m_pPrivate->m_sEffectName.toStdString());
    change(*effect);
    effect->ApplyChange();
    return effect;
}

void EffectSystemPreviewWidget::set2DEffectTextureComplete(const QString& sTexture)
{
    if (const GraphicsEffect* effect =
            changeShownEffect([&](GraphicsEffect& shown) { shown.SetTexture(sTexture.toStdString()); })) {
        // The resolution is read after the change has been applied and is emitted only when an
        // effect was changed.
        uint32_t width = 0, height = 0;
        effect->GetTexture(&width, &height);
        Q_EMIT set2DEffectTextureResolution(width, height);
    }
    update();
}

// Offsets and extents come in pixels of the texture, as the dialog shows them.
void EffectSystemPreviewWidget::setEffectOffsetValueComplete(float fOffsetU, float fOffsetV)
{
    changeShownEffect([&](GraphicsEffect& shown) { shown.SetTextureOffsetInPixels(fOffsetU, fOffsetV); });
    update();
}

void EffectSystemPreviewWidget::setEffectExtentValueComplete(float fExtentU, float fExtentV)
{
    changeShownEffect([&](GraphicsEffect& shown) { shown.SetTextureExtentInPixels(fExtentU, fExtentV); });
    update();
}

void EffectSystemPreviewWidget::setEffectTimeValueComplete(float fTime)
{
    changeShownEffect([&](GraphicsEffect& shown) { shown.SetEffectTime(fTime); });
    update();
}

void EffectSystemPreviewWidget::setEffectSubImageValueComplete(unsigned int nPixelWidth, unsigned int nPixelHeight,
                                                               unsigned int nColumns, unsigned int nRows,
                                                               unsigned int nPictures)
{
    changeShownEffect([&](GraphicsEffect& shown) {
        shown.SetSubImageSpecification(nPixelWidth, nPixelHeight, nColumns, nRows, nPictures);
    });
    update();
}

void EffectSystemPreviewWidget::setCylinderEffectValueComplete(float fRadius, float fHeight)
{
    changeShownEffect([&](GraphicsEffect& shown) {
        // Any shown kind reaches this lambda: with a board shown the cast fails, yet the animation
        // is still stopped and ApplyChange still runs, with no size changed.
        if (auto* cylinder = dynamic_cast<CylinderEffect*>(&shown)) {
            cylinder->SetRadius(fRadius);
            cylinder->SetHeight(fHeight);
        }
    });
    update();
}

void EffectSystemPreviewWidget::setBoardEffectValueComplete(float fWidth, float fHeight)
{
    changeShownEffect([&](GraphicsEffect& shown) {
        // The same holds here: only a BoardEffect takes the width and height.
        if (auto* board = dynamic_cast<BoardEffect*>(&shown)) {
            board->SetWidth(fWidth);
            board->SetHeight(fHeight);
        }
    });
    update();
}

void EffectSystemPreviewWidget::setBillBoardEffectValueComplete(float fWidth, float fHeight)
{
    changeShownEffect([&](GraphicsEffect& shown) {
        // A billboard takes both sizes in one call, unlike the cylinder and board setters.
        if (auto* billboard = dynamic_cast<BillboardEffect*>(&shown))
            billboard->SetSize(fWidth, fHeight);
    });
    update();
}

} // namespace ns_zarn

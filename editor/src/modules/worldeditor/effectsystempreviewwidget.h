// The live view of the 2D effect dialog: shows the edited effect and applies each change the dialog sends.
#pragma once

#include "abstracteditor.h"

#include <functional>
#include <memory>

namespace ns_zarn {

class GraphicsEffect;
struct EffectSystemPreviewWidgetPrivate;

// Shows one 2D effect (kind 11 cylinder, 12 board, 13 billboard) in a render window of
// its own. The dialog reaches it only through the bus; every change stops the effect's
// animation (named after the effect) and shows at once. While an effect is shown the
// view repaints every 42 ms.
class EffectSystemPreviewWidget : public AbstractEditor {
    Q_OBJECT

public:
    explicit EffectSystemPreviewWidget(QWidget* parent);
    ~EffectSystemPreviewWidget() override;

    QUuid editorUuid() const override;
    void initEditor() override;

    // The shown effect's graphics object, all bits set when none.
    unsigned int effectObjectId() const;
    bool isRepainting() const;

    void clear2DEffectPreviewWidget();
    // Adds the effect of a kind from its resource, beside any effect shown before.
    void add2DEffectByTypeComplete(unsigned int nEffectResourceID, unsigned int nEffectType,
                                   const QString& sEffectName);
    void set2DEffectTextureComplete(const QString& sTexture);
    void setEffectOffsetValueComplete(float fOffsetU, float fOffsetV);
    void setEffectExtentValueComplete(float fExtentU, float fExtentV);
    void setEffectTimeValueComplete(float fTime);
    void setEffectSubImageValueComplete(unsigned int nPixelWidth, unsigned int nPixelHeight, unsigned int nColumns,
                                        unsigned int nRows, unsigned int nPictures);
    void setCylinderEffectValueComplete(float fRadius, float fHeight);
    void setBoardEffectValueComplete(float fWidth, float fHeight);
    void setBillBoardEffectValueComplete(float fWidth, float fHeight);

Q_SIGNALS:
    void currentEffectSystemID(unsigned int nEffectSystemID);
    void set2DEffectTextureResolution(unsigned int nWidth, unsigned int nHeight);

protected:
    void startTimerUpdatePreview();

private:
    void connectMessage();
    // Stops the shown effect's animation, applies the change and has the effect show
    // it; null (nothing changed) unless an effect of the kinds 11 to 13 is shown.
    GraphicsEffect* changeShownEffect(const std::function<void(GraphicsEffect&)>& change);

    std::unique_ptr<EffectSystemPreviewWidgetPrivate> m_pPrivate;
};

} // namespace ns_zarn

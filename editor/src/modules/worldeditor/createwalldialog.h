// CreateWallDialog: the modal dialog in which a room's walls are designed.
#pragma once

#include <QDialog>
#include <QPolygon>
#include <QPolygonF>

#include <memory>

namespace Ui {
class CreateWallDialog;
}

namespace ns_zarn {

// Hosts the drawing canvas (CreateWallWidget), offers its three modes and decides
// when a drawing may be applied: a circle always, an outline when it is empty or
// closed (its closing point is then taken off). It stores nothing and speaks to no
// other part of the editor: the indoor scene hands it the stored design and reads
// the accepted one back. GUI thread only.
class CreateWallDialog : public QDialog {
    Q_OBJECT

public:
    // The values of CreateWallWidget::DRAW_TYPE and of a scene's stored mode.
    enum CreateWallMode { RECTANGLE = 0, ROUNDED = 1, ANY = 2 };
    Q_ENUM(CreateWallMode)

    explicit CreateWallDialog(QWidget* parent = nullptr);
    ~CreateWallDialog() override;

    // A stored outline in pixels of a floor of the design size, and its mode.
    void initWallParamters(unsigned int designWidth, unsigned int designHeight, QPolygon outline, CreateWallMode mode);
    // A stored circle in pixels.
    void initWallParamters(unsigned int designWidth, unsigned int designHeight, int centreX, int centreY, float radius);

    CreateWallMode buildWallMode() const;
    // The outline in pixels; wallPoints is the same.
    QPolygon designPolygon() const;
    QPolygon wallPoints() const;
    // The outline in scene units.
    QPolygonF fitForSceneSizeWallPoints() const;
    // The circle in pixels, and its radius in scene units.
    void roundDesignParameters(int& centreX, int& centreY, float& radius) const;
    float roundRadius() const;

private Q_SLOTS:
    void on_pApplyBtn_clicked();
    void on_pCancelBtn_clicked();
    void on_pResetBtn_clicked();
    void on_pRectDesignBtn_clicked();
    void on_pRoundDesignBtn_clicked();
    void on_pAnyDrawDesignBtn_clicked();

private:
    std::unique_ptr<Ui::CreateWallDialog> m_pUi;
};

} // namespace ns_zarn

// CreateWallWidget: the canvas of the wall design dialog, where a room's plan is drawn.
#pragma once

#include <QPolygon>
#include <QPolygonF>
#include <QWidget>

#include <memory>

class QFontMetrics;
class QPainter;
class QPixmap;

namespace ns_zarn {

class CreateWallWidgetPrivate;

// The plan of an indoor scene's walls, drawn with the mouse in one of three modes:
// a rectangle dragged corner to corner, a circle dragged across its diameter, or a
// free outline built corner by corner, closed on its first corner, refined by
// inserting corners into edges and by dragging corners, and kept free of crossings.
// The whole widget stands for the scene's floor (CoordinateTransform); every corner
// is labelled with its scene coordinates. Shift and Control lock a new corner to
// the last one's x or y; Control+Z takes back the last point. A closed outline ends
// with a repeat of its first point. GUI thread only.
class CreateWallWidget : public QWidget {
    Q_OBJECT

public:
    // The values of CreateWallDialog::CreateWallMode and of a scene's stored mode.
    enum DRAW_TYPE : quint8 { DRAW_RECT = 0, DRAW_ROUND = 1, DRAW_ANY = 2 };

    explicit CreateWallWidget(QWidget* parent = nullptr);
    ~CreateWallWidget() override;

    // Changes the mode and clears the drawing.
    void setDrawMode(DRAW_TYPE mode);
    DRAW_TYPE drawMode() const;
    // Clears the drawing; the mode, the design size and the locks stay.
    void reset();
    // A stored design: the outline in pixels without its closing point (it is closed
    // here), on a floor of the design size.
    void initWallPolygon(unsigned int designWidth, unsigned int designHeight, QPolygon outline, DRAW_TYPE mode);
    // A stored circle, its centre and radius in pixels; it is shown at once.
    void initRoundWall(unsigned int designWidth, unsigned int designHeight, int centreX, int centreY, float radius);

    // The outline itself, for the dialog to take the closing point off; a copy of it.
    QPolygon& wallPointList();
    QPolygon designPolygon() const;
    // Every point of the outline in scene units, the closing point included.
    QPolygonF fitForSceneSizeWallPointList() const;
    // The circle in pixels, and its radius in scene units.
    void roundDesignParameters(int& centreX, int& centreY, float& radius) const;
    float roundRadius() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A press in the free outline mode: select, append or insert a corner.
    void anyDrawing(QMouseEvent* event);
    // The drawing changed: it is painted anew at the next paint, which otherwise
    // shows the last picture again.
    void redraw();
    void paintDrawing(QPainter& painter);
    // The corner marks for the painter's font and pixel ratio, made anew when either
    // changed; the picture of a corner's label, made the first time it is seen.
    void prepareCornerMarks(const QPainter& painter);
    const QPixmap& labelMark(const QPoint& corner, const QFontMetrics& metrics);

    std::unique_ptr<CreateWallWidgetPrivate> d;
};

} // namespace ns_zarn

// The wall design canvas: modes, mouse and keys, and what it paints.
#include "createwallwidget.h"

#include "coordinatetransform.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditorlog.h"

#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QTextOption>

#include <cmath>
#include <cstdlib>

namespace ns_zarn {

class CreateWallWidgetPrivate : public QObject {
public:
    int designWidth = 100;
    int designHeight = 100;
    // The corner being dragged, -1 for none.
    int selectedIndex = -1;
    quint8 handleRadius = 10;
    int centreX = 0;
    int centreY = 0;
    int pressX = 0;
    int pressY = 0;
    QPolygon outline;
    // One square per corner of the outline, a closing repeat excepted: handle i
    // belongs to point i.
    QList<QRect> handles;
    CoordinateTransform transform;
    // The dragged rectangle; in the circle mode the circle's bounding square.
    QRect rect;
    CreateWallWidget::DRAW_TYPE mode = CreateWallWidget::DRAW_RECT;
    float radius = 0.0f;
    bool pressed = false;
    // Control holds a new corner at the last one's y, Shift at its x.
    bool horizontalLock = false;
    bool verticalLock = false;
    // The last picture painted, shown again until the drawing changes.
    QPixmap picture;
    bool pictureStale = true;
    // Corner marks drawn once and stamped at every corner: the dotted circle, and
    // the label of each corner place seen (a change moves few corners, so most
    // labels are found again). Made for one font, pixel ratio and scale.
    QPixmap handleMark;
    QHash<quint64, QPixmap> labelMarks;
    QFont marksFont;
    qreal marksRatio = 0.0;

    // The widget and design sizes the labels were made for.
    QSize labelledWidget;
    QSize labelledDesign;

    // Labels already drawn name other scene points once the scale changes.
    void rescale(int deviceWidth, int deviceHeight)
    {
        transform.resetScale(deviceWidth, deviceHeight, designWidth, designHeight);
        const QSize widget(deviceWidth, deviceHeight), design(designWidth, designHeight);
        if (widget != labelledWidget || design != labelledDesign)
            labelMarks.clear();
        labelledWidget = widget;
        labelledDesign = design;
    }

    QRect handleAround(const QPoint& point) const
    {
        return QRect(point.x() - handleRadius, point.y() - handleRadius, 2 * handleRadius, 2 * handleRadius);
    }
    // An outline that does not end on its first point; one point counts as closed.
    bool isOpen() const { return outline.size() < 2 || outline.last() != outline.first(); }
    bool isClosed() const { return outline.size() > 1 && outline.last() == outline.first(); }
    // The rectangle from the press point to the pointer, negative when dragged up or left.
    QRect rectangleTo(const QPoint& pointer) const
    {
        return QRect(pressX, pressY, pointer.x() - pressX, pointer.y() - pressY);
    }
    // The circle across the diameter from the press point to the pointer.
    void circleTo(const QPoint& pointer)
    {
        const int dx = pointer.x() - pressX, dy = pointer.y() - pressY;
        centreX = std::min(pressX, pointer.x()) + std::abs(dx) / 2;
        centreY = std::min(pressY, pointer.y()) + std::abs(dy) / 2;
        radius = static_cast<float>(0.5 * std::sqrt(double(dx) * dx + double(dy) * dy));
        const int side = static_cast<int>(2 * radius);
        rect = QRect(centreX - side / 2, centreY - side / 2, side, side);
    }
    bool circleDrawn() const { return rect.width() >= 1; }
    // A tool tip in the middle of the canvas.
    void showTip(QWidget* widget, const QString& text) const
    {
        UserDialogs::current().showToolTip(widget->mapToGlobal(widget->rect().center()), text, widget);
    }

    // Whether the segment crosses an edge of the outline from point k to k + 1, k from
    // first to last.
    bool crossesEdges(const QLineF& segment, int first, int last) const
    {
        for (int k = first; k <= last; ++k)
            if (segment.intersects(QLineF(outline[k], outline[k + 1]), nullptr) == QLineF::BoundedIntersection)
                return true;
        return false;
    }
    // Where a new corner goes into a closed outline: after the nearest edge that the
    // corner can join without crossing another; -1 when none can.
    int insertionIndex(const QPoint& point) const;
    // Whether corner v may move to the pointer without its edges crossing others.
    bool dragAllowed(int v, const QPoint& pointer) const;
};

int CreateWallWidgetPrivate::insertionIndex(const QPoint& point) const
{
    const int edges = outline.size() - 1;
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < edges; ++i) {
        const QLineF fromStart(outline[i], point), fromEnd(outline[i + 1], point);
        bool blocked = false;
        for (int j = 0; j < edges && !blocked; ++j) {
            const QLineF edge(outline[j], outline[j + 1]);
            blocked = j != i && fromStart.intersects(edge, nullptr) == QLineF::BoundedIntersection &&
                      fromEnd.intersects(edge, nullptr) == QLineF::BoundedIntersection;
        }
        if (blocked)
            continue;
        const int distance = std::abs(outline[i].x() - point.x()) + std::abs(outline[i].y() - point.y()) +
                             std::abs(outline[i + 1].x() - point.x()) + std::abs(outline[i + 1].y() - point.y());
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best < 0 ? -1 : best + 1;
}

bool CreateWallWidgetPrivate::dragAllowed(int v, const QPoint& pointer) const
{
    const int n = outline.size();
    if (n <= 2)
        return true;
    const bool closed = isClosed();
    int previous = v - 1, next = v + 1;
    if (closed && v == 0)
        previous = n - 2;
    if (closed && next == n - 1)
        next = 0;
    if (!closed && next > n - 1)
        next = -1;
    const bool hasPrevious = previous >= 0, hasNext = next >= 0;
    // A crossing counts unless it is the neighbour itself, where the edges meet.
    auto meetsAwayFrom = [](const QLineF& segment, const QLineF& edge, const QPointF& neighbour) {
        QPointF at;
        return segment.intersects(edge, &at) == QLineF::BoundedIntersection &&
               (std::abs(at.x() - neighbour.x()) > 1e-12 || std::abs(at.y() - neighbour.y()) > 1e-12);
    };
    for (int k = 0; k <= n - 2; ++k) {
        if (k == v || k == v - 1 || (closed && v == 0 && k == n - 2))
            continue;
        const QLineF edge(outline[k], outline[k + 1]);
        if (hasPrevious && meetsAwayFrom(QLineF(outline[previous], pointer), edge, outline[previous]))
            return false;
        if (hasNext && meetsAwayFrom(QLineF(pointer, outline[next]), edge, outline[next]))
            return false;
    }
    return true;
}

CreateWallWidget::CreateWallWidget(QWidget* parent) : QWidget(parent), d(new CreateWallWidgetPrivate())
{
    setFocusPolicy(Qt::ClickFocus);
}

CreateWallWidget::~CreateWallWidget() = default;

void CreateWallWidget::setDrawMode(DRAW_TYPE mode)
{
    d->mode = mode;
    reset();
}

CreateWallWidget::DRAW_TYPE CreateWallWidget::drawMode() const
{
    return d->mode;
}

void CreateWallWidget::reset()
{
    d->handles.clear();
    d->rect = QRect();
    d->radius = 0.0f;
    d->centreX = 0;
    d->centreY = 0;
    d->outline.clear();
    redraw();
}

void CreateWallWidget::initWallPolygon(unsigned int designWidth, unsigned int designHeight, QPolygon outline,
                                       DRAW_TYPE mode)
{
    d->designWidth = int(designWidth);
    d->designHeight = int(designHeight);
    d->rescale(width(), height());
    d->outline = outline;
    if (!d->outline.isEmpty())
        d->outline.append(d->outline.first());
    d->mode = mode;
    if (mode == DRAW_RECT)
        d->rect = d->outline.boundingRect();
    d->handles.clear();
    for (int i = 0; i + 1 < d->outline.size(); ++i)
        d->handles.append(d->handleAround(d->outline[i]));
    redraw();
}

void CreateWallWidget::initRoundWall(unsigned int designWidth, unsigned int designHeight, int centreX, int centreY,
                                     float radius)
{
    d->mode = DRAW_ROUND;
    d->designWidth = int(designWidth);
    d->designHeight = int(designHeight);
    d->rescale(width(), height());
    d->centreX = centreX;
    d->centreY = centreY;
    d->radius = radius;
    // The bounding square makes the stored circle count as drawn, so it shows.
    const int side = static_cast<int>(2 * radius);
    d->rect = QRect(centreX - side / 2, centreY - side / 2, side, side);
    redraw();
}

QPolygon& CreateWallWidget::wallPointList()
{
    return d->outline;
}

QPolygon CreateWallWidget::designPolygon() const
{
    return d->outline;
}

QPolygonF CreateWallWidget::fitForSceneSizeWallPointList() const
{
    QPolygonF scene;
    for (const QPoint& point : d->outline) {
        double x = 0.0, y = 0.0;
        d->transform.devicePtToDisplayPt(x, y, point.x(), point.y());
        scene.append(QPointF(x, y));
    }
    return scene;
}

void CreateWallWidget::roundDesignParameters(int& centreX, int& centreY, float& radius) const
{
    centreX = d->centreX;
    centreY = d->centreY;
    radius = d->radius;
}

float CreateWallWidget::roundRadius() const
{
    float radius = 0.0f;
    d->transform.deviceLenToDisplayLen(radius, d->radius);
    return radius;
}

void CreateWallWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    d->pressed = true;
    if (d->mode == DRAW_ANY) {
        anyDrawing(event);
        return;
    }
    d->pressX = event->pos().x();
    d->pressY = event->pos().y();
}

void CreateWallWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pointer = event->pos();
    if (d->pressed) {
        if (d->mode == DRAW_RECT)
            d->rect = d->rectangleTo(pointer);
        else if (d->mode == DRAW_ROUND)
            d->circleTo(pointer);
        redraw();
    }
    const int v = d->selectedIndex;
    if (v < 0)
        return;
    // Control+Z may have taken the dragged corner away: the drag ends.
    if (v >= d->outline.size() || v >= d->handles.size()) {
        d->selectedIndex = -1;
        return;
    }
    if (!d->dragAllowed(v, pointer))
        return;
    if (v == 0 && d->isClosed() && d->outline.size() > 2)
        d->outline.last() = pointer;
    d->outline[v] = pointer;
    d->handles[v] = d->handleAround(pointer);
    redraw();
}

void CreateWallWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    d->selectedIndex = -1;
    d->pressed = false;
    const QPoint release = event->pos();
    if (d->mode == DRAW_RECT) {
        d->rect = d->rectangleTo(release);
        redraw();
        d->outline = QPolygon({QPoint(d->pressX, d->pressY), QPoint(release.x(), d->pressY), release,
                               QPoint(d->pressX, release.y()), QPoint(d->pressX, d->pressY)});
    } else if (d->mode == DRAW_ROUND) {
        d->circleTo(release);
        redraw();
    }
}

void CreateWallWidget::anyDrawing(QMouseEvent* event)
{
    if (!QRect(5, 5, width() - 10, height() - 10).contains(event->pos()))
        return;
    QPoint point = event->pos();
    for (int i = 0; i < d->handles.size(); ++i) {
        if (!d->handles[i].contains(point))
            continue;
        d->selectedIndex = i;
        if (i == 0 && d->outline.size() > 2 && d->isOpen()) {
            d->outline.append(d->outline.first());
            qCDebug(lcWorldEditor) << "polygon complete";
            redraw();
        }
        return;
    }
    if (d->isOpen()) {
        if (!d->outline.isEmpty()) {
            if (d->horizontalLock)
                point.setY(d->outline.last().y());
            if (d->verticalLock)
                point.setX(d->outline.last().x());
        }
        const int n = d->outline.size();
        if (n >= 2 && d->crossesEdges(QLineF(d->outline.last(), point), 0, n - 3)) {
            d->showTip(this, tr("The wall must be a convex polygon, please decide a new point"));
            return;
        }
        d->outline.append(point);
        if (point == d->outline.first() && d->outline.size() > 1)
            qCDebug(lcWorldEditor) << "polygon complete";
        else
            d->handles.append(d->handleAround(point));
        redraw();
        return;
    }
    const int index = d->insertionIndex(point);
    if (index < 0)
        return;
    qCDebug(lcWorldEditor) << "the minimum distance pos is" << index;
    d->outline.insert(index, point);
    d->handles.insert(index, d->handleAround(point));
    redraw();
}

void CreateWallWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
        d->verticalLock = true;
        break;
    case Qt::Key_Control:
        d->horizontalLock = true;
        break;
    case Qt::Key_Z:
        if (d->horizontalLock && !d->outline.isEmpty()) {
            // A closing repeat has no handle: taking it back only reopens the outline.
            const bool hadHandle = d->isOpen();
            d->outline.removeLast();
            if (hadHandle && !d->handles.isEmpty())
                d->handles.removeLast();
            redraw();
        }
        break;
    default:
        // Other keys go on to the dialog (Escape closes it).
        QWidget::keyPressEvent(event);
    }
}

void CreateWallWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift)
        d->verticalLock = false;
    else if (event->key() == Qt::Key_Control)
        d->horizontalLock = false;
    else
        QWidget::keyReleaseEvent(event);
}

void CreateWallWidget::enterEvent(QEvent* event)
{
    d->showTip(this, tr("Please click the mouse onto the editor to create line,two points decide one line"));
    QWidget::enterEvent(event);
}

void CreateWallWidget::resizeEvent(QResizeEvent* event)
{
    d->rescale(event->size().width(), event->size().height());
    d->pictureStale = true;
    QWidget::resizeEvent(event);
}

void CreateWallWidget::redraw()
{
    d->pictureStale = true;
    update();
}

void CreateWallWidget::paintEvent(QPaintEvent*)
{
    const QSize pixels = size() * devicePixelRatioF();
    if (d->pictureStale || d->picture.size() != pixels) {
        // Painted over whole, so the picture of the same size is kept and its memory reused.
        if (d->picture.size() != pixels)
            d->picture = QPixmap(pixels);
        d->picture.setDevicePixelRatio(devicePixelRatioF());
        QPainter painter(&d->picture);
        paintDrawing(painter);
        d->pictureStale = false;
    }
    QPainter(this).drawPixmap(0, 0, d->picture);
}

void CreateWallWidget::paintDrawing(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(QStringLiteral("#B0B0B0")));
    bool labelled = false;
    switch (d->mode) {
    case DRAW_RECT:
        painter.setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
        painter.drawRect(d->rect);
        labelled = !d->outline.isEmpty();
        break;
    case DRAW_ROUND:
        if (d->circleDrawn()) {
            const int radius = static_cast<int>(d->radius);
            painter.setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
            painter.drawEllipse(QPoint(d->centreX, d->centreY), radius, radius);
            painter.drawLine(QPoint(d->centreX, d->centreY),
                             QPoint(static_cast<int>(d->centreX - d->radius), d->centreY));
            painter.drawText(QRectF(d->centreX, d->centreY - 20, radius, 20), QString::number(roundRadius(), 'g', 6),
                             QTextOption());
        }
        break;
    case DRAW_ANY: {
        QPen pen = painter.pen();
        pen.setWidth(2);
        painter.setPen(pen);
        // Edge by edge: one wide path of hundreds of corners takes the stroker many
        // times longer than its edges drawn one at a time. Corners lie on whole
        // pixels, so the edges are drawn crisp without antialiasing, which costs
        // more than all else on the canvas together.
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (int i = 0; i + 1 < d->outline.size(); ++i)
            painter.drawLine(d->outline[i], d->outline[i + 1]);
        painter.setRenderHint(QPainter::Antialiasing, true);
        labelled = true;
        break;
    }
    }
    if (!labelled)
        return;
    // A dotted circle round every corner and its scene coordinates in red.
    prepareCornerMarks(painter);
    const QFontMetrics metrics = painter.fontMetrics();
    const int corners = d->isClosed() ? d->outline.size() - 1 : d->outline.size();
    const int markOffset = d->handleRadius + 1;
    for (int i = 0; i < corners; ++i) {
        const QPoint& point = d->outline[i];
        painter.drawPixmap(point.x() - markOffset, point.y() - markOffset, d->handleMark);
        const QPixmap& mark = labelMark(point, metrics);
        const int labelWidth = qRound(mark.width() / d->marksRatio);
        // Above and left of the corner, kept inside the canvas so a corner at its edge stays readable.
        const int left = qBound(0, point.x() - 10, qMax(0, width() - labelWidth));
        const int baseline = qMax(metrics.ascent(), point.y() - 10);
        painter.drawPixmap(left, baseline - metrics.ascent(), mark);
    }
}

void CreateWallWidget::prepareCornerMarks(const QPainter& painter)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (!d->handleMark.isNull() && d->marksFont == painter.font() && d->marksRatio == ratio)
        return;
    d->marksFont = painter.font();
    d->marksRatio = ratio;
    d->labelMarks.clear();
    const int side = 2 * (d->handleRadius + 1);
    d->handleMark = QPixmap(QSize(side, side) * ratio);
    d->handleMark.setDevicePixelRatio(ratio);
    d->handleMark.fill(Qt::transparent);
    QPainter mark(&d->handleMark);
    mark.setRenderHint(QPainter::Antialiasing);
    mark.setPen(QPen(QBrush(Qt::black), 1, Qt::DotLine));
    mark.drawEllipse(QPoint(side / 2, side / 2), d->handleRadius, d->handleRadius);
}

const QPixmap& CreateWallWidget::labelMark(const QPoint& corner, const QFontMetrics& metrics)
{
    // Labels of corners long gone are let go now and then.
    constexpr int MAX_LABELS = 4096;
    const quint64 key = quint64(quint32(corner.x())) << 32 | quint32(corner.y());
    const auto found = d->labelMarks.constFind(key);
    if (found != d->labelMarks.constEnd())
        return *found;
    if (d->labelMarks.size() >= MAX_LABELS)
        d->labelMarks.clear();
    double x = 0.0, y = 0.0;
    d->transform.devicePtToDisplayPt(x, y, corner.x(), corner.y());
    const QString label = QStringLiteral("(%1, %2)").arg(QString::number(x, 'f', 1), QString::number(y, 'f', 1));
    QPixmap mark(QSize(metrics.horizontalAdvance(label), metrics.height()) * d->marksRatio);
    mark.setDevicePixelRatio(d->marksRatio);
    mark.fill(Qt::transparent);
    {
        // The painter ends before the mark is stored: a pixmap being painted is copied whole.
        QPainter text(&mark);
        text.setRenderHint(QPainter::Antialiasing);
        text.setFont(d->marksFont);
        text.setPen(Qt::red);
        text.drawText(0, metrics.ascent(), label);
    }
    return *d->labelMarks.insert(key, mark);
}

} // namespace ns_zarn

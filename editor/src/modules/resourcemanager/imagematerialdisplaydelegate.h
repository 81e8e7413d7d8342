// Paints a texture library cell: the texture as a round or square picture above its name.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace ns_zarn {

class ImageMaterialDisplayDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum MaterialDisplayShape { Round = 0, Rectangle = 1 };
    Q_ENUM(MaterialDisplayShape)

    explicit ImageMaterialDisplayDelegate(QObject* parent = nullptr);

    void setDisplayShape(MaterialDisplayShape shape) { m_eDisplayShape = shape; }
    MaterialDisplayShape displayShape() const { return m_eDisplayShape; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // 120 x 140 for every cell.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The cell's parts for a cell rectangle: the picture's square and the name's box below it.
    static QRect pictureArea(const QRect& cell);
    static QRectF nameArea(const QRect& cell);
    // The name as drawn in a cell of the width: cut with "..." when it does not fit.
    static QString elidedName(const QString& name, const QFontMetrics& metrics, int width);

private:
    // Pictures are read once per path, not at every paint; a path that does not load
    // gives a null pixmap and the cell shows no picture. An overwritten texture keeps
    // its path, so the cache is keyed by path and modification time.
    const QPixmap& picture(const QString& path) const;

    MaterialDisplayShape m_eDisplayShape = Round;
    mutable QHash<QString, QPixmap> m_Pictures;
};

} // namespace ns_zarn

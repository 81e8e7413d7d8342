// Paints a texture library cell: the texture as a round or square picture above its name.
#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

namespace ns_zarn {

class PictureCells;

class ImageMaterialDisplayDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum MaterialDisplayShape { Round = 0, Rectangle = 1 };
    Q_ENUM(MaterialDisplayShape)

    // A picture read later is painted by the view that is the parent, when one is.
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

    // Lets go of the pictures read so far; they are read again when painted.
    void forgetPictures();

private:
    // Pictures are read once per path at the size of the cell (ShownPicture), not at
    // every paint; until a large one is read, and for a path that does not load, the
    // pixmap is null and the cell shows no picture. An overwritten texture keeps its
    // path, so the pictures are keyed by path and modification time.
    const QPixmap& picture(const QString& path, const QSize& shown) const;

    MaterialDisplayShape m_eDisplayShape = Round;
    PictureCells* m_pPictures;
};

} // namespace ns_zarn

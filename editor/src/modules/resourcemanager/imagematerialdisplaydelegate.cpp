// Painting of the texture library's cells.
#include "imagematerialdisplaydelegate.h"

#include "resourcemanagerlog.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/picturecells.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPainter>

namespace ns_zarn {
namespace {

// Pixels below the picture reserved for the name.
constexpr int NAME_HEIGHT = 30;

} // namespace

// When a picture has been read, the callback repaints the viewport of the parent view. Without a
// view parent, nothing is repainted.
ImageMaterialDisplayDelegate::ImageMaterialDisplayDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_pPictures(new PictureCells(
                                       [this] {
                                           if (auto* view = qobject_cast<QAbstractItemView*>(this->parent()))
                                               view->viewport()->update();
                                       },
                                       this))
{
}

QRect ImageMaterialDisplayDelegate::pictureArea(const QRect& cell)
{
    // For a 120 x 140 cell, ph is 110; since 120 >= 110, the picture is a 110 square shifted 5
    // pixels right. For a 100 x 140 cell, it is 100 x 110 at the cell's left.
    const int w = cell.width();
    const int ph = cell.height() - NAME_HEIGHT;
    if (w >= ph)
        return QRect(cell.left() + (w - ph) / 2, cell.top(), ph, ph);
    return QRect(cell.left(), cell.top(), w, ph);
}

QRectF ImageMaterialDisplayDelegate::nameArea(const QRect& cell)
{
    const QRect area = pictureArea(cell);
    // The box uses the picture area's width, not the cell's. For a 120 x 140 cell it is 110 wide
    // and 30 high, starting 110 pixels down at the cell's left.
    return QRectF(cell.left(), cell.top() + area.height(), area.width(), NAME_HEIGHT);
}

QString ImageMaterialDisplayDelegate::elidedName(const QString& name, const QFontMetrics& metrics, int width)
{
    // A name narrower than the width is kept whole. Otherwise characters are dropped from the end
    // until the rest is narrower than width - 5, which can leave just "...".
    if (metrics.horizontalAdvance(name) < width)
        return name;
    int kept = name.size();
    while (kept > 0 && metrics.horizontalAdvance(name.left(kept)) >= width - 5)
        --kept;
    return name.left(kept) + "...";
}

const QPixmap& ImageMaterialDisplayDelegate::picture(const QString& path, const QSize& shown) const
{
    const QString file = ProgramFolder::filePath(path);
    // The modification time in milliseconds is part of the key, so an overwritten file at the same
    // path is read again under a new key.
    const QString key = file + '@' + QString::number(QFileInfo(file).lastModified().toMSecsSinceEpoch());
    return m_pPictures->picture(key, file, shown, Qt::IgnoreAspectRatio);
}

void ImageMaterialDisplayDelegate::forgetPictures()
{
    m_pPictures->forget();
}

void ImageMaterialDisplayDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const QRect& cell = option.rect;
    // An invalid index is painted red so that it stands out in the view.
    if (index.row() < 0 || index.column() < 0 || index.model() == nullptr) {
        painter->fillRect(cell, Qt::red);
        qCDebug(lcResourceManager) << "ResourceItemDelegate::paint invalid index";
        return;
    }
    // The view hands the same painter to every cell: this cell's brush and pen stay here.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const int w = cell.width();
    const QRect area = pictureArea(cell);
    // A focused cell gets a green background; every other cell gets a white one.
    painter->fillRect(cell, (option.state & QStyle::State_HasFocus) ? Qt::green : Qt::white);

    // The picture is asked for at the full cell width squared, not at the picture area's size, and
    // is stretched without keeping its aspect ratio.
    const QPixmap& pixmap = picture(index.data(Qt::DecorationRole).toString(), QSize(w, w));
    if (!pixmap.isNull()) {
        // The picture fills the shape through a texture brush. The square shape is drawn 2 pixels
        // lower than the area.
        painter->setBrush(QBrush(pixmap));
        if (m_eDisplayShape == Round)
            painter->drawEllipse(area);
        else
            painter->drawRect(area.translated(0, 2));
    }

    const QString name = index.data(Qt::DisplayRole).toString();
    if (!name.isEmpty()) {
        // Keeps the current pen's brush but draws 2 pixels wide.
        painter->setPen(QPen(painter->pen().brush(), 2));
        // The name is cut to the cell width, while it is centred in a box as wide as the picture
        // area.
        painter->drawText(nameArea(cell), Qt::AlignCenter, elidedName(name, QApplication::fontMetrics(), w));
    }
    painter->restore();
}

QSize ImageMaterialDisplayDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(120, 140);
}

} // namespace ns_zarn

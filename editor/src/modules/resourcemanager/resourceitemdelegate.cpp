// Painting of the resource rows.
#include "resourceitemdelegate.h"

#include "resourcemodel.h"
#include "utilsmodule/picturecells.h"
#include "utilsmodule/programfolder.h"

#include <QAbstractItemView>
#include <QPainter>

namespace ns_zarn {

// The PictureCells callback repaints the viewport when an icon finishes reading; when the parent
// is not an item view the qobject_cast gives null and nothing is repainted.
ResourceItemDelegate::ResourceItemDelegate(int usedType, QObject* parent)
    : QStyledItemDelegate(parent), m_eUsedType(usedType),
      m_pIcons(new PictureCells(
          [this] {
              // Inside the lambda, this is the delegate, so this->parent() is the object the
              // delegate was given as parent.
              if (auto* view = qobject_cast<QAbstractItemView*>(this->parent()))
                  view->viewport()->update();
          },
          this))
{
}

const QPixmap& ResourceItemDelegate::icon(const QString& path, int side) const
{
    // Cells are keyed by the relative path, while the file is read from the program folder and
    // scaled to a side by side square, so a 60 pixel row asks for a 60 by 60 picture.
    return m_pIcons->picture(path, ProgramFolder::filePath(path), QSize(side, side), Qt::IgnoreAspectRatio);
}

void ResourceItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect& area = option.rect;
    // An invalid index is painted as a red rectangle and nothing else.
    if (!index.isValid()) {
        painter->fillRect(area, Qt::red);
        return;
    }
    // The style paints the row's background, selection and focus first: painted after
    // them, the icon and the name stay visible on a selected row.
    QStyledItemDelegate::paint(painter, option, index);
    const QString name = index.data(ResourceModel::NAME_ROLE).toString();
    const int h = area.height();
    // The icon side is the row height, so a taller row asks for a larger picture.
    const QPixmap& pixmap = icon(index.data(ResourceModel::ICON_ROLE).toString(), h);
    if (m_eUsedType == ICON_AND_NAME) {
        if (!pixmap.isNull())
            painter->drawPixmap(QRect(area.x() + 1, area.y() + 1, h - 2, h - 2), pixmap);
        painter->drawText(QRect(area.x() + h + 2, area.y(), area.width() - h, h), Qt::AlignLeft | Qt::AlignVCenter,
                          name);
    } else if (m_eUsedType == NAME_ONLY) {
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, name);
    } else if (!pixmap.isNull()) {
        // Icon only: shifted 4 pixels down and 4 pixels smaller, so its bottom edge meets the
        // row's bottom at area.y() plus h.
        painter->drawPixmap(QRect(area.x() + 1, area.y() + 4, h - 4, h - 4), pixmap);
    }
}

QSize ResourceItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A style height of 20 gives rows 60 pixels high, which sets the icon side used in paint.
    size.setHeight(size.height() + 40);
    return size;
}

} // namespace ns_zarn

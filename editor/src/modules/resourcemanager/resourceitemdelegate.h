// Paints a resource row as its icon and its name, from the model's name and icon roles.
#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

namespace ns_zarn {

class PictureCells;

class ResourceItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // 2 icon and name (the browser's), 1 name only, any other value icon only.
    enum ResourceUsedType { ICON_ONLY = 0, NAME_ONLY = 1, ICON_AND_NAME = 2 };

    // An icon read later is painted by the view that is the parent, when one is.
    explicit ResourceItemDelegate(int usedType = ICON_ONLY, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The style's height plus 40 pixels.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Icons are read once per path at the row's height (ShownPicture), not at every
    // paint; until a large one is read, and for a path that does not load, the pixmap
    // is null, which paints nothing.
    const QPixmap& icon(const QString& path, int side) const;

    int m_eUsedType;
    PictureCells* m_pIcons;
};

} // namespace ns_zarn

// Paints a resource row as its icon and its name, from the model's name and icon roles.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace ns_zarn {

class ResourceItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // 2 icon and name (the browser's), 1 name only, any other value icon only.
    enum ResourceUsedType { ICON_ONLY = 0, NAME_ONLY = 1, ICON_AND_NAME = 2 };

    explicit ResourceItemDelegate(int usedType = ICON_ONLY, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The style's height plus 40 pixels.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Icons are read once per path, not at every paint; a path that does not load
    // gives a null pixmap, which paints nothing.
    const QPixmap& icon(const QString& path) const;

    int m_eUsedType;
    mutable QHash<QString, QPixmap> m_Icons;
};

} // namespace ns_zarn

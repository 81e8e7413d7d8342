// The rows of the texture library: one ImageMaterialItem per texture of the shown type.
#pragma once

#include <QAbstractListModel>
#include <QList>

namespace ns_zarn {

class ImageMaterialItem;

// Owns its items. Every change is announced with one layoutChanged and nothing else.
// Display role: the item's text of the column; decoration role: its image path (a
// path, not a pixmap).
class ImageMaterialModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ImageMaterialModel(QObject* parent = nullptr);
    ~ImageMaterialModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void appendItem(unsigned int objectId, const QString& imagePath, const QString& name, unsigned int resourceId);
    void appendItem(ImageMaterialItem* item);
    // A row within 0..rowCount; any other row is refused and the item deleted.
    void insertItem(int row, ImageMaterialItem* item);
    void appenItems(const QList<ImageMaterialItem*>& items);
    // Null for a row outside the list.
    ImageMaterialItem* item(int row) const;
    void removeItem(int row);
    void clear();

private:
    void widenColumns(const ImageMaterialItem& item);

    QList<ImageMaterialItem*> m_Items;
    int m_nMaxColumnCount = 1;
};

} // namespace ns_zarn

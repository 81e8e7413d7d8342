// The texture library's list model.
#include "imagematerialmodel.h"

#include "imagematerialitem.h"

#include <algorithm>

namespace ns_zarn {

ImageMaterialModel::ImageMaterialModel(QObject* parent) : QAbstractListModel(parent) {}

ImageMaterialModel::~ImageMaterialModel()
{
    // The model owns its items and deletes them with itself.
    qDeleteAll(m_Items);
}

int ImageMaterialModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so any valid parent has no rows.
    return parent.isValid() ? 0 : m_Items.size();
}

int ImageMaterialModel::columnCount(const QModelIndex&) const
{
    // The largest text count of any item added so far, starting at 1. It never shrinks on
    // removeItem or clear.
    return m_nMaxColumnCount;
}

QVariant ImageMaterialModel::data(const QModelIndex& index, int role) const
{
    // item() checks the row, so an invalid index (row -1) yields an empty QVariant.
    const ImageMaterialItem* row = item(index.row());
    if (row == nullptr)
        return QVariant();
    if (role == Qt::DisplayRole)
        return row->text(index.column());
    // The delegate loads the picture from this path.
    if (role == Qt::DecorationRole)
        return row->imagePath();
    return QVariant();
}

void ImageMaterialModel::appendItem(unsigned int objectId, const QString& imagePath, const QString& name,
                                    unsigned int resourceId)
{
    auto* row = new ImageMaterialItem();
    row->setObjectId(objectId);
    row->setImagePath(imagePath);
    row->setText(name, 0);
    row->setResourceId(resourceId);
    appendItem(row);
}

void ImageMaterialModel::appendItem(ImageMaterialItem* row)
{
    insertItem(m_Items.size(), row);
}

void ImageMaterialModel::insertItem(int row, ImageMaterialItem* newItem)
{
    if (newItem == nullptr)
        return;
    // A row equal to the count appends. Any other row outside the list deletes the item, because
    // the call takes ownership either way.
    if (row < 0 || row > m_Items.size()) {
        delete newItem;
        return;
    }
    m_Items.insert(row, newItem);
    widenColumns(*newItem);
    Q_EMIT layoutChanged();
}

void ImageMaterialModel::appenItems(const QList<ImageMaterialItem*>& items)
{
    for (ImageMaterialItem* row : items) {
        // Null entries are skipped, and one layoutChanged covers the whole list.
        if (row == nullptr)
            continue;
        m_Items.append(row);
        widenColumns(*row);
    }
    Q_EMIT layoutChanged();
}

ImageMaterialItem* ImageMaterialModel::item(int row) const
{
    return row >= 0 && row < m_Items.size() ? m_Items.at(row) : nullptr;
}

void ImageMaterialModel::removeItem(int row)
{
    if (row < 0 || row >= m_Items.size())
        return;
    // takeAt removes the pointer from the list, and the item is then deleted.
    delete m_Items.takeAt(row);
    Q_EMIT layoutChanged();
}

void ImageMaterialModel::clear()
{
    qDeleteAll(m_Items);
    m_Items.clear();
    Q_EMIT layoutChanged();
}

void ImageMaterialModel::widenColumns(const ImageMaterialItem& row)
{
    m_nMaxColumnCount = std::max(m_nMaxColumnCount, row.textCount());
}

} // namespace ns_zarn

// The resource tree below one tab record as a Qt item model.
#pragma once

#include "worldeditortype.h"

#include <QAbstractItemModel>
#include <QMultiMap>

#include <memory>

namespace ns_zarn {

class ResourceItem;
class ResourceModelPrivate;

// Reads one tab's branch of the resource-tree records, keeps the search state of its
// view, moves and deletes records, and in the "Base" tab shows the current scene's
// materials as extra rows. The rows are drawn by ResourceItemDelegate from the roles
// below; the display and decoration roles stay empty.
class ResourceModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Role {
        NAME_ROLE = Qt::UserRole + 1000,
        ICON_ROLE,
        RESOURCE_ID_ROLE,
        RECORD_ID_ROLE,
    };

    explicit ResourceModel(QObject* parent);
    ~ResourceModel() override;

    // Builds the tree below the root from the tab record's children.
    void readResourceItems(unsigned int tabRecordId);
    // Searches the names for the text; the rows the view must hide.
    const QMultiMap<QModelIndex, unsigned int>& searchItems(const QString& text);
    const QMultiMap<QModelIndex, unsigned int>& invisibleRowMap() const;
    // Moves the item below the new parent and rewrites its record's parent link.
    void dragDropItem(ResourceItem* item, ResourceItem* newParent, ResourceItem* oldParent);
    // Removes the row and destroys its record, after asking the world editor to delete
    // every entity made from the resource.
    void deleteItemAndResource(const QModelIndex& index);
    void deleteAllResource();

    // The root for an invalid index.
    ResourceItem* getItem(const QModelIndex& index) const;
    // The item of a record, the root included; null when none.
    ResourceItem* getItem(unsigned int recordId) const;
    ResourceItem* rootItem() const;
    QModelIndex indexOf(ResourceItem* item) const;

    void setDataFilterName(const QString& name);
    const QString& dataFilterName() const;
    void resetModel();
    void addItem(ResourceItem* item, const QModelIndex& parent);
    // Appends the item below the parent (the root for null) as one inserted row, so a
    // view keeps its rows instead of rebuilding them all.
    void appendItem(ResourceItem* item, ResourceItem* parent);
    // Removes the row and destroys its record; the caller owns the item returned.
    ResourceItem* takeItem(const QModelIndex& index);
    // Removes and deletes the row, leaving its record.
    void removeItem(const QModelIndex& index);
    bool isTopLevelItem(const ResourceItem* item) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;

public Q_SLOTS:
    void clearModel();
    void resetEditorType(WORLD_EDITOR_TYPE editorType, unsigned int sceneRecordId);

protected:
    QModelIndex indexFromItem(ResourceItem* item, int column) const;

private:
    friend class ResourceModelPrivate;
    std::unique_ptr<ResourceModelPrivate> d;
};

} // namespace ns_zarn

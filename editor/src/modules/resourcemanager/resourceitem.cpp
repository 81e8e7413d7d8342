// A node of the resource tree and the children it owns.
#include "resourceitem.h"

#include "DesignRecordIds.h"

namespace ns_zarn {

// The item's fields live here behind the unique_ptr d, so destroying a ResourceItem destroys this
// object and, through it, every child item.
class ResourceItemPrivate {
public:
    // Deletion recurses: each child's own private part deletes its children, so one delete frees a
    // whole subtree, while a child taken out earlier with removeChild is no longer in this list
    // and is left alone.
    ~ResourceItemPrivate() { qDeleteAll(m_childItems); }

    // The three ids hold design::NONE until a setter gives them a record id.
    unsigned int m_nGroupID = design::NONE;
    unsigned int m_nSelfID = design::NONE;
    unsigned int m_nResourceGroupID = design::NONE;
    QString m_sItemName;
    // Icon path relative to the program folder, used until setIcon replaces it.
    QString m_sItemIconPathName = QStringLiteral("png/3.png");
    QString m_sMeshName;
    QList<ResourceItem*> m_childItems;
    // Its size is this item's columnCount; the model reads only the root's count, to which
    // ResourceModelPrivate appends one entry, so the tree has one column.
    QList<QVariant> m_itemData;
    ResourceItem* m_pParentItem = nullptr;
};

ResourceItem::ResourceItem() : d(std::make_unique<ResourceItemPrivate>()) {}

ResourceItem::~ResourceItem() = default;

unsigned int ResourceItem::groupID() const
{
    return d->m_nGroupID;
}

unsigned int ResourceItem::selfID() const
{
    return d->m_nSelfID;
}

unsigned int ResourceItem::resourceGroupID() const
{
    return d->m_nResourceGroupID;
}

QString ResourceItem::itemName() const
{
    return d->m_sItemName;
}

const QString& ResourceItem::iconPathName() const
{
    return d->m_sItemIconPathName;
}

const QString& ResourceItem::meshName() const
{
    return d->m_sMeshName;
}

ResourceItem* ResourceItem::parentItem() const
{
    return d->m_pParentItem;
}

QList<ResourceItem*>& ResourceItem::childrenList()
{
    return d->m_childItems;
}

const QList<ResourceItem*>& ResourceItem::childrenList() const
{
    return d->m_childItems;
}

int ResourceItem::childCount() const
{
    return d->m_childItems.size();
}

bool ResourceItem::hasChildren() const
{
    return !d->m_childItems.isEmpty();
}

int ResourceItem::columnCount() const
{
    return d->m_itemData.size();
}

ResourceItem* ResourceItem::child(int row) const
{
    // Both bounds are checked, so a negative row or one past the last child gives null instead of
    // reaching QList::at.
    return row >= 0 && row < d->m_childItems.size() ? d->m_childItems.at(row) : nullptr;
}

void ResourceItem::setGroupID(unsigned int id)
{
    d->m_nGroupID = id;
}

void ResourceItem::setSelfID(unsigned int id)
{
    d->m_nSelfID = id;
}

void ResourceItem::setResourceGroupID(unsigned int id)
{
    d->m_nResourceGroupID = id;
}

void ResourceItem::setItemName(const QString& name)
{
    d->m_sItemName = name;
}

void ResourceItem::setIcon(const QString& path)
{
    d->m_sItemIconPathName = path;
}

void ResourceItem::setMeshName(const QString& name)
{
    d->m_sMeshName = name;
}

void ResourceItem::setParentItem(ResourceItem* parent)
{
    d->m_pParentItem = parent;
}

void ResourceItem::appendData(const QVariant& value)
{
    d->m_itemData.append(value);
}

void ResourceItem::addChild(ResourceItem* child)
{
    // The parent pointer is set but the child is not taken out of a former parent's list;
    // ResourceModel::dragDropItem removes it from the old parent first.
    child->setParentItem(this);
    d->m_childItems.append(child);
}

void ResourceItem::preAddChild(ResourceItem* child)
{
    child->setParentItem(this);
    // The prepended child becomes row 0 and every existing child's row grows by one.
    d->m_childItems.prepend(child);
}

void ResourceItem::removeChild(ResourceItem* child)
{
    // Only the first occurrence is removed, and the child keeps its parent pointer, so its
    // parentRow afterwards gives design::NONE.
    d->m_childItems.removeOne(child);
}

unsigned int ResourceItem::parentRow() const
{
    if (d->m_pParentItem == nullptr)
        return 0;
    // QList::indexOf wants the stored pointer type, hence the const_cast for the lookup only; the
    // third child of its parent gives 2.
    const int row = d->m_pParentItem->childrenList().indexOf(const_cast<ResourceItem*>(this));
    return row < 0 ? design::NONE : static_cast<unsigned int>(row);
}

} // namespace ns_zarn

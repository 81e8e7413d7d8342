// One node of the resource tree as the browser shows it: a group, a resource or a material row.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

namespace ns_zarn {

class ResourceItemPrivate;

// Owns its children: deleting an item deletes everything below it.
class ResourceItem {
public:
    ResourceItem();
    ~ResourceItem();
    ResourceItem(const ResourceItem&) = delete;
    ResourceItem& operator=(const ResourceItem&) = delete;

    unsigned int groupID() const;
    unsigned int selfID() const;
    unsigned int resourceGroupID() const;
    QString itemName() const;
    const QString& iconPathName() const;
    const QString& meshName() const;
    ResourceItem* parentItem() const;
    QList<ResourceItem*>& childrenList();
    const QList<ResourceItem*>& childrenList() const;
    int childCount() const;
    bool hasChildren() const;
    int columnCount() const;
    // Null for a row outside the children.
    ResourceItem* child(int row) const;

    void setGroupID(unsigned int id);
    void setSelfID(unsigned int id);
    void setResourceGroupID(unsigned int id);
    void setItemName(const QString& name);
    void setIcon(const QString& path);
    void setMeshName(const QString& name);
    void setParentItem(ResourceItem* parent);
    void appendData(const QVariant& value);

    // The child becomes this item's: appended, or put in front.
    void addChild(ResourceItem* child);
    void preAddChild(ResourceItem* child);
    // Takes the child out without deleting it; nothing when it is not a child.
    void removeChild(ResourceItem* child);

    // The position in the parent's children: 0 without parent, all bits set when the
    // parent does not list it.
    unsigned int parentRow() const;

private:
    std::unique_ptr<ResourceItemPrivate> d;
};

} // namespace ns_zarn

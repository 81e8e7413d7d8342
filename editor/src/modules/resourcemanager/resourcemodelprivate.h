// The state of a resource model: its items, the material rows and the search maps.
#pragma once

#include "designrecords.h"
#include "worldeditortype.h"

#include <QModelIndex>
#include <QMultiMap>
#include <QString>

namespace ns_zarn {

class ResourceItem;
class ResourceModel;

class ResourceModelPrivate {
public:
    explicit ResourceModelPrivate(ResourceModel* model);
    ~ResourceModelPrivate();

    // Adds the children of a record below its item, depth first.
    void recursiveResourceTree(ResourceItem* parentItem, unsigned int parentId);
    // Deletes every item below the root and forgets the material rows.
    void deleteChildItems();
    // Deletes the material rows that are not in the tree and forgets all three.
    void forgetMaterialRows();
    // Forgets the item where it is a material row, before it is deleted elsewhere.
    void releaseItem(const ResourceItem* item);
    void searchWholeTree(const QString& text);
    void searchMatchedRows(const QString& text);
    // Removes the pair of the parent of a row from the rows to hide.
    void showParentAgain(const QModelIndex& parentIndex);
    void showIndoorMaterialRows(unsigned int wallMaterial, unsigned int floorMaterial);
    void showOutdoorMaterialRow(unsigned int terrainMaterial);

    ResourceItem* m_pRootItem;
    ResourceModel* m_pModel;
    ResourceItem* m_pWallMaterialItem = nullptr;
    ResourceItem* m_pFloorMaterialItem = nullptr;
    ResourceItem* m_pOutdoorMaterialItem = nullptr;
    WORLD_EDITOR_TYPE m_eEditorType = MEDIUM_ENVIRONMENT_EDITOR;
    QString m_sDataFilterName;
    QMultiMap<QModelIndex, unsigned int> m_searchedRowMap;
    QMultiMap<QModelIndex, unsigned int> m_invisibleRowMap;
    // While a tree is read: whether its first record still gets the one-time icon
    // update, and the icon paths read so far.
    bool m_bIconUpdateDue = false;
    designrecord::SharedTexts m_iconTexts;
};

} // namespace ns_zarn

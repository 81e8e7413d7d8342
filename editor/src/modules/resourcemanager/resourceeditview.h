// The browser view of one resource tab: filing imports, deleting, editing, searching and dragging resources into the
// scene.
#pragma once

#include "ResourceNodeKinds.h"
#include "resourceview.h"

#include <QList>
#include <QPointer>

class QAction;

namespace ns_zarn {

class ResourceItem;
class ResourceItemDraggingDialog;

// In use mode (the start) a row is dragged into the 3D view; in arrange mode rows are
// moved between groups. The selection goes to the other panels on the bus.
class ResourceEditView : public ResourceView {
    Q_OBJECT

public:
    explicit ResourceEditView(QWidget* parent = nullptr);
    ~ResourceEditView() override;

    void setResourceFilterName(const QString& name);
    void readResource(unsigned int tabRecordId);
    void clearModel();
    bool hasResource() const;
    // Files one resource below the group of its kind; the new record's id.
    int importNewResource(const QString& name, unsigned int resourceId, ENUM_RESOURCE_TYPE kind,
                          unsigned int photoId = design::NONE);
    // Files the models of one converted file (photo group ids) as static models.
    void importNewResource(const QList<unsigned int>& photoGroupIds, ENUM_RESOURCE_TYPE kind);
    void searchItem(const QString& text);
    void deleteAllResource();
    bool isUsingEntity() const;
    ResourceItem* currentItem() const;
    ResourceItemDraggingDialog* draggingDialog() const;

public Q_SLOTS:
    void deleteResourceItem();
    void editResource();
    void onResourceSelectChanged(const QModelIndex& selModelIndex);
    void execItemContextMenu(const QPoint& globalPos) override;
    void setItemMovedMode() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void hideDraggingDialog();
    void takeResourcePicture();
    void usedEntityChecked(bool checked);
    void forgetRemovedCurrentItem(const QModelIndex& parent, int first, int last);

private:
    // The group item of a kind in this tab, made (record and row) when missing.
    ResourceItem* getReourceGroupItem(ENUM_RESOURCE_TYPE kind, unsigned int tabRecordId);
    // A new record below the group with the values of a filed resource, and its row.
    ResourceItem* fileRecord(ResourceItem* group, const QString& name, unsigned int resourceId, unsigned int kind,
                             const QString& icon);
    // Opens the group that rows were filed into.
    void showFiledRows(ResourceItem* group);
    void startDragging(const QModelIndex& index, const QPoint& globalPos);
    // The node kind of the record of a row.
    static unsigned int nodeKind(const QModelIndex& index);

    ResourceItemDraggingDialog* m_pDraggingDialog = nullptr;
    QMenu* m_pItemMenu;
    QAction* m_pEditAction;
    ResourceItem* m_pCurrentItem = nullptr;
    QString m_sSearchText;
    bool m_bUsingEntity = true;
    bool m_bLeftPressed = false;
};

} // namespace ns_zarn

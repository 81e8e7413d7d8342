// A tree view of one resource tab that reports presses, shows menus and moves rows between groups.
#pragma once

#include <QTreeView>

#include <memory>

class QMenu;

namespace ns_zarn {

class ResourceModel;
class ResourceViewPrivate;

class ResourceView : public QTreeView {
    Q_OBJECT

public:
    explicit ResourceView(QWidget* parent = nullptr);
    ~ResourceView() override;

    ResourceModel* resourceModel() const;
    // The menus are the view's; setting one deletes the one it replaces.
    void setContextMenu(QMenu* menu);
    void setItemContextMenu(QMenu* menu);
    QMenu* contextMenu() const;
    QMenu* itemContextMenu() const;

Q_SIGNALS:
    void resourceSelectChanged(const QModelIndex& selModelIndex);

public Q_SLOTS:
    virtual void execItemContextMenu(const QPoint& globalPos);
    virtual void setItemMovedMode();
    // Expands every row that has children, so the whole tree shows. Unlike
    // QTreeView::expandAll it records no leaf as expanded (one persistent index per
    // row) and leaves the layout to the next paint, once for many model resets.
    void expandGroups();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::unique_ptr<ResourceViewPrivate> d;
    ResourceModel* m_pModel;
};

} // namespace ns_zarn

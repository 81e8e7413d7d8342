// The entity lists of the open scene, one page per entity kind; page 9 is the way-point tree.
#pragma once

#include "GraphicsTypes.h"

#include <QHash>
#include <QList>
#include <QStackedWidget>

#include <memory>

namespace Ui {
class SceneEntityManagerStackedWidget;
}

namespace ns_zarn {

class SceneEntityManagerTreeWidget;
class SceneWayPointTreeWidget;

// Keeps the lists in step with the 3D view through the bus: placed entities are
// added to the list of their kind, deleted ones removed, a selection in the view
// selects their items and turns to the page of the last one.
class SceneEntityManagerStackedWidget : public QStackedWidget {
    Q_OBJECT

public:
    explicit SceneEntityManagerStackedWidget(QWidget* parent = nullptr);
    ~SceneEntityManagerStackedWidget() override;

    void addEntityItem(const QString& sEntityName, quint32 nEntityModelId, quint32 nObjectSystemID);
    void deleteEntityFromEditor(const QHash<quint32, ENUM_OBJECT_TYPE>& delEntityIDTypeHash);
    void selectSceneEntityFromEditor(const QList<quint32>& nEntityID);
    void clearEntitySelection();
    void clearAllItems();

    // The list of a kind page 0 to 8, and the way-point tree of page 9.
    SceneEntityManagerTreeWidget* list(int kind) const;
    SceneWayPointTreeWidget* wayPointTree() const;

private:
    std::unique_ptr<Ui::SceneEntityManagerStackedWidget> m_Form;
    QList<SceneEntityManagerTreeWidget*> m_lstLists;
};

} // namespace ns_zarn

// The entities of the battle open in the 3D view: its battle positions and cameras.
#pragma once

#include "GraphicsTypes.h"

#include <QHash>
#include <QList>
#include <QTabWidget>

#include <memory>

namespace Ui {
class BattleEntityManagerTabWidget;
}

namespace ns_zarn {

class SceneEntityManagerTreeWidget;

// One entity list filled from the world editor's battle announcements. It is
// emptied before a battle opens and when the project closes.
class BattleEntityManagerTabWidget : public QTabWidget {
    Q_OBJECT

public:
    explicit BattleEntityManagerTabWidget(QWidget* parent = nullptr);
    ~BattleEntityManagerTabWidget() override;

    void addBattleEntity(unsigned int nEntityId, unsigned int nObjectId, const QString& sName);
    void setBattleEntitySelected(const QList<unsigned int>& entityIds);
    void clearBattleEntityList();
    void clearEntitySelection();
    void deleteEntityFromEditor(const QHash<unsigned int, ENUM_OBJECT_TYPE>& delEntityIDTypeHash);

    SceneEntityManagerTreeWidget* list() const;

private:
    std::unique_ptr<Ui::BattleEntityManagerTabWidget> m_Form;
};

} // namespace ns_zarn

// The entity panel: kind buttons over the entity lists, or the battle entity list in battle mode.
#pragma once

#include "GraphicsTypes.h"

#include <QFrame>
#include <QHash>
#include <QList>

#include <memory>

class QButtonGroup;

namespace Ui {
class ResourceManageWidget;
}

namespace ns_zarn {

class BattleEntityManagerTabWidget;
class SceneEntityManagerStackedWidget;

// Each kind button (ids 0 to 9) turns the lists to the page of its kind; a selection
// in the view checks the button of the last selected entity's kind. Deletions and
// cleared selections reach only the page shown.
class ResourceManageWidget : public QFrame {
    Q_OBJECT

public:
    explicit ResourceManageWidget(QWidget* parent = nullptr);
    ~ResourceManageWidget() override;

    void switchSceneMode(int nIndex);
    void deleteEntityFromEditor(QHash<quint32, ENUM_OBJECT_TYPE> delEntityIDTypeHash);
    void clearEntitySelection();

    QButtonGroup* kindButtons() const { return m_pKindButtons; }
    SceneEntityManagerStackedWidget* entityLists() const;
    BattleEntityManagerTabWidget* battleEntities() const;
    bool isBattleMode() const;

public Q_SLOTS:
    void selectSceneEntityFromEditor(const QList<quint32>& nEntityID);

private:
    std::unique_ptr<Ui::ResourceManageWidget> m_Form;
    QButtonGroup* m_pKindButtons;
};

} // namespace ns_zarn

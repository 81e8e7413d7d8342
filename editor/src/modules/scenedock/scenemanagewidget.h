// The scene dock's upper part: the page of common scenes and the page of battle scenes.
#pragma once

#include <QFrame>

#include <memory>

class QButtonGroup;

namespace Ui {
class SceneManageWidget;
}

namespace ns_zarn {

class BattleManagerTreeWidget;
class SceneManagerTreeWidget;

// Two checkable buttons switch between the scene tree and the battle tree. The widget
// makes the two tab records of a new project, finds them in an opened one and hands
// each tree its record; it asks before the designer leaves the battle page.
class SceneManageWidget : public QFrame {
    Q_OBJECT
public:
    explicit SceneManageWidget(QWidget* parent = nullptr);
    ~SceneManageWidget() override;

    SceneManagerTreeWidget* sceneTree() const;
    BattleManagerTreeWidget* battleTree() const;
    QButtonGroup* pageButtons() const { return m_pButtonGroup; }
    int currentPage() const;

public Q_SLOTS:
    void switchScene(int index);
    void loadSceneAndBattleTabObject();
    void createSceneAndBattleTabObject();

private:
    std::unique_ptr<Ui::SceneManageWidget> m_Form;
    QButtonGroup* m_pButtonGroup;
};

} // namespace ns_zarn

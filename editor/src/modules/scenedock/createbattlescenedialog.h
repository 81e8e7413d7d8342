// The dialog that asks for a new battle's common scene and name.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class CreateBattleSceneDialog;
}

namespace ns_zarn {

// Lists every scene under the project's "Common Scene" group, depth first. A valid OK
// announces the battle through createBattleSceneItem before the dialog's run returns;
// the dialog itself writes nothing.
class CreateBattleSceneDialog : public QDialog {
    Q_OBJECT
public:
    // The item data role of a listed scene's record id.
    static constexpr int SCENE_ID_ROLE = Qt::UserRole + 1000;

    explicit CreateBattleSceneDialog(QWidget* parent = nullptr);
    ~CreateBattleSceneDialog() override;

    void initSceneComboBoxData();
    void recursiveSceneObjectID(unsigned int nParentID);

Q_SIGNALS:
    void createBattleSceneItem(const QString& nBattleName, unsigned int nSceneObjID);

private Q_SLOTS:
    void on_pOKBtn_clicked();
    void on_pCancelBtn_clicked();

private:
    // Shows a refusal beside the widget that needs the designer's attention.
    void refuse(const QWidget* widget, const QString& text);

    std::unique_ptr<Ui::CreateBattleSceneDialog> m_Form;
};

} // namespace ns_zarn

// The editor's main window (a placeholder frame until the full window lands): the
// project actions and the undo and redo actions.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class VeltaneSandBoxWidget;
}

namespace ns_zarn {

// Cancel (Ctrl+Z) undoes and Retracement (Ctrl+Y) redoes one package of the current
// undo scope of the sphere manager; both start disabled and follow what the undo
// history holds for the scope announced on the bus (undoRedoSphereIDChanged).
class VeltaneSandBoxWidget : public QWidget {
    Q_OBJECT

public:
    explicit VeltaneSandBoxWidget(QWidget* parent);
    ~VeltaneSandBoxWidget() override;

protected:
    // Saves the resource manager script and the object documents of an open project.
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    void on_actionSave_triggered();
    void on_actionQuit_triggered();
    void on_actionCancel_triggered();
    void on_actionRetracement_triggered();
    void undoRedoSphereIDChanged(unsigned int nSphereID);
    void updateStatusBar(const QString& sStatusBarMessage);

private:
    void setTitleProjectName(const QString& name);

    std::unique_ptr<Ui::VeltaneSandBoxWidget> m_Form;
};

} // namespace ns_zarn

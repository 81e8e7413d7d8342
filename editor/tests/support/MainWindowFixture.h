// The main window over the whole editor engine, in a working folder of the test's own.
#pragma once

#include "BootstrapFixture.h"
#include "ProgramFolderStage.h"
#include "TestFolder.h"
#include "app/veltanesandboxwidget.h"
#include "projectmanager/projectmanager.h"
#include "scenedock/scenemanagertreewidget.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace ns_zarn::test {

// The working folder is the test's own, as the project creation switch and the test
// play's working folder live there. The window's state machines have started (the
// event loop ran once), so the actions show their first states. Needs an X display.
class MainWindowFixture : public BootstrapFixture {
protected:
    void SetUp() override
    {
        BootstrapFixture::SetUp();
        m_PreviousFolder = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(m_WorkingFolder.Path()));
        createWindow();
    }

    void TearDown() override
    {
        m_Window.reset(); // while the engine is there
        QDir::setCurrent(m_PreviousFolder);
        BootstrapFixture::TearDown();
    }

    void createWindow()
    {
        m_Window.reset();
        m_Window = std::make_unique<VeltaneSandBoxWidget>(nullptr);
        processEvents();
    }

    static void processEvents()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QAction* action(const char* name) const { return m_Window->findChild<QAction*>(name); }

    // The two ways a designer gets a project, through the File menu: a new one in the
    // folder, or a copy of a sample project put into the folder and opened by its
    // project file. Each answers the project's game root (empty when none opened).
    QString newProject(const std::string& folder)
    {
        m_Dialogs.answerFileDialog(QString::fromStdString(folder));
        action("actionNew")->trigger();
        processEvents();
        return ProjectManager::getInstance(nullptr)->gameProjectRootPath();
    }
    // A copy of sample in folder opened through File -> Open Project; prepare may change
    // the copy's files before it opens.
    QString openProjectCopy(const QString& sample, const QString& projectFile, const std::string& folder,
                            const std::function<void(const QString& copy)>& prepare = nullptr)
    {
        const QString copy = QString::fromStdString(folder);
        if (!CopyFolder(sample, copy))
            return QString();
        if (prepare)
            prepare(copy);
        m_Dialogs.answerFileDialog(copy + "/" + projectFile);
        action("actionOpen")->trigger();
        processEvents();
        return ProjectManager::getInstance(nullptr)->gameProjectRootPath();
    }

    template <typename WIDGET>
    WIDGET* widget(const char* name) const
    {
        return m_Window->findChild<WIDGET*>(name);
    }

    SceneManagerTreeWidget* sceneTree() const { return m_Window->findChild<SceneManagerTreeWidget*>(); }
    // Chooses the entry of the scene tree's menu on an item, as a right click does.
    void chooseInSceneTree(QTreeWidgetItem* item, const QStringList& entry)
    {
        SceneManagerTreeWidget* tree = sceneTree();
        tree->scrollToItem(item);
        const QPoint at = tree->visualItemRect(item).center();
        m_Dialogs.answerMenu(entry);
        QTest::mousePress(tree->viewport(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(tree->viewport(), Qt::RightButton, Qt::NoModifier, at);
        processEvents();
    }
    // A new outdoor scene through the scene tree's menu and the new-scene dialog; the
    // world editor shows it.
    void newOutdoorScene(const QString& name, const QString& size)
    {
        m_Dialogs.answerDialog([name, size](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("nameLineEdit")->setText(name);
            dialog.findChild<QLineEdit*>("sizeLineEdit")->setText(size);
            dialog.findChild<QPushButton*>("OKBtn")->click();
            return int(QDialog::Accepted);
        });
        chooseInSceneTree(sceneTree()->rootItem(), {"New Outdoor Scene..."});
    }

    TestFolder m_WorkingFolder;
    QString m_PreviousFolder;
    std::unique_ptr<VeltaneSandBoxWidget> m_Window;
};

} // namespace ns_zarn::test

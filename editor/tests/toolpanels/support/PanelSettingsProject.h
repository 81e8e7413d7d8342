// A project open with nothing but its settings file, and a program folder with the Model pictures: what the tool
// panels that keep project settings need, without object documents or the graphics library.
#pragma once

#include "EditorTestEnvironment.h"
#include "ProgramFolderStage.h"
#include "TestFolder.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "projectmanager/projectsettings.h"
#include "utilsmodule/programfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QString>
#include <QWidget>

#include <memory>

#include <ostream>

// Readable failures of text comparisons.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace ns_zarn::test {

// The program folder holds "Model" with the built-in pictures; the working folder is
// the program folder, so that "texture/<suffix>/<name>" reads below it. The object
// engine stays uninitialised: opening and closing the project need only its presence.
class PanelSettingsProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearUserSettings();
        m_OldWorkingFolder = QDir::currentPath();
        const QString program = programFolder();
        ASSERT_TRUE(CopyModelPictures(program));
        ProgramFolder::setPath(program);
        QDir::setCurrent(program);
        openProject();
    }
    void TearDown() override
    {
        if (settings() != nullptr)
            ProjectManager::getInstance(nullptr)->closeProject();
        ProjectManager::destroyInstance();
        ProgramFolder::setPath(QString());
        QDir::setCurrent(m_OldWorkingFolder);
    }

    // Opens the project "Panels" (again, after closeProject).
    void openProject()
    {
        const QString file = QString::fromStdString(m_Project / "Panels.qelproj");
        if (!QFile::exists(file)) {
            ProjectSettings prepared(file, nullptr);
            prepared.setValue(QStringLiteral("Project/Manager/RootNodeID"), 1u);
        }
        ASSERT_TRUE(ProjectManager::getInstance(nullptr)->openProject(file));
    }
    void closeProject() { ProjectManager::getInstance(nullptr)->closeProject(); }
    static QSettings* settings() { return ProjectManager::getInstance(nullptr)->projectSettings(); }

    // A picture of the test's own under the program folder (relative path).
    void writePicture(const QString& relativePath, const QColor& colour) const
    {
        const QString path = programFolder() + "/" + relativePath;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(path));
    }

    QString programFolder() const { return QString::fromStdString(m_ProgramFolder.Path()); }

    // The widget drawn off screen and saved as build/screenshots/<name>.png.
    static QImage screenshot(QWidget& widget, const QString& name)
    {
        widget.show();
        QCoreApplication::processEvents();
        const QImage picture = widget.grab().toImage();
        QDir().mkpath(QStringLiteral(EDITOR_SCREENSHOT_DIR));
        picture.save(QStringLiteral(EDITOR_SCREENSHOT_DIR "/") + name + ".png");
        return picture;
    }

    TestFolder m_ProgramFolder;
    TestFolder m_Project;
    VeltaneObjectEngine m_Engine;
    QString m_OldWorkingFolder;
};

// The fixture with one panel of the class built on it (after the project opened) and
// gone before the project closes.
template <typename PANEL>
class PanelOnSettingsProject : public PanelSettingsProject {
protected:
    void SetUp() override
    {
        PanelSettingsProject::SetUp();
        m_Panel = std::make_unique<PANEL>();
    }
    void TearDown() override
    {
        m_Panel.reset();
        PanelSettingsProject::TearDown();
    }

    // A control of the panel's form by its object name.
    template <typename T>
    T* child(const char* name) const
    {
        T* found = m_Panel->template findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    std::unique_ptr<PANEL> m_Panel;
};

} // namespace ns_zarn::test

// The main window on the shipped Harbour sample or a project of the shipped template, with the real settings extractor.
#pragma once

#include "MainWindowFixture.h"
#include "RecordingPrograms.h"
#include "SampleMeshes.h"
#include "TestFolder.h"
#include "projectmanager/projectmanager.h"
#include "utilsmodule/gameprograms.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <functional>

namespace ns_zarn::test {

// The project template and the Harbour sample as they are shipped, with the real
// settings extractor and a recording game player. The editor runs on the sample's
// resource root with the meshes the sample mesh tool writes, so the sample's scene
// shows whole. Needs HARBOUR_SAMPLE_FOLDER and SETTINGS_EXTRACTOR_PROGRAM.
class ShippedProjectFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        QFile::remove(m_Stage.path() + "/ResourceScript.script");
        ASSERT_TRUE(CopyFolder(HARBOUR_SAMPLE_FOLDER "/resources", m_Stage.path()));
        MainWindowFixture::SetUp();
        // The meshes are written through OGRE, which the bootstrap has started.
        ASSERT_TRUE(samples::WriteSampleMeshes((m_Stage.path() + "/mesh").toStdString()));
        ASSERT_TRUE(QFile::copy(SETTINGS_EXTRACTOR_PROGRAM, m_Stage.path() + "/" + GamePrograms::SETTINGS_EXTRACTOR));
        InstallRecordingProgram(m_Stage.path(), GamePrograms::GAME_PLAYER);
    }

public:
    // The two ways a designer gets a project; each answers the project's folder.
    QString OpenNewProject() { return newProject(m_Projects / "Fresh"); }

    QString OpenHarbourCopy() { return OpenHarbourCopy("Harbour", nullptr); }
    // A copy of the sample in the folder name opened through File -> Open Project;
    // prepare may change the copy's files before it opens.
    QString OpenHarbourCopy(const std::string& name, const std::function<void(const QString& folder)>& prepare)
    {
        return openProjectCopy(HARBOUR_SAMPLE_FOLDER, "Harbour.qelproj", m_Projects / name, prepare);
    }

protected:
    // The main window as the designer sees it, saved into build/screenshots.
    void SaveScreenshot(const char* name)
    {
        m_Window->resize(1280, 800);
        m_Window->show();
        processEvents();
        const QImage picture = m_Window->grab().toImage();
        EXPECT_FALSE(picture.isNull());
        QDir().mkpath(EDITOR_SCREENSHOT_DIR);
        EXPECT_TRUE(picture.save(QString(EDITOR_SCREENSHOT_DIR "/") + name, "PNG"));
    }

    TestFolder m_Projects;
};

} // namespace ns_zarn::test

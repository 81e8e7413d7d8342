// An empty project of the template open in the editor engine, for the editor benchmarks.
#pragma once

#include "BenchApplication.h"
#include "BenchOpenDialog.h"
#include "DesignRecordIds.h"
#include "IObject.h"
#include "TestFolder.h"
#include "VeltaneObjectEngine.h"
#include "app/singleinstancecreator.h"
#include "projectmanager/projectmanager.h"
#include "utilsmodule/programfolder.h"

#include <QDir>
#include <QFile>

#include <string>

namespace ns_zarn::bench {

// An empty project of the template open in the editor engine, with a "Common Scene" record.
class OpenProject {
public:
    // Answers the editor's dialogs with the dialog given, or with an OpenDialog of its own.
    explicit OpenProject(OpenDialog* dialog = nullptr) : m_pDialog(dialog != nullptr ? dialog : &m_Dialog)
    {
        const QString program = QString::fromStdString(m_Program.Path());
        QFile::copy(LUMORA_SOURCE_RESOURCE_SCRIPT, program + "/ResourceScript.script");
        QDir().mkpath(program + "/json");
        for (const char* name : {"0.json", "1.json", "3.json", "4.json"})
            QFile::copy(QString(LUMORA_SOURCE_TEMPLATE_FOLDER) + "/" + name, program + "/json/" + name);
        const QString documents = QString::fromStdString(m_Project.Path()) + "/json";
        QDir().mkpath(documents);
        for (const char* name : {"0.json", "1.json", "3.json", "4.json"})
            QFile::copy(QString(LUMORA_SOURCE_TEMPLATE_FOLDER) + "/" + name, documents + "/" + name);
        ProgramFolder::setPath(program);
        m_pDialog->m_File = QString::fromStdString(m_Project.Path()) + "/bench.qelproj";
        UserDialogs::setCurrent(m_pDialog);
        SingleInstanceCreator::creatorInstance();
        if (!ProjectManager::getInstance(nullptr)->openProject() || !engine().IsInitialized())
            qFatal("the bench project did not open");
        engine().DisableDataRecording();
        IObject& common = engine().CreateIObject(design::SCENE_NODE, true, OBJECT_PARTY_GAME);
        common.SetProperty(design::SCENE_NODE_NAME, std::string(design::COMMON_SCENE_NAME));
        m_CommonScene = common.GetId();
        engine().EnableDataRecording();
    }
    ~OpenProject()
    {
        SingleInstanceCreator::destroyInstance();
        UserDialogs::setCurrent(nullptr);
        ProgramFolder::setPath(QString());
    }
    static VeltaneObjectEngine& engine() { return *VeltaneObjectEngine::GetSingletonPtr(); }

    // A scene under the parent, not recorded.
    unsigned int addScene(unsigned int parent, const std::string& name) const
    {
        IObject& scene = engine().CreateIObject(design::SCENE_NODE, true, OBJECT_PARTY_GAME);
        scene.SetProperty(design::SCENE_NODE_PARENT, parent);
        scene.SetProperty(design::SCENE_NODE_NAME, name);
        scene.SetProperty(design::SCENE_EDITOR_TYPE, std::string(design::INDOOR_EDITOR));
        return scene.GetId();
    }

    unsigned int m_CommonScene = 0;

private:
    // Made before the folders: the application chooses where scratch folders go (in
    // memory), and the first project of a process was made on the disk before it, where
    // its synced saves cost several times as much.
    struct Application {
        Application() { EnsureEditorApplication(); }
    } m_Application;
    test::TestFolder m_Program;
    test::TestFolder m_Project;
    OpenDialog m_Dialog;
    OpenDialog* m_pDialog;
};

} // namespace ns_zarn::bench

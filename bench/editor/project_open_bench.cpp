// Opening a project of 10,000 and 100,000 objects in the editor against the object
// engine's Initialize on the same documents alone.
#include "BenchApplication.h"
#include "BenchOpenDialog.h"
#include "TestFolder.h"
#include "VeltaneObjectEngine.h"
#include "app/singleinstancecreator.h"
#include "projectmanager/projectmanager.h"
#include "utilsmodule/programfolder.h"

#include <benchmark/benchmark.h>
#include <json/value.h>
#include <json/writer.h>

#include <QDir>
#include <QFile>

#include <map>
#include <memory>
#include <string>

// Json::StyledWriter is what the engine writes its documents with.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

using namespace ns_zarn;

using bench::OpenDialog;

// Removes the target before copying because QFile::copy refuses to overwrite an existing file, so
// rebuilding a folder at a path already used would otherwise keep the old file.
void CopyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    QFile::copy(from, to);
}

// Builds one object record whose "propertyData" is keyed by property numbers written as strings.
// For example, id 200005 of class 10001 under parent 200001 gets "5201" = 200001, "5202" = "node
// 200005" and "5205" = 5.
Json::Value Record(unsigned int id, unsigned int cls, unsigned int parent)
{
    Json::Value record(Json::objectValue);
    record["class"] = cls;
    record["id"] = id;
    record["name"] = "WorldEditor";
    record["setting"] = Json::Value();
    Json::Value& data = record["propertyData"];
    // Only class 10006 takes the three zeroed properties, and here only the root record uses that
    // class; every other class takes the five-property set.
    if (cls == 10006) {
        data["11"] = 0;
        data["12"] = 0;
        data["13"] = 0;
    } else {
        data["5201"] = parent;
        data["5202"] = "node " + std::to_string(id);
        data["5203"] = "Model/startpoint.png";
        data["5205"] = id % 1000;
        data["5206"] = 7;
    }
    return record;
}

// A program folder (resource script, template) and a project of count objects, half
// of them world-editor records and half game records, kept for the whole run.
class BenchProject {
public:
    // The program folder is filled first because the project folder's 4.json and 0.json are copied
    // from the program folder's copies. The generated 1.json and 3.json and the settings come
    // after that.
    explicit BenchProject(unsigned int count)
    {
        const QString program = QString::fromStdString(m_Program.Path());
        CopyFile(LUMORA_SOURCE_RESOURCE_SCRIPT, program + "/ResourceScript.script");
        QDir().mkpath(program + "/json");
        for (const char* name : {"0.json", "1.json", "3.json", "4.json"})
            CopyFile(QString(LUMORA_SOURCE_TEMPLATE_FOLDER) + "/" + name, program + "/json/" + name);

        const QString json = folder() + "/json";
        QDir().mkpath(json);
        CopyFile(program + "/json/4.json", json + "/4.json");
        CopyFile(program + "/json/0.json", json + "/0.json");
        Json::Value editorObjects(Json::objectValue);
        Json::Value gameObjects(Json::objectValue);
        editorObjects["200001"] = Record(200001, 10006, 0);
        // Even i go to the editor document from 200002 and odd i go to the game document from
        // 100001, each advancing by i / 2. So i = 0, 1, 2, 3 give 200002, 100001, 200003, 100002,
        // and count 10000 ends at 205001 and 105000, all parented to 200001.
        for (unsigned int i = 0; i < count; ++i) {
            const bool editor = i % 2 == 0;
            const unsigned int id = (editor ? 200002 : 100001) + i / 2;
            (editor ? editorObjects : gameObjects)[std::to_string(id)] = Record(id, 10001, 200001);
        }
        Json::StyledWriter writer;
        test::WriteWholeFile((json + "/1.json").toStdString(), writer.write(editorObjects));
        test::WriteWholeFile((json + "/3.json").toStdString(), writer.write(gameObjects));
        // Stores root id 200001, matching the root record, in an INI file named after the project
        // file plus "bak". QSettings writes it out when backup is destroyed at the end of the
        // constructor.
        QSettings backup(projectFile() + "bak", QSettings::IniFormat);
        backup.setValue("Project/Manager/RootNodeID", 200001);
        backup.setValue("Project/ProjectName", "bench");
    }

    QString programFolder() const { return QString::fromStdString(m_Program.Path()); }
    QString folder() const { return QString::fromStdString(m_Project.Path()); }
    QString projectFile() const { return folder() + "/bench.qelproj"; }

    // Keeps one project per count in a function-local map for the whole process. The editor and
    // baseline benchmarks of the same size therefore read the same folders, and each size is built
    // only on its first request.
    static BenchProject& Of(unsigned int count)
    {
        static std::map<unsigned int, std::unique_ptr<BenchProject>> projects;
        std::unique_ptr<BenchProject>& project = projects[count];
        if (project == nullptr)
            project = std::make_unique<BenchProject>(count);
        return *project;
    }

private:
    test::TestFolder m_Program;
    test::TestFolder m_Project;
};

// The project path is handed over only as the current dialog's m_File, since openProject() takes
// no path here. The globals set before the loop are reset in reverse order at the end.
void OpenProject_Ours(benchmark::State& state)
{
    bench::EnsureEditorApplication();
    BenchProject& project = BenchProject::Of(static_cast<unsigned int>(state.range(0)));
    ProgramFolder::setPath(project.programFolder());
    OpenDialog dialog;
    dialog.m_File = project.projectFile();
    UserDialogs::setCurrent(&dialog);
    SingleInstanceCreator::creatorInstance();
    ProjectManager* manager = ProjectManager::getInstance(nullptr);
    // One untimed opening first, on this side as on the baseline's: the first objects
    // of a process fault their heap in, which is not the opening.
    if (!manager->openProject())
        state.SkipWithError("the project did not open");
    for (auto _ : state) {
        // Opening closes the open project first, which writes its documents: not measured.
        state.PauseTiming();
        // Closes only when a project is open, so a failed opening is not followed by a close.
        if (manager->isProjectOpend())
            manager->closeProject();
        state.ResumeTiming();
        if (!manager->openProject())
            state.SkipWithError("the project did not open");
    }
    SingleInstanceCreator::destroyInstance();
    UserDialogs::setCurrent(nullptr);
    ProgramFolder::setPath(QString());
}
BENCHMARK(OpenProject_Ours)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Loads the same documents through the engine alone. Unlike the editor side, the Uninitialize
// before each Initialize falls inside the timed region.
void OpenProject_Baseline(benchmark::State& state)
{
    bench::EnsureEditorApplication();
    BenchProject& project = BenchProject::Of(static_cast<unsigned int>(state.range(0)));
    VeltaneObjectEngine engine;
    const std::string folder = project.folder().toStdString();
    engine.Initialize(folder);
    for (auto _ : state) {
        engine.Uninitialize();
        engine.Initialize(folder);
        // 200001 is the root record BenchProject writes, so finding it shows the documents were
        // read.
        if (!engine.HaveObject(200001))
            state.SkipWithError("the documents did not load");
    }
    engine.Uninitialize();
}
BENCHMARK(OpenProject_Baseline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

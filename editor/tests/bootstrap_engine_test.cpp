// The engine bootstrap: the order it builds and tears down the engine in, project
// openings, the response timer, the convertors it registers and the graphics
// plug-ins it loads.
#include "BootstrapFixture.h"
#include "ConvertManager.h"
#include "GraphicsRoot.h"
#include "HeldConversion.h"
#include "LightMapGenerator.h"
#include "ResourceManager.h"
#include "ShaderManager.h"
#include "TestFolder.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneThreadManager.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "redoundomanager/dataspheremanager.h"
#include "redoundomanager/sequencerecordcommandmanager.h"
#include "utilsmodule/modelimports.h"
#include "utilsmodule/resourceconvertthread.h"

#include <QSignalSpy>
#include <QTimer>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace ns_zarn {
namespace {

// What exists of the engine at the moment a debug line is written.
struct EngineState {
    // Each flag is true only while its part exists: resources also needs the resource manager to
    // report itself initialised, convert needs a reachable creator holding a convert manager, and
    // graphics needs the creator's graphics root to report itself initialised. The order of the
    // flags matches the columns of the expected table.
    bool threads, resources, history, engine, bus, convert, graphics;
    // All seven flags are compared, so EXPECT_EQ fails as soon as any part is present or missing
    // at the wrong moment.
    bool operator==(const EngineState& other) const
    {
        return threads == other.threads && resources == other.resources && history == other.history &&
               engine == other.engine && bus == other.bus && convert == other.convert && graphics == other.graphics;
    }
};

// Lets gtest print both states when EXPECT_EQ fails. Bools print as 1 or 0, since the stream has
// no boolalpha.
std::ostream& operator<<(std::ostream& out, const EngineState& s)
{
    return out << "threads " << s.threads << " resources " << s.resources << " history " << s.history << " engine "
               << s.engine << " bus " << s.bus << " convert " << s.convert << " graphics " << s.graphics;
}

// One debug line paired with the state of the engine at the moment it was written. The state is
// captured inside the message handler, so it describes the engine mid-build or mid-teardown.
struct Observed {
    std::string line;
    EngineState state;
};

// Global because a Qt message handler is a bare function with no context pointer. The order test
// clears it before its run so that Find sees only that run's lines.
std::vector<Observed> g_Observed;

// Asks every singleton for its pointer on each call, so it works at any point of the build or
// teardown. While the creator is being built or torn down, SingletonTemplate may return null. Then
// convert and graphics read false even when those parts already exist, which is why they stay
// false in the creation rows of the expected table.
EngineState CurrentState()
{
    const ResourceManager* resources = ResourceManager::GetSingletonPtr();
    const SingleInstanceCreator* creator = SingletonTemplate<SingleInstanceCreator>::instance();
    const GraphicsRoot* root = creator != nullptr ? creator->graphicsRoot() : nullptr;
    return EngineState{VeltaneThreadManager::GetSingletonPtr() != nullptr,
                       resources != nullptr && resources->IsInitilized(),
                       VeltaneDataLogSystem::GetSingletonPtr() != nullptr,
                       VeltaneObjectEngine::GetSingletonPtr() != nullptr,
                       SingletonTemplate<MessageHandler>::instance() != nullptr,
                       creator != nullptr && creator->convertManager() != nullptr,
                       root != nullptr && root->IsInitialised()};
}

// Replaces Qt's own handler for as long as it is installed, so captured lines are recorded rather
// than printed. The message type and context are ignored.
void Observe(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_Observed.push_back(Observed{message.toStdString(), CurrentState()});
}

// The state at the first line that starts with the text.
const Observed* Find(const std::string& start)
{
    // rfind with position 0 only tries a match at the start, so this is a prefix test:
    // "SingleInstanceCreator::createThreadPool" matches a line that carries more text after it.
    // Only the first matching line counts, even if the text appears again later.
    for (const Observed& observed : g_Observed)
        if (observed.line.rfind(start, 0) == 0)
            return &observed;
    // Null when no captured line starts with the text; the caller asserts on this before using the
    // result.
    return nullptr;
}

// The position is the pointer's distance from the vector's start, so it is valid only while
// g_Observed is not grown. Nothing is added to it while the expectations are checked.
size_t IndexOf(const Observed* observed)
{
    return static_cast<size_t>(observed - g_Observed.data());
}

TEST(BootstrapOrder, BuildsAndTearsDownTheEngineInItsOrder)
{
    // Held for the whole test, so the folder it stages stays in place through both creation and
    // destruction.
    test::ProgramFolderStage stage;
    test::ClearUserSettings();
    // Lines from an earlier run would otherwise be found first by Find.
    g_Observed.clear();
    // The previous handler is kept so it can be put back right after teardown. From then on,
    // messages from later tests are no longer pushed into g_Observed.
    const QtMessageHandler previous = qInstallMessageHandler(Observe);
    // Creation and destruction run back to back, so every line from building and tearing down the
    // engine is captured, each with its state.
    SingleInstanceCreator::creatorInstance();
    SingleInstanceCreator::destroyInstance();
    qInstallMessageHandler(previous);

    const struct {
        const char* line;
        EngineState state;
    } expected[] = {
        // threads, resources, history, engine, bus, convert, graphics (the creator is
        // not reachable while it is being built)
        {"SingleInstanceCreator::createThreadPool", {true, false, false, false, false, false, false}},
        {"SingleInstanceCreator::createResourceManager", {true, true, false, false, false, false, false}},
        {"SingleInstanceCreator::createDataLogSystem", {true, true, true, false, false, false, false}},
        {"SingleInstanceCreator::createObjectEngine", {true, true, true, false, false, false, false}},
        {"SingleInstanceCreator::createGraphicsRoot", {true, true, true, true, false, false, false}},
        {"SingleInstanceCreator::createCovertManager", {true, true, true, true, false, false, false}},
        {"creating~~~~~~ ns_zarn::MessageHandler", {true, true, true, true, true, false, false}},
        {"creating~~~~~~ ns_zarn::ProjectManager", {true, true, true, true, true, false, false}},
        {"delete SingleInstanceCreator", {true, true, true, true, true, true, true}},
        {"destucted MessageHandler", {true, true, true, true, true, true, true}},
        {"ProjectManager::destroyInstance", {true, true, true, true, false, true, true}},
        {"SingleInstanceCreator: editor singletons", {true, true, true, true, false, false, true}},
        {"SingleInstanceCreator: object engine destroyed", {true, true, true, false, false, false, true}},
        {"SingleInstanceCreator: undo history destroyed", {true, true, false, false, false, false, true}},
        {"SingleInstanceCreator: resource manager destroyed", {true, false, false, false, false, false, true}},
        {"SingleInstanceCreator: graphics root shut down", {true, false, false, false, false, false, false}},
        {"SingleInstanceCreator: work queue and thread manager destroyed",
         {false, false, false, false, false, false, false}},
    };
    // Index of the previous step's line. Each step's first line may not come before it, which
    // checks the order of the steps as well as the state at each one.
    size_t last = 0;
    for (const auto& step : expected) {
        SCOPED_TRACE(step.line);
        const Observed* observed = Find(step.line);
        // ASSERT ends the test on a missing line, because IndexOf and the state compare need a
        // real entry.
        ASSERT_NE(observed, nullptr);
        EXPECT_EQ(observed->state, step.state);
        EXPECT_GE(IndexOf(observed), last);
        last = IndexOf(observed);
    }
    // Once destruction has returned, no part may remain.
    EXPECT_EQ(CurrentState(), (EngineState{false, false, false, false, false, false, false}));
}

using Bootstrap = test::BootstrapFixture;

TEST_F(Bootstrap, GivesEveryPartItsCollaborators)
{
    ASSERT_NE(m_Creator->graphicsRoot(), nullptr);
    EXPECT_TRUE(m_Creator->graphicsRoot()->IsInitialised());
    ASSERT_NE(m_Creator->backedThread(), nullptr);
    // The creator's background thread is the thread manager's work queue itself, not a second
    // queue.
    EXPECT_EQ(m_Creator->backedThread(), VeltaneThreadManager::GetSingletonPtr()->GetThreadWorkQueue());
    EXPECT_NE(m_Creator->seqRecordCmdManager(), nullptr);
    ASSERT_NE(m_Creator->convertManager(), nullptr);
    // The convert manager shares the engine's resource manager and the creator's graphics root, so
    // what it converts lands in the same resources the editor reads.
    EXPECT_EQ(m_Creator->convertManager()->GetResourceManager(), ResourceManager::GetSingletonPtr());
    EXPECT_EQ(m_Creator->convertManager()->GetGraphicsRoot(), m_Creator->graphicsRoot());
    EXPECT_EQ(ResourceManager::GetSingletonPtr()->GetRootFolder(), m_Stage.path().toStdString());
    // Bootstrap leaves the object engine uninitialised; opening a project is what initialises it,
    // as the opening test shows.
    EXPECT_FALSE(VeltaneObjectEngine::GetSingletonPtr()->IsInitialized());
    EXPECT_TRUE(VeltaneDataLogSystem::GetSingletonPtr()->IsInitialized());
    // Asking for the creator again returns the one the fixture holds; no second creator is built.
    EXPECT_EQ(SingleInstanceCreator::creatorInstance(), m_Creator);
}

// The program folder carries the graphics library's plug-ins: the light-map bake finds
// its GPU methods, and the shader generator writes for every language.
TEST_F(Bootstrap, LoadsTheGraphicsPlugInsFromBesideTheProgram)
{
    const std::vector<ENUM_LIGHTMAP_METHOD> methods = LightMapGenerator::GetSingleton().GetMethodNumbers();
    // Compared as sets, so the order and any repeats of the returned methods do not matter. Only
    // these three may be present.
    EXPECT_EQ(std::set<ENUM_LIGHTMAP_METHOD>(methods.begin(), methods.end()),
              (std::set<ENUM_LIGHTMAP_METHOD>{LIGHTMAP_METHOD_RADIOSITY, LIGHTMAP_METHOD_RAYTRACING,
                                              LIGHTMAP_METHOD_RTOCTREE}));
    ShaderManager* shaders = ShaderManager::GetSingletonPtr();
    ASSERT_NE(shaders, nullptr);
    // Every language from 0 up to SHADER_LANGUAGE_COUNT is cast to the enum and must have a
    // writer. The language's number is printed with any failure.
    for (int language = 0; language < ShaderManager::SHADER_LANGUAGE_COUNT; ++language)
        EXPECT_NE(shaders->GetShaderWriter(static_cast<ShaderManager::ENUM_SHADER_LANGUAGE>(language)), nullptr)
            << "language " << language;
}

TEST_F(Bootstrap, RegistersTheEditorsConvertorsByExtension)
{
    test::TestFolder sources;
    // One default parameter set and an empty third argument serve for every file.
    ConvertParam param;
    ConvertManager& convert = *m_Creator->convertManager();
    // The extensions come in both cases ("b.WAV", "e.GIF"), so a convertor must be found however
    // the extension is written. Each file holds only its own name, and the convert is still
    // expected to succeed.
    for (const char* name : {"a.mp3", "b.WAV", "c.jpg", "d.png", "e.GIF"}) {
        SCOPED_TRACE(name);
        test::WriteWholeFile(sources / name, name);
        EXPECT_TRUE(convert.Convert(sources / name, param, ""));
        // lastResourceId is read right after each Convert, so it names the resource that file
        // made.
        EXPECT_TRUE(ResourceManager::GetSingletonPtr()->HaveResource(convert.lastResourceId));
    }
    test::WriteWholeFile(sources / "f.fbx", "not a model");
    // The fbx file holds no model, and bootstrap's convertors turn it down.
    EXPECT_FALSE(convert.Convert(sources / "f.fbx", param, ""));
}

// A model import changes the resources from a pool thread: the engine goes only once an
// import under way, held while it reads its file, has been asked to stop, has read on
// (nothing cuts a read short) and has ended, so that no import outlives what it
// converts into.
TEST_F(Bootstrap, TheEngineGoesOnlyOnceAModelImportUnderWayHasStopped)
{
    test::HeldConversion held(test::HeldConversion::At::READING);
    // Registered under fbx, the held convertor takes the import's "model.fbx" and stops inside its
    // read.
    m_Creator->convertManager()->AddConvertor(held.Convertor(), "fbx");
    auto* job = new FbxResourceConvertThread(nullptr);
    job->setFileList({"model.fbx"});
    ModelImports::start(job);
    // Destruction has to begin while the import is really under way; the ASSERT ends the test if
    // the read was never reached.
    ASSERT_TRUE(held.WaitUntilHeld());

    // Releases the read only once the import has been asked to stop. If WaitUntilStopAsked returns
    // false, the read is never let go from here.
    std::thread reading([&held] {
        if (held.WaitUntilStopAsked())
            held.LetGo();
    });
    // Runs on the test thread while the import is still held. The checks below expect it to ask
    // the import to stop and to wait for it to end before the engine goes.
    SingleInstanceCreator::destroyInstance();
    // Joined before the checks so that everything the helper thread does has finished.
    reading.join();
    EXPECT_TRUE(held.SawStop()) << "the import was not asked to stop";
    EXPECT_TRUE(held.SawEngine()) << "the engine went before the import had stopped";
    EXPECT_FALSE(ModelImports::underWay());
    // A stopped import must leave no converted resource behind.
    EXPECT_EQ(held.Made(), ConvertManager::INVALID_ID) << "the stopped import stored something";
}

TEST_F(Bootstrap, EachOpeningStartsTheObjectEngineAfreshWithOneListener)
{
    // The sphere is registered with the history and then marked as content in the sphere manager.
    // Undo in it is therefore reported as entity deletions on the bus.
    const unsigned int sphere = VeltaneDataLogSystem::GetSingletonPtr()->ResigsterSphere("scene");
    DataSphereManager::getInstance()->registerSphere(sphere, CONTENT_SPHERE);
    MessageHandler* bus = MessageHandler::getInstance();
    VeltaneObjectEngine& engine = *VeltaneObjectEngine::GetSingletonPtr();
    VeltaneDataLogSystem& history = *VeltaneDataLogSystem::GetSingletonPtr();
    test::TestFolder first;
    test::TestFolder second;
    // Two openings in a row, each from a fresh copy of the template's json folder, so the second
    // replaces an engine that is already initialised.
    for (const test::TestFolder* project : {&first, &second}) {
        ASSERT_TRUE(test::CopyFolder(m_Stage.templateFolder(), QString::fromStdString(*project / "json")));
        // A package left from before must not survive the opening.
        history.BeginRecord();
        engine.EnableDataRecording();
        // A recorded creation fills the "left over" package, which the opening must discard.
        engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(10001), true, OBJECT_PARTY_WORLD_EDITOR);
        history.EndRecord(sphere, "left over");
        // Emitting initializeResource with the project's path is what opens the project here.
        Q_EMIT bus->initializeResource(QString::fromStdString(project->Path()));
        EXPECT_TRUE(history.GetUndoPackageNames(sphere).empty());
        EXPECT_TRUE(engine.IsInitialized());
        // Object 200001 comes from the template, so its presence shows the new project was loaded.
        EXPECT_TRUE(engine.HaveObject(200001));
    }
    // The listener hears the second engine once: undo reports the object once.
    engine.EnableDataRecording();
    unsigned int made = 0;
    history.BeginRecord();
    // Recording is switched on again after the second opening, and the new object's id is kept so
    // the undo report can be checked against it.
    made = engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(10001), true, OBJECT_PARTY_WORLD_EDITOR).GetId();
    history.EndRecord(sphere, "make");
    // The spy is created before Undo, so it sees only this undo's report.
    QSignalSpy deleted(bus, &MessageHandler::entityDeleteByRedoUndoOperation);
    history.Undo(sphere, 1);
    // Exactly one report. A count of two would mean the deletion reached the bus through more than
    // one listener.
    ASSERT_EQ(deleted.count(), 1);
    // Argument 1 of the signal is the list of ids; it must hold only the object just made.
    EXPECT_EQ(deleted.at(0).at(1).value<QList<unsigned int>>(), (QList<unsigned int>{made}));
}

TEST_F(Bootstrap, TheResponseTimerIsMadeOnceAndRestarted)
{
    // Called twice with different intervals: the second call reuses the timer and restarts it with
    // 40.
    m_Creator->startThreadProcess(500);
    m_Creator->startThreadProcess(40);
    // findChildren searches the creator's children recursively, so a second timer made anywhere
    // under it would be counted.
    const QList<QTimer*> timers = m_Creator->findChildren<QTimer*>();
    ASSERT_EQ(timers.size(), 1);
    EXPECT_TRUE(timers.front()->isActive());
    EXPECT_EQ(timers.front()->interval(), 40);
    // The same timer object is checked after stopping, so stopThreadProcess must stop the timer
    // without deleting it.
    m_Creator->stopThreadProcess();
    EXPECT_FALSE(timers.front()->isActive());
}

TEST(BootstrapLife, DestroyingBeforeCreatingDoesNothing)
{
    // Called when no creator exists; it must build nothing, not even the resource manager.
    SingleInstanceCreator::destroyInstance();
    EXPECT_EQ(SingletonTemplate<SingleInstanceCreator>::instance(), nullptr);
    EXPECT_EQ(ResourceManager::GetSingletonPtr(), nullptr);
}

} // namespace
} // namespace ns_zarn

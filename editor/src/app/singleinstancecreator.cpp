// Start-up and shut-down of the editor's engine objects.
#include "singleinstancecreator.h"

#include "ConvertManager.h"
#include "FbxConvertor.h"
#include "GraphicsRoot.h"
#include "HostResourcePlugins.h"
#include "LightMapGenerator.h"
#include "MaterialManager.h"
#include "ResourceManager.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneThreadManager.h"
#include "VeltaneWorkQueue.h"
#include "applog.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "redoundomanager/dataspheremanager.h"
#include "redoundomanager/redoundolister.h"
#include "redoundomanager/sequencerecordcommandmanager.h"
#include "redoundomanager/worldeditorobjectlistener.h"
#include "resourcemanager/materialmanagerdialog.h"
#include "resourcescriptnotice.h"
#include "utilsmodule/audioconvertor.h"
#include "utilsmodule/modelimports.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/uiresourceconvertor.h"
#include "utilsmodule/waitingwork.h"

#include <QTimer>

namespace ns_zarn {

SingleInstanceCreator* SingleInstanceCreator::creatorInstance()
{
    SingletonTemplate<SingleInstanceCreator>::initInstance();
    return SingletonTemplate<SingleInstanceCreator>::instance();
}

void SingleInstanceCreator::destroyInstance()
{
    qCDebug(lcApp) << "delete SingleInstanceCreator";
    SingletonTemplate<SingleInstanceCreator>::destroyInstance();
}

SingleInstanceCreator::SingleInstanceCreator()
{
    createThreadPool();
    createResourceManager();
    createDataLogSystem();
    createObjectEngine();
    createGraphicsRoot();
    createCovertManager();
    createProjectSingleInstance();
    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::initializeResource, this, &SingleInstanceCreator::initialize);
    connect(bus, &MessageHandler::refreshRuntimeTexture, this, &SingleInstanceCreator::refreshRuntimeTexture);
}

void SingleInstanceCreator::createThreadPool()
{
    auto* threads = new VeltaneThreadManager();
    m_WorkQueue = threads->CreateThreadWorkQueue();
    m_WorkQueue->Startup();
    // The generator exists without a graphics root; its GPU methods come from the
    // light-map plug-in that loading them opens.
    LightMapGenerator* lightMaps = LightMapGenerator::GetSingletonPtr();
    lightMaps->SetWorkQueue(m_WorkQueue);
    lightMaps->LoadGpuMethod();
    qCDebug(lcApp) << "SingleInstanceCreator::createThreadPool";
}

void SingleInstanceCreator::createResourceManager()
{
    auto* resources = new ResourceManager();
    m_ResourcePlugins = LoadHostResourcePlugins(*resources);
    // Every project's resources live in the program folder; nothing re-roots them.
    resources->Initilize(ProgramFolder::path().toStdString());
    // The designer is told too, once the main window is up.
    ResourceScriptNotice::log();
    qCDebug(lcApp) << "SingleInstanceCreator::createResourceManager" << ProgramFolder::path();
}

void SingleInstanceCreator::createDataLogSystem()
{
    auto* history = new VeltaneDataLogSystem();
    history->Initialize();
    m_UndoListener = std::make_unique<RedoUndoLister>();
    history->AddListener(m_UndoListener.get());
    qCDebug(lcApp) << "SingleInstanceCreator::createDataLogSystem";
}

void SingleInstanceCreator::createObjectEngine()
{
    qCDebug(lcApp) << "SingleInstanceCreator::createObjectEngine";
    // Initialised when a project opens.
    new VeltaneObjectEngine();
}

void SingleInstanceCreator::createGraphicsRoot()
{
    qCDebug(lcApp) << "SingleInstanceCreator::createGraphicsRootSingleInstanceCreator::createGraphicsRoot is1";
    m_GraphicsRoot = std::make_unique<GraphicsRoot>();
    m_GraphicsRoot->Init("test", 1, 800, 450, false, false);
    // A texture of 16384 x 16384 pixels takes seconds to decode: the window answers meanwhile.
    m_GraphicsRoot->SetPictureWaiter(&WaitingWork::runPictureDecode);
}

void SingleInstanceCreator::createCovertManager()
{
    m_ConvertManager = std::make_unique<ConvertManager>(ResourceManager::GetSingletonPtr(), m_GraphicsRoot.get());
    // Made here, on the GUI thread of the graphics root's GL context, which takes the
    // thumbnails of models converted on pool threads.
    m_ConvertManager->AddConvertor(new FbxConvertor(), "fbx");
    auto* audio = new AudioConvertor(m_ConvertManager.get());
    m_ConvertManager->AddConvertor(audio, "mp3");
    m_ConvertManager->AddConvertor(audio, "wav");
    auto* images = new UIResourceConvertor(m_ConvertManager.get());
    m_ConvertManager->AddConvertor(images, "jpg");
    m_ConvertManager->AddConvertor(images, "png");
    m_ConvertManager->AddConvertor(images, "gif");
    qCDebug(lcApp) << "SingleInstanceCreator::createCovertManager";
}

void SingleInstanceCreator::createProjectSingleInstance()
{
    MessageHandler::getInstance();
    ProjectManager::getInstance(nullptr);
    DataSphereManager::getInstance();
    // Its bus connections must exist before any project opens.
    MaterialManagerDialog::getInstance();
    m_SeqRecordCmdManager = std::make_unique<SequenceRecordCommandManager>();
}

SingleInstanceCreator::~SingleInstanceCreator()
{
    // No model import outlives what it converts into: one still under way (the main
    // window's close stops and waits for it, other ends may not) stops at its next safe
    // point and is waited for first.
    ModelImports::stop();
    ModelImports::waitForEnd();
    // The editor singletons go first, while every engine object still exists; the
    // texture library before the bus it listens to.
    MaterialManagerDialog::destroyInstance();
    MessageHandler::destroyInstance();
    ProjectManager::destroyInstance();
    DataSphereManager::destroyInstance();
    m_SeqRecordCmdManager.reset();
    m_ConvertManager.reset();
    qCDebug(lcApp) << "SingleInstanceCreator: editor singletons and conversion manager destroyed";

    // The object engine goes before the undo history it records into.
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    history->ClearAll();
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    engine->Uninitialize();
    delete engine;
    qCDebug(lcApp) << "SingleInstanceCreator: object engine destroyed";
    history->Uninitialize();
    delete history;
    m_ObjectListener.reset();
    m_UndoListener.reset();
    qCDebug(lcApp) << "SingleInstanceCreator: undo history destroyed";

    // Materials are cleaned before the resources they came from are unloaded and
    // before the graphics root shuts down.
    MaterialManager::GetSingleton().CleanAllResources();
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    resources->Uninitilize(true);
    delete resources;
    qCDebug(lcApp) << "SingleInstanceCreator: resource manager destroyed";
    m_GraphicsRoot->ShutDown();
    m_GraphicsRoot.reset();
    qCDebug(lcApp) << "SingleInstanceCreator: graphics root shut down";

    // No response may be processed against a deleted engine object: the timer stops
    // before the work queue goes, and the queue goes last.
    stopThreadProcess();
    LightMapGenerator::GetSingletonPtr()->SetWorkQueue(nullptr);
    VeltaneThreadManager* threads = VeltaneThreadManager::GetSingletonPtr();
    threads->DestoryThreadWorkQueue();
    delete threads;
    m_WorkQueue = nullptr;
    qCDebug(lcApp) << "SingleInstanceCreator: work queue and thread manager destroyed";
    m_ResourcePlugins.clear();
}

void SingleInstanceCreator::startThreadProcess(unsigned int interval)
{
    if (m_ResponseTimer == nullptr) {
        m_ResponseTimer = new QTimer(this);
        connect(m_ResponseTimer, &QTimer::timeout, this, &SingleInstanceCreator::processThread);
    }
    m_ResponseTimer->start(static_cast<int>(interval));
    qCDebug(lcApp) << "SingleInstanceCreator::startThreadProcess begin process";
}

void SingleInstanceCreator::stopThreadProcess()
{
    if (m_ResponseTimer != nullptr)
        m_ResponseTimer->stop();
}

void SingleInstanceCreator::initialize(const QString& projectPath)
{
    VeltaneDataLogSystem::GetSingletonPtr()->ClearAll();
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    engine->Uninitialize();
    qCDebug(lcApp) << "new resource initialize path is:" << projectPath;
    engine->Initialize(projectPath.toStdString());
    qCDebug(lcApp) << "SingleInstanceCreator::createObjectEngine end";
    if (m_ObjectListener == nullptr)
        m_ObjectListener = std::make_unique<WorldEditorObjectListener>();
    // Every Initialize builds a fresh object manager: the listener is registered again.
    engine->AddEngineDataListener(m_ObjectListener.get());
}

void SingleInstanceCreator::refreshRuntimeTexture(const QString& materialResourceName)
{
    m_GraphicsRoot->RefreshRuntimeTexture(materialResourceName.toStdString());
}

void SingleInstanceCreator::processThread()
{
    VeltaneThreadManager::GetSingletonPtr()->ThreadQueueProcessResponses(0);
}

} // namespace ns_zarn

// The Harbour sample open in the editor engine with its scene tree in a bare window, and a recorder of the bus.
#include "SceneTreeFixture.h"

#include "IObject.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace ns_zarn::test {

// Each bus signal gets its own slot, and the slots only append, so m_Names keeps the order in
// which the signals arrived. Only signalSceneManagerCurrentItemSceneID and currentEditSceneDelete
// also carry a scene id, and their slots store that id as well.
BusRecorder::BusRecorder()
{
    MessageHandler* bus = MessageHandler::getInstance();
    // Calling note returns a slot that captures this and the name pointer. Each name passed in is
    // a string literal, so the pointer stays valid for as long as the connection does.
    const auto note = [this](const char* name) { return [this, name] { m_Names << QString::fromLatin1(name); }; };
    m_Connections = {
        QObject::connect(bus, &MessageHandler::sceneTobeExist, note("sceneTobeExist")),
        QObject::connect(bus, &MessageHandler::clearedScene, note("clearedScene")),
        QObject::connect(bus, &MessageHandler::saveCurrentScene, note("saveCurrentScene")),
        QObject::connect(bus, &MessageHandler::signalSceneManagerCurrentItemSceneID,
                         [this](unsigned int id) {
                             // The name goes in before the id, so m_Names still shows where this
                             // signal fell among the others, while m_ShownScenes keeps only this
                             // signal's ids in arrival order.
                             m_Names << "signalSceneManagerCurrentItemSceneID";
                             m_ShownScenes << id;
                         }),
        QObject::connect(bus, &MessageHandler::editIndoorSceneEnvironmentLight,
                         note("editIndoorSceneEnvironmentLight")),
        QObject::connect(bus, &MessageHandler::setCurrentIndoorSceneObjectID, note("setCurrentIndoorSceneObjectID")),
        QObject::connect(bus, &MessageHandler::outdoorLoadedEnvironmentLight, note("outdoorLoadedEnvironmentLight")),
        QObject::connect(bus, &MessageHandler::editorToolStatusDisabled, note("editorToolStatusDisabled")),
        QObject::connect(bus, &MessageHandler::clearEntityManagerTreeWidget, note("clearEntityManagerTreeWidget")),
        QObject::connect(bus, &MessageHandler::createIndoorSceneComplete, note("createIndoorSceneComplete")),
        QObject::connect(bus, &MessageHandler::createOutdoorSceneComplete, note("createOutdoorSceneComplete")),
        QObject::connect(bus, &MessageHandler::signalFloorMaterialAdjustSize, note("signalFloorMaterialAdjustSize")),
        QObject::connect(bus, &MessageHandler::wallHeightReset, note("wallHeightReset")),
        QObject::connect(bus, &MessageHandler::wallTitleSizeReset, note("wallTitleSizeReset")),
        QObject::connect(bus, &MessageHandler::currentEditSceneDelete,
                         [this](unsigned int id) {
                             m_Names << "currentEditSceneDelete";
                             m_DeletedScenes << id;
                         }),
        QObject::connect(bus, &MessageHandler::updateIndoorSceneParamComplete, note("updateIndoorSceneParamComplete")),
        QObject::connect(bus, &MessageHandler::updateOutdoorSceneSize, note("updateOutdoorSceneSize")),
        QObject::connect(bus, &MessageHandler::outdoorLoadedMaterialTexture, note("outdoorLoadedMaterialTexture")),
        QObject::connect(bus, &MessageHandler::outdoorUpdateMaterialTextureList,
                         note("outdoorUpdateMaterialTextureList")),
        QObject::connect(bus, &MessageHandler::outdoorLoadedWaterParam, note("outdoorLoadedWaterParam")),
        QObject::connect(bus, &MessageHandler::outdoorLoadSkyBoxComplete, note("outdoorLoadSkyBoxComplete")),
        QObject::connect(bus, &MessageHandler::enableHDRRendering, note("enableHDRRendering")),
    };
}

// Every slot captures this, so each connection is cut here; otherwise a signal sent after a test
// could write into a destroyed recorder.
BusRecorder::~BusRecorder()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_Connections))
        QObject::disconnect(connection);
}

// If the base setup hit a fatal failure, no window is built. The tree is parented to m_TreeWindow,
// so it is deleted together with the window and is never owned by m_Tree.
void SceneTreeFixture::SetUp()
{
    HarbourFixture::SetUp();
    if (HasFatalFailure())
        return;
    m_TreeWindow = std::make_unique<QWidget>();
    m_TreeWindow->setLayout(new QVBoxLayout());
    m_Tree = new SceneManagerTreeWidget(m_TreeWindow.get());
    m_TreeWindow->layout()->addWidget(m_Tree);
    m_TreeWindow->resize(240, 240);
    m_TreeWindow->show();
    // The window is shown and made active before any test runs, so the simulated clicks go to a
    // visible, active window.
    QApplication::setActiveWindow(m_TreeWindow.get());
}

// Resetting the window deletes the tree, which is its child, so m_Tree is cleared next to keep it
// from dangling. The base teardown runs last, once the tree is already gone.
void SceneTreeFixture::TearDown()
{
    m_TreeWindow.reset();
    m_Tree = nullptr;
    HarbourFixture::TearDown();
}

// The tree is built from COMMON_SCENE with recording off, so building it leaves nothing in the
// undo history. processEvents then lets any queued work from the build finish before the test
// acts.
void SceneTreeFixture::buildTree()
{
    engine().DisableDataRecording();
    m_Tree->loadProjectComplete(COMMON_SCENE);
    engine().EnableDataRecording();
    processEvents();
}

QPoint SceneTreeFixture::centreOf(const QTreeWidgetItem* item) const
{
    return m_Tree->visualItemRect(item).center();
}

void SceneTreeFixture::press(const QTreeWidgetItem* item, Qt::MouseButton button)
{
    // The menu the press opens may delete the item.
    const QPoint at = centreOf(item);
    // Both events go to the viewport at the same point in viewport coordinates, which is where
    // visualItemRect places the item, so a single click lands on the item's centre.
    QTest::mousePress(m_Tree->viewport(), button, Qt::NoModifier, at);
    QTest::mouseRelease(m_Tree->viewport(), button, Qt::NoModifier, at);
}

// The scripted answer is queued before the right click, because the context menu is opened by that
// press.
void SceneTreeFixture::choose(const QTreeWidgetItem* item, const QStringList& entry)
{
    m_Dialogs.answerMenu(entry);
    press(item, Qt::RightButton);
}

// Both writes happen with recording off, so none of them becomes an undo step. The start setting
// is stored as text through std::to_string, and the new record's id is set on DATABASE_ROOT.
void SceneTreeFixture::addGameSetting(unsigned int startSetting)
{
    engine().DisableDataRecording();
    IObject& setting = engine().CreateIObject(static_cast<ENUM_OBJECT_CLASS>(100001), false, OBJECT_PARTY_WORLD_EDITOR);
    setting.SetProperty(static_cast<ENUM_OBJECT_PROPERTY>(100063), std::to_string(startSetting));
    object(DATABASE_ROOT).SetProperty(static_cast<ENUM_OBJECT_PROPERTY>(5402), setting.GetId());
    engine().EnableDataRecording();
}

// Counts only the packages in the tree's own sphere, not those in any other sphere of the history.
size_t SceneTreeFixture::managerUndoPackages() const
{
    return history().GetUndoPackageNames(m_Tree->sceneManagerSphere()).size();
}

} // namespace ns_zarn::test

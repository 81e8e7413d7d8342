// The Harbour sample open in the editor engine with the scene dock in a bare window, and a recorder of battle signals.
#include "BattleTreeFixture.h"

#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "scenedock/createbattlescenedialog.h"
#include "messagehandler/messagehandler.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ns_zarn::test {

// Each watched signal becomes one line of text in m_Signals with its arguments, for example
// deleteBattleScene(3,5). A battle equal to NONE prints as "none".
BattleBusRecorder::BattleBusRecorder(BattleManagerTreeWidget* tree)
{
    MessageHandler* bus = MessageHandler::getInstance();
    // The lambda holds this, so the recorder must outlive its connections; the destructor drops
    // them for that reason.
    const auto note = [this](const QString& text) { m_Signals << text; };
    m_Connections = {
        QObject::connect(bus, &MessageHandler::clearBattleEntityList, [note] { note("clearBattleEntityList()"); }),
        QObject::connect(bus, &MessageHandler::saveCurrentScene, [note] { note("saveCurrentScene()"); }),
        QObject::connect(bus, &MessageHandler::battleSceneEditTriggered,
                         [note](unsigned int scene, unsigned int battle, bool enter) {
                             note(QString("battleSceneEditTriggered(%1,%2,%3)")
                                      .arg(scene)
                                      .arg(battle == design::NONE ? QString("none") : QString::number(battle))
                                      .arg(enter));
                         }),
        QObject::connect(bus, &MessageHandler::deleteBattleScene,
                         [note](unsigned int scene, unsigned int battle) {
                             note(QString("deleteBattleScene(%1,%2)").arg(scene).arg(battle));
                         }),
        QObject::connect(bus, &MessageHandler::switchToBattleSceneEntityMode,
                         [note](int mode) { note(QString("switchToBattleSceneEntityMode(%1)").arg(mode)); }),
        QObject::connect(tree, &BattleManagerTreeWidget::changeSceneSelection,
                         [note](unsigned int scene) { note(QString("changeSceneSelection(%1)").arg(scene)); }),
    };
}

BattleBusRecorder::~BattleBusRecorder()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_Connections))
        QObject::disconnect(connection);
}

void BattleTreeFixture::SetUp()
{
    HarbourProject::SetUp();
    // If the project could not be opened, no dock is made.
    if (HasFatalFailure())
        return;
    m_Dock = std::make_unique<SceneManageWidget>();
    m_Dock->resize(320, 240);
    // The dock is shown and made the active window so the mouse events sent by press reach it.
    m_Dock->show();
    QApplication::setActiveWindow(m_Dock.get());
}

void BattleTreeFixture::TearDown()
{
    // The dock goes first, while the project it shows is still open.
    m_Dock.reset();
    HarbourProject::TearDown();
}

void BattleTreeFixture::buildTrees()
{
    // Recording is switched on only after loading, so the build itself leaves nothing in the
    // history.
    m_Dock->loadSceneAndBattleTabObject();
    engine().EnableDataRecording();
    processEvents();
}

void BattleTreeFixture::press(const QTreeWidgetItem* item, Qt::MouseButton button)
{
    // The item is scrolled into view first, so the centre of its rectangle lies inside the
    // viewport.
    tree()->scrollToItem(item);
    const QPoint at = tree()->visualItemRect(item).center();
    QTest::mousePress(tree()->viewport(), button, Qt::NoModifier, at);
    QTest::mouseRelease(tree()->viewport(), button, Qt::NoModifier, at);
}

void BattleTreeFixture::choose(const QTreeWidgetItem* item, const QStringList& entry)
{
    // The menu answer is queued before the right press that opens the menu.
    m_Dialogs.answerMenu(entry);
    press(item, Qt::RightButton);
}

unsigned int BattleTreeFixture::addNode(const QString& name, unsigned int parent, unsigned int scene)
{
    // The record is written with recording off, so it leaves no undo package. A null name leaves
    // out 40000, and a scene of 0 leaves out 40003.
    engine().DisableDataRecording();
    IObject& node = engine().CreateIObject(static_cast<ENUM_OBJECT_CLASS>(10012), false, ENUM_OBJECT_PARTY(1));
    if (!name.isNull())
        node.AddProperty(static_cast<ENUM_OBJECT_PROPERTY>(40000), name.toStdString());
    node.AddProperty(static_cast<ENUM_OBJECT_PROPERTY>(40002), parent);
    if (scene != 0)
        node.AddProperty(static_cast<ENUM_OBJECT_PROPERTY>(40003), scene);
    engine().EnableDataRecording();
    return node.GetId();
}

std::vector<unsigned int> BattleTreeFixture::sceneBattles(unsigned int scene) const
{
    std::vector<unsigned int> ids;
    const IObject& record = object(scene);
    const auto property = static_cast<ENUM_OBJECT_PROPERTY>(2015);
    // A scene without property 2015 gives an empty list; otherwise its elements are returned in
    // order.
    if (!record.HaveProperty(property))
        return ids;
    for (unsigned int i = 0; i < record[property].Size(); ++i)
        ids.push_back(record[property][i].AsUint32());
    return ids;
}

bool BattleTreeFixture::exists(unsigned int id) const
{
    return engine().GetIObjectPtr(id) != nullptr;
}

void BattleTreeFixture::createBattle(QTreeWidgetItem* under, const QString& name, const QString& sceneName)
{
    // The scene is picked by its text in the combo box, the name is typed and OK is clicked. The
    // dialog's own result is returned.
    m_Dialogs.answerDialog([name, sceneName](QDialog& dialog) {
        auto* scenes = dialog.findChild<QComboBox*>("pSceneComboBox");
        scenes->setCurrentIndex(scenes->findText(sceneName));
        dialog.findChild<QLineEdit*>("pBattleSceneNameEdit")->setText(name);
        dialog.findChild<QPushButton*>("pOKBtn")->click();
        return dialog.result();
    });
    choose(under, {"New Battle Scene"});
}

} // namespace ns_zarn::test

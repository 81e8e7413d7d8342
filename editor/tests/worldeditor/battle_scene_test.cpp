// Battle scenes over the Harbour scene: entering shows their entities in black and white, adders, main camera,
// deletion.
#include "HarbourFixture.h"
#include "MenuAnswer.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "messagehandler/busmetatypes.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"

#include <QSignalSpy>
#include <QTest>

namespace ns_zarn::test {
namespace {

// Each test has the Harbour scene shown, plus a battle object in its own content sphere that holds
// two cameras and a hero position.
class BattleScene : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        showView();
        loadHarbour();
        // The battle's sphere is registered with both the history and the sphere manager, so edits
        // made inside the battle are counted apart from the scene's.
        m_BattleSphere = history().ResigsterSphere("Pier Ambush");
        DataSphereManager::getInstance()->registerSphere(m_BattleSphere, CONTENT_SPHERE);
        // Recording is off while the battle is built, so setup leaves no undo package in either
        // sphere.
        engine().DisableDataRecording();
        IObject& battle = engine().CreateIObject(design::CLASS(10012), true, OBJECT_PARTY_GAME);
        m_Battle = battle.GetId();
        battle.SetProperty(design::BATTLE_SPHERE, m_BattleSphere);
        // The list starts empty and takes the ids in the order below, so index 0 is the left
        // camera, index 1 the right camera and the last entry the hero position.
        battle.AddEmptyProperty(design::BATTLE_ENTITIES);
        const struct {
            ENUM_OBJECT_CLASS objectClass;
            ENUM_OBJECT_TYPE kind;
            const char* name;
            Vector3 position;
        } entities[] = {
            {design::BATTLE_CAMERA, OBJECT_TYPE_CAMERA, "Left", Vector3(-3.0f, 2.0f, 3.0f)},
            {design::BATTLE_CAMERA, OBJECT_TYPE_CAMERA, "Right", Vector3(3.0f, 2.0f, 3.0f)},
            {design::BATTLE_POSITION, OBJECT_TYPE_BATTLE_POSITION, "Hero", Vector3(0.0f, 0.0f, 2.0f)},
        };
        for (const auto& entity : entities) {
            IObject& stored = engine().CreateIObject(entity.objectClass, true, OBJECT_PARTY_GAME);
            stored.SetProperty(design::ENTITY_KIND, static_cast<unsigned int>(entity.kind));
            stored.SetProperty(design::ENTITY_NAME, std::string(entity.name));
            stored.SetProperty(design::POSITION, entity.position);
            battle.PushBack(design::BATTLE_ENTITIES, stored.GetId());
            m_Entities.push_back(stored.GetId());
        }
        // Recording is back on before any test step runs.
        engine().EnableDataRecording();
    }
    void TearDown() override
    {
        // The menu runner is held statically by GeneralImpliment, so it is reset here to keep one
        // test's menu answers from reaching the next test.
        GeneralImpliment::setMenuRunner({});
        HarbourFixture::TearDown();
    }

    void enter() { Q_EMIT MessageHandler::getInstance()->battleSceneEditTriggered(SCENE, m_Battle, true); }
    // Packages in the battle's sphere, counted apart from the scene sphere's undoPackages().
    size_t battlePackages() const { return history().GetUndoPackageNames(m_BattleSphere).size(); }
    // Samples every third pixel in each direction. Any sampled pixel whose red, green and blue
    // differ counts as colour.
    static bool blackAndWhite(const QImage& frame)
    {
        for (int y = 0; y < frame.height(); y += 3)
            for (int x = 0; x < frame.width(); x += 3) {
                const QColor colour = frame.pixelColor(x, y);
                if (colour.red() != colour.green() || colour.green() != colour.blue())
                    return false;
            }
        return true;
    }

    unsigned int m_BattleSphere = 0;
    unsigned int m_Battle = 0;
    std::vector<unsigned int> m_Entities;
};

TEST_F(BattleScene, EnteringShowsItsEntitiesInBlackAndWhiteAndRecordsNothing)
{
    // The frame must show colour before entering; otherwise the black-and-white check after
    // entering would prove nothing.
    const QImage colour = screenshot("battle_before");
    ASSERT_FALSE(blackAndWhite(colour)) << "the Harbour scene shows colours";
    QSignalSpy shown(MessageHandler::getInstance(), &MessageHandler::battleEntityAddToBattleScene);
    enter();
    // One signal is sent per battle entity, in list order, so the third signal names "Hero".
    ASSERT_EQ(shown.count(), 3);
    EXPECT_EQ(shown.at(2).at(2).toString(), "Hero");
    EXPECT_TRUE(general().isBattleEditing());
    EXPECT_EQ(general().currentBattleId(), m_Battle);
    EXPECT_EQ(general().battleEntityObjects().size(), 3);
    // On entering, the first listed camera becomes the main camera, and its view entity is what
    // gets selected.
    EXPECT_EQ(object(m_Battle)[design::BATTLE_MAIN_CAMERA].AsUint32(), m_Entities.front());
    // Entering records nothing in either sphere, yet it makes the battle's sphere the current one.
    EXPECT_EQ(battlePackages(), 0u);
    EXPECT_EQ(undoPackages(), 0u);
    EXPECT_EQ(DataSphereManager::getInstance()->currentEditSphere(), m_BattleSphere);
    EXPECT_EQ(general().selectedEntities(), QList<quint32>{shown.at(0).at(0).toUInt()}) << "the main camera";
    // The view is asked to repaint before the frame is taken, so the frame shows the new display
    // mode.
    m_View->update();
    EXPECT_TRUE(blackAndWhite(screenshot("battle_scene")));

    enter();
    EXPECT_EQ(shown.count(), 3) << "entering the battle edited again changes nothing";
    // Leaving, signalled with false, ends battle editing, drops the battle's entities and brings
    // colour back.
    Q_EMIT MessageHandler::getInstance()->battleSceneEditTriggered(SCENE, m_Battle, false);
    EXPECT_FALSE(general().isBattleEditing());
    EXPECT_TRUE(general().battleEntityObjects().isEmpty());
    m_View->update();
    EXPECT_FALSE(blackAndWhite(screenshot("battle_left")));
}

TEST_F(BattleScene, SelectionAndTheSceneMenuKeepToTheBattle)
{
    // These pixels are taken from the common scene before entering.
    const QPoint crate = pixelOf(entityOf(CRATE));
    const QPoint ground = pixelOf(entityOf(GROUND));
    enter();
    // Camera boxes hold their view volumes: out of the way of the clicks below.
    for (quint32 entity : general().battleEntityObjects().entities())
        if (entity != general().battleEntityObjects().entityOf(m_Entities.back()))
            graphics().SetObjectPosition(entity, 0.0f, -2000.0f, 0.0f);
    // The selection is cleared first so that a click which selects nothing leaves it empty.
    Q_EMIT MessageHandler::getInstance()->clearSelectedInScene();
    leftClick(crate);
    EXPECT_TRUE(general().selectedEntities().isEmpty()) << "a common-scene entity is not selectable";

    QSignalSpy shown(MessageHandler::getInstance(), &MessageHandler::battleEntityAddToBattleScene);
    {
        // The answer picks the last menu entry. In a battle, the scene's menu lists its own
        // entries followed by the two battle adders.
        MenuAnswer answer({"Add Battle Position"});
        QTest::mousePress(m_View, Qt::RightButton, Qt::NoModifier, ground);
        QTest::mouseRelease(m_View, Qt::RightButton, Qt::NoModifier, ground);
        EXPECT_EQ(answer.shown().join('|'),
                  "Scene Property...|Start Scene Auto Refresh|Add Camera|Add Battle Position");
    }
    ASSERT_EQ(shown.count(), 1);
    // The second argument is the new stored object's id, and it is appended at the end of the
    // battle's entity list.
    const unsigned int position = shown.at(0).at(1).toUInt();
    EXPECT_EQ(object(position)[design::ENTITY_NAME].AsString(), "Battle Position");
    EXPECT_EQ(object(position).GetClass(), design::BATTLE_POSITION);
    const VeltaneObjectProperty& listed = object(m_Battle)[design::BATTLE_ENTITIES];
    EXPECT_EQ(listed[listed.Size() - 1].AsUint32(), position);
    // The addition is recorded in the battle's sphere, not in the scene's.
    EXPECT_EQ(battlePackages(), 1u) << "in the battle's sphere";
    EXPECT_EQ(undoPackages(), 0u);

    Q_EMIT MessageHandler::getInstance()->addCameraToEditor();
    // A camera added while inside the battle also joins it, making 3 + 1 + 1 = 5 entities and a
    // second battle package.
    EXPECT_EQ(battlePackages(), 2u);
    EXPECT_EQ(general().battleEntityObjects().size(), 5);
}

TEST_F(BattleScene, TheMainCameraAndDeletingTheBattle)
{
    enter();
    // entityOf turns a stored object's id into its view entity; index 1 is the right camera.
    const unsigned int right = general().battleEntityObjects().entityOf(m_Entities.at(1));
    general().selectEntitiesInSceneEntityManager({general().battleEntityObjects().entityOf(m_Entities.back())});
    {
        // With a battle position selected, the context menu has no main-camera entry. With a
        // camera selected, that entry comes last.
        MenuAnswer position;
        general().showEntityContextMenu(QPoint());
        EXPECT_EQ(position.shown().join('|'), "Select|Move|Rotate|Scale|Property...|Delete Entity");
    }
    general().selectEntitiesInSceneEntityManager({right});
    MenuAnswer camera({"Set as the Battle Main Camera"});
    general().showEntityContextMenu(QPoint());
    EXPECT_EQ(camera.shown().join('|'),
              "Select|Move|Rotate|Scale|Property...|Delete Entity|Set as the Battle Main Camera");
    // Choosing the entry stores the right camera's object id, not its view id, and records one
    // battle package.
    EXPECT_EQ(object(m_Battle)[design::BATTLE_MAIN_CAMERA].AsUint32(), m_Entities.at(1));
    EXPECT_EQ(battlePackages(), 1u);

    QSignalSpy deleted(MessageHandler::getInstance(), &MessageHandler::deleteEntityFromEditor);
    // A deletion naming a battle other than the one being edited is ignored.
    Q_EMIT MessageHandler::getInstance()->deleteBattleScene(SCENE, m_Battle + 1);
    EXPECT_EQ(deleted.count(), 0) << "not the battle being edited";
    Q_EMIT MessageHandler::getInstance()->deleteBattleScene(SCENE, m_Battle);
    ASSERT_EQ(deleted.count(), 1);
    // The signal carries a table from view ids to kinds, with one entry for each of the battle's
    // three entities.
    const auto table = deleted.at(0).at(0).value<QHash<unsigned int, ENUM_OBJECT_TYPE>>();
    EXPECT_EQ(table.size(), 3);
    EXPECT_EQ(table.value(right), OBJECT_TYPE_CAMERA);
    // Deleting the edited battle also ends battle editing and turns off the black-and-white
    // display.
    EXPECT_EQ(general().currentBattleId(), design::NONE);
    EXPECT_FALSE(m_View->isBlackWhite());
    EXPECT_NE(engine().GetIObjectPtr(m_Entities.at(0)), nullptr) << "the battle tree destroys the objects";
}

} // namespace
} // namespace ns_zarn::test

// The editor's listeners on the object engine and the undo history: what undo and redo
// of real engine edits report to the views.
#include "UndoEngineFixture.h"
#include "messagehandler/busmetatypes.h"

#include <QSignalSpy>

namespace ns_zarn {
namespace {

using IdList = QList<unsigned int>;

// The fixture gives the engine, the undo history, the sphere, Record and CreateHero used below.
class UndoListeners : public test::UndoEngineFixture {
protected:
    MessageHandler* bus() { return MessageHandler::getInstance(); }
};

TEST_F(UndoListeners, OnePackageOfTwoCreationsIsReportedOnceEachWay)
{
    unsigned int first = 0;
    unsigned int second = 0;
    // Record turns all edits in its function into one package of the history, so the two creations
    // undo together.
    Record([&] {
        first = CreateHero();
        second = CreateHero();
    });
    // The spies start after recording, so they count only what undo and redo report.
    QSignalSpy deleted(bus(), &MessageHandler::entityDeleteByRedoUndoOperation);
    QSignalSpy created(bus(), &MessageHandler::entityCreateByRedoUndoOperation);

    // One package undone: its two creations come as a single deletion report carrying the sphere
    // and both ids.
    m_History.Undo(m_Sphere, 1);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toUInt(), m_Sphere);
    IdList ids = deleted.at(0).at(1).value<IdList>();
    // Sorted because the order of ids in the report is not relied on.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (IdList{first, second}));
    EXPECT_EQ(created.count(), 0);
    EXPECT_FALSE(m_Engine.HaveObject(first));

    // Redo reports both creations at once and adds no deletion, so deleted stays at 1.
    m_History.Redo(m_Sphere, 1);
    ASSERT_EQ(created.count(), 1);
    ids = created.at(0).at(1).value<IdList>();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (IdList{first, second}));
    EXPECT_EQ(deleted.count(), 1);
}

TEST_F(UndoListeners, APackageThatDeletesAndCreatesReportsBoth)
{
    unsigned int kept = 0;
    Record([&] { kept = CreateHero(); });
    unsigned int made = 0;
    // Undoing this package removes made and brings back kept, giving exactly one report of each
    // kind.
    Record([&] {
        m_Engine.DestoryIObject(kept);
        made = CreateHero();
    });
    QSignalSpy deleted(bus(), &MessageHandler::entityDeleteByRedoUndoOperation);
    QSignalSpy created(bus(), &MessageHandler::entityCreateByRedoUndoOperation);

    m_History.Undo(m_Sphere, 1);

    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(1).value<IdList>(), (IdList{made}));
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created.at(0).at(1).value<IdList>(), (IdList{kept}));
}

TEST_F(UndoListeners, ValueChangesReachTheViewsExceptIntegers)
{
    unsigned int hero = 0;
    Record([&] { hero = CreateHero(); });
    Record([&] {
        IObject& object = m_Engine.GetIObject(hero);
        object.SetProperty(SPEED, 4.5f);
        object.SetProperty(POSITION, Vector3(1, 2, 3));
        object.SetProperty(HEALTH, 7);
    });
    QSignalSpy changed(bus(), &MessageHandler::entityObjectValueChanged);

    // Three properties changed, but only the float and the vector are reported: two signals, none
    // for the integer.
    m_History.Undo(m_Sphere, 1);

    ASSERT_EQ(changed.count(), 2);
    QMap<unsigned int, QVariantList> byProperty;
    for (const QVariantList& arguments : changed)
        byProperty.insert(arguments.at(1).value<ENUM_OBJECT_PROPERTY>(), arguments);
    ASSERT_TRUE(byProperty.contains(SPEED));
    EXPECT_EQ(byProperty[SPEED].at(0).toUInt(), hero);
    // Argument 2 holds the value before the undo (4.5) and argument 3 the value after it (1.5).
    EXPECT_EQ(byProperty[SPEED].at(2).toFloat(), 4.5f);
    EXPECT_EQ(byProperty[SPEED].at(3).toFloat(), 1.5f);
    ASSERT_TRUE(byProperty.contains(POSITION));
    const Vector3 undone = byProperty[POSITION].at(2).value<Vector3>();
    EXPECT_EQ(undone.x, 1.0f);
    EXPECT_EQ(undone.z, 3.0f);
    EXPECT_FALSE(byProperty.contains(HEALTH));
}

// A switch undone reaches the views too, and each package is announced once, after
// what it changed, with the sphere it belongs to: the property pages then read the
// records as they are.
TEST_F(UndoListeners, SwitchesReachTheViewsAndEachPackageIsAnnouncedAfterItsChanges)
{
    // Property 4 is set here as a boolean; the test takes it as it stands.
    const auto visible = static_cast<ENUM_OBJECT_PROPERTY>(4);
    unsigned int hero = 0;
    Record([&] { hero = CreateHero(); });
    Record([&] { m_Engine.GetIObject(hero).SetProperty(visible, false); });
    QStringList order;
    // Connected before the spies, these record the order in which the two signals arrive.
    QObject::connect(bus(), &MessageHandler::entityObjectValueChanged, [&] { order << "changed"; });
    QObject::connect(bus(), &MessageHandler::redoUndoPackageComplete, [&] { order << "package"; });
    QSignalSpy changed(bus(), &MessageHandler::entityObjectValueChanged);
    QSignalSpy complete(bus(), &MessageHandler::redoUndoPackageComplete);

    m_History.Undo(m_Sphere, 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(1).value<ENUM_OBJECT_PROPERTY>(), visible);
    // Undo gives back the value from before false was set, so the report carries true.
    EXPECT_EQ(changed.at(0).at(3), QVariant(true));
    ASSERT_EQ(complete.count(), 1);
    EXPECT_EQ(complete.at(0).at(0).toUInt(), m_Sphere);
    EXPECT_EQ(order, (QStringList{"changed", "package"}));

    m_History.Undo(m_Sphere, 1);
    m_History.Redo(m_Sphere, 2);
    // The first undo gave 1; undoing the creation package adds 1; redoing both adds 2, so 4.
    EXPECT_EQ(complete.count(), 4) << "one announcement a package, each way";
}

TEST_F(UndoListeners, EditsOutsideUndoAndRedoReportNothing)
{
    QSignalSpy created(bus(), &MessageHandler::entityCreateByRedoUndoOperation);
    QSignalSpy changed(bus(), &MessageHandler::entityObjectValueChanged);
    const unsigned int hero = CreateHero();
    m_Engine.GetIObject(hero).SetProperty(SPEED, 9.0f);
    // Finishing an operation directly, outside undo and redo, must still report no creation and no
    // change.
    DataSphereManager::getInstance()->operationComplete();
    EXPECT_EQ(created.count(), 0);
    EXPECT_EQ(changed.count(), 0);
}

} // namespace
} // namespace ns_zarn

// The signal bus: its catalogue, default arguments, argument types, and the singleton
// template it is built on.
#include "EditorTestEnvironment.h"
#include "messagehandler/messagehandler.h"

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QSet>
#include <QSignalSpy>

#include <string>

namespace ns_zarn {
namespace {

// Each test reaches the bus through getInstance, and TearDown destroys it, so signal spies and
// connections made in one test never reach the bus of the next.
class MessageHandlerBus : public ::testing::Test {
protected:
    void TearDown() override { MessageHandler::destroyInstance(); }

    // The tests call this again after destroyInstance and expect a fresh bus that earlier
    // connections do not reach.
    MessageHandler* bus() { return MessageHandler::getInstance(); }
};

TEST_F(MessageHandlerBus, CarriesTheWholeCatalogueAsSignalsOnly)
{
    const QMetaObject* meta = bus()->metaObject();
    QSet<QByteArray> names;
    // Starting at methodOffset skips the methods inherited from QObject, so only the bus's own
    // declarations are checked.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        EXPECT_EQ(method.methodType(), QMetaMethod::Signal) << method.methodSignature().constData();
        // moc emits one extra method for each trailing default argument, and every one shares its
        // signal's name, so the set counts distinct signals, not signatures.
        names.insert(method.name());
    }
    // With 212 distinct names and 245 methods, there are 33 extra signatures from default
    // arguments.
    EXPECT_EQ(names.size(), 212);
    // One further signature per trailing argument that has a default.
    EXPECT_EQ(meta->methodCount() - meta->methodOffset(), 245);
}

TEST_F(MessageHandlerBus, EveryArgumentTypeIsAKnownMetaType)
{
    const QMetaObject* meta = bus()->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // Any parameter type not registered as a meta type reads as UnknownType, and QSignalSpy
        // could not store that argument as a QVariant.
        for (int p = 0; p < method.parameterCount(); ++p)
            EXPECT_NE(QMetaType::type(method.parameterTypes().at(p)), int(QMetaType::UnknownType))
                << method.methodSignature().constData() << " argument " << p;
    }
}

TEST_F(MessageHandlerBus, DefaultArgumentsArriveWithTheirValues)
{
    // A spy made from the member pointer records the full signature, so every default argument
    // shows up in the recorded list.
    QSignalSpy drop(bus(), &MessageHandler::dropResourceIntoEditor);
    QSignalSpy editorType(bus(), &MessageHandler::changeWorldEditorType);
    QSignalSpy lensPart(bus(), &MessageHandler::addLensPart);
    QSignalSpy skyBox(bus(), &MessageHandler::outdoorLoadSkyBoxComplete);
    QSignalSpy secondSkyBox(bus(), &MessageHandler::setSecondSkyBox);
    const std::string material = "sky";

    // The compiler supplies the omitted arguments, so the spy records all four: the 7 given, then
    // the defaults 12, 0 and 0.
    Q_EMIT bus()->dropResourceIntoEditor(7);
    Q_EMIT bus()->changeWorldEditorType(INDOOR_SCENE_MODE);
    Q_EMIT bus()->addLensPart();
    Q_EMIT bus()->outdoorLoadSkyBoxComplete();
    Q_EMIT bus()->setSecondSkyBox(true, &material);

    ASSERT_EQ(drop.count(), 1);
    EXPECT_EQ(drop.at(0), (QVariantList{7u, 12u, 0, 0}));
    ASSERT_EQ(editorType.count(), 1);
    EXPECT_EQ(editorType.at(0).at(0).value<WORLD_EDITOR_TYPE>(), INDOOR_SCENE_MODE);
    // The second argument's default is the all-ones unsigned value.
    EXPECT_EQ(editorType.at(0).at(1).toUInt(), 0xFFFFFFFFu);
    ASSERT_EQ(lensPart.count(), 1);
    EXPECT_EQ(lensPart.at(0), (QVariantList{QString("2117.png"), 0.5f, 0.5f, 0.5f}));
    ASSERT_EQ(skyBox.count(), 1);
    EXPECT_EQ(skyBox.at(0), (QVariantList{QString("NONE"), 0.0f, false, 0.0f, 0.0f, QString("NONE")}));
    ASSERT_EQ(secondSkyBox.count(), 1);
    // The recorded argument is the very address passed in, so a listener reads the caller's string
    // through it.
    EXPECT_EQ(secondSkyBox.at(0).at(1).value<const std::string*>(), &material);
    EXPECT_EQ(secondSkyBox.at(0).at(2).toString(), QString());
}

TEST_F(MessageHandlerBus, ShortenedSignaturesConnectByName)
{
    // The string form connects to the one-argument signature that moc generated for the defaults,
    // and the spy is valid only if that signature exists.
    QSignalSpy drop(bus(), SIGNAL(dropResourceIntoEditor(uint)));
    ASSERT_TRUE(drop.isValid());
    // Emitting with all four arguments still reaches the spy on the shortened signature.
    Q_EMIT bus()->dropResourceIntoEditor(3, 4, 5, 6);
    EXPECT_EQ(drop.count(), 1);
}

TEST_F(MessageHandlerBus, DestroyingTheBusEndsItsConnections)
{
    int received = 0;
    QObject::connect(bus(), &MessageHandler::closeProject, [&received] { ++received; });
    MessageHandler::destroyInstance();
    // This emit goes to a new bus, so the lambda connected to the destroyed one does not run.
    Q_EMIT bus()->closeProject();
    EXPECT_EQ(received, 0);
}

// A class with a private constructor, built only through its template.
class Counted {
public:
    // Incremented in the constructor and decremented in the destructor, this count shows how many
    // objects the template has actually built or freed.
    static int s_Alive;
    ~Counted() { --s_Alive; }

private:
    // Only the template may call the private constructor.
    friend class SingletonTemplate<Counted, int>;
    explicit Counted(int value) : m_Value(value) { ++s_Alive; }

public:
    int m_Value;
};
int Counted::s_Alive = 0;

TEST(SingletonTemplateLife, MakesOnceSurvivesADoubleDestroyAndMakesAgainAfterwards)
{
    using Singleton = SingletonTemplate<Counted, int>;
    // The test destroys first so it starts from nothing, whatever state earlier tests left.
    Singleton::destroyInstance();
    EXPECT_EQ(Singleton::instance(), nullptr);

    Singleton::initInstance(1);
    // A second init while an instance exists is ignored: the value stays 1 and only one object is
    // alive.
    Singleton::initInstance(2);
    ASSERT_NE(Singleton::instance(), nullptr);
    EXPECT_EQ(Singleton::instance()->m_Value, 1);
    EXPECT_EQ(Counted::s_Alive, 1);

    Singleton::destroyInstance();
    // The second destroy finds nothing left, so the count stays at 0 and does not drop to -1.
    Singleton::destroyInstance();
    EXPECT_EQ(Singleton::instance(), nullptr);
    EXPECT_EQ(Counted::s_Alive, 0);

    // After a destroy, init builds a new object with the new value.
    Singleton::initInstance(3);
    EXPECT_EQ(Singleton::instance()->m_Value, 3);
    Singleton::destroyInstance();
    EXPECT_EQ(Counted::s_Alive, 0);
}

} // namespace
} // namespace ns_zarn

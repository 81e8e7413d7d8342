// The emitter parameter panel: what each edit sends on the bus, the Value, Min and Max
// groups that follow each other, the loading flag (and the fields it filled taking edits
// as before), the size fields of each emitter type, and the decimal point whatever the
// locale.
#include "EditorTestEnvironment.h"
#include "particleeditor/particleparameteremitterwidget.h"
#include "messagehandler/messagehandler.h"

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>

namespace ns_zarn {
namespace {

// Each test gets a new panel for the emitter "spark", plus a spy on the bus signal that carries
// emitter parameters.
class EmitterPanel : public ::testing::Test {
protected:
    void SetUp() override { makePanel(); }
    void TearDown() override
    {
        // The spy and the panel go before the bus singleton they are connected to is destroyed.
        // The default locale goes back to C because the locale test changes it.
        m_Sent.reset();
        m_Panel.reset();
        MessageHandler::destroyInstance();
        QLocale::setDefault(QLocale::c());
    }

    void makePanel()
    {
        // The old spy is dropped first, and the new spy is only made after the panel is built. As
        // a result, nothing sent while the panel is constructed is recorded.
        m_Sent.reset();
        m_Panel = std::make_unique<ParticleParameterEmitterWidget>(nullptr);
        m_Panel->setCurrentEmitterName("spark");
        m_Sent =
            std::make_unique<QSignalSpy>(MessageHandler::getInstance(), &MessageHandler::setParticleEmitterParameter);
    }

    // The field is looked up by object name among all of the panel's children.
    QDoubleSpinBox& field(const char* name) { return *m_Panel->findChild<QDoubleSpinBox*>(name); }
    // "parameter=value" of each message sent, in order, joined by " | "; the emitter
    // name is checked.
    std::string sent()
    {
        QStringList messages;
        for (const QList<QVariant>& message : *m_Sent) {
            // Each recorded message holds the emitter name, the parameter name and the value text,
            // in that order.
            EXPECT_EQ(message.at(0).toString(), "spark");
            messages.append(message.at(1).toString() + "=" + message.at(2).toString());
        }
        // Clearing the spy makes each call return only what was sent since the previous call.
        m_Sent->clear();
        return messages.join(" | ").toStdString();
    }
    // The six size fields' enabled states.
    QList<bool> sizeFieldsEnabled()
    {
        QList<bool> states;
        // The order is the three outer sizes first, then the three inner ones; the expected lists
        // in the type test follow it.
        for (const char* name : {"pWidth", "pHeight", "pDepth", "pInnerWidth", "pInnerHeight", "pInnerDepth"})
            states.append(field(name).isEnabled());
        return states;
    }

    std::unique_ptr<ParticleParameterEmitterWidget> m_Panel;
    std::unique_ptr<QSignalSpy> m_Sent;
};

TEST_F(EmitterPanel, AStepInAValueFieldSendsItAndCopiesItIntoMinAndMax)
{
    // One step up takes the duration from 0 to 1. The value is sent, then copied into Min and Max,
    // and each copy sends its own message.
    QTest::keyClick(&field("pDuration"), Qt::Key_Up);
    EXPECT_EQ(sent(), "duration=1.00 | duration_min=1.00 | duration_max=1.00");
    EXPECT_EQ(field("pDurationMin").text(), "1.00");
    EXPECT_EQ(field("pDurationMax").text(), "1.00");

    // Min goes from 1 to 2 and is copied back into Value, which is sent after it. Max stays at 1.
    QTest::keyClick(&field("pDurationMin"), Qt::Key_Up);
    EXPECT_EQ(sent(), "duration_min=2.00 | duration=2.00");
    EXPECT_EQ(field("pDurationMax").text(), "1.00") << "a new minimum leaves the maximum alone";

    // Value already reads 2 after the Min edit, so setting 2 again changes nothing.
    field("pDuration").setValue(2);
    EXPECT_EQ(sent(), "") << "the same number fires nothing";
    QTest::keyClick(&field("pDurationMax"), Qt::Key_Up);
    EXPECT_EQ(sent(), "duration_max=2.00");
}

TEST_F(EmitterPanel, TypedTextIsSentAsTypedWhenItMakesANewNumber)
{
    // Each keystroke that makes a new number sends it as typed, followed by the two-decimal
    // copies. Typing "2" sends "2"; "2." leaves the number at 2 and sends nothing; "5" sends
    // "2.5".
    field("pDuration").selectAll();
    QTest::keyClicks(&field("pDuration"), "2.5");
    EXPECT_EQ(
        sent(),
        "duration=2 | duration_min=2.00 | duration_max=2.00 | duration=2.5 | duration_min=2.50 | duration_max=2.50");
}

TEST_F(EmitterPanel, VectorsAndColoursSendAllTheirFields)
{
    // Direction starts with Y at 1, and one step down gives 0.99, so the step is 0.01. The whole
    // vector is sent.
    QTest::keyClick(&field("pDirection_Y"), Qt::Key_Down);
    EXPECT_EQ(sent(), "direction=0.00 0.99 0.00");
    field("pColorRangeEnd_G").setValue(0.5);
    EXPECT_EQ(sent(), "colour_range_end=1.00 0.50 1.00 1.00");
    field("pPosition_Z").setValue(-3);
    EXPECT_EQ(sent(), "position=0.00 0.00 -3.00");
}

// While loading, the setters fill the fields without sending and without copying between groups.
// The fields' ranges still apply: repeat delay 25 and 30 both read 20, and an angle of 200 reads
// 180.
TEST_F(EmitterPanel, WhileLoadingTheSettersSendAndCopyNothing)
{
    m_Panel->setLoadParticleStatus(true);
    m_Panel->setDurationValue(3, 1, 4);
    m_Panel->setRepeatDelayValue(25, 30, 40);
    m_Panel->setColourValue(0.1f, 0.2f, 0.3f, 0.4f);
    m_Panel->setAngleValue(200);
    m_Panel->setLoadParticleStatus(false);
    EXPECT_EQ(sent(), "");
    // Min shows the 1 given to it, not the value 3, so it was not copied.
    EXPECT_EQ(field("pDurationMin").text(), "1.00") << "nothing was copied";
    EXPECT_EQ(field("pRepeatDelay").text(), "20.00");
    EXPECT_EQ(field("pRepeatDelayMin").text(), "20.00");
    EXPECT_EQ(field("pRepeatDelayMax").text(), "40.00");
    EXPECT_EQ(field("pAngleSpinBox").text(), "180.00");
    EXPECT_EQ(field("pColor_Alpha").text(), "0.40");
    // Once loading ends, a step from 180 sends 179.
    QTest::keyClick(&field("pAngleSpinBox"), Qt::Key_Down);
    EXPECT_EQ(sent(), "angle=179.00");
}

TEST_F(EmitterPanel, FieldsFilledWhileLoadingStillRefuseLettersAndSendWhatIsTyped)
{
    m_Panel->setLoadParticleStatus(true);
    // After a load, the fields still refuse letters. Typing "45" sends "4" and then "45". A step
    // on G from 0.2 sends the loaded R, B and alpha beside 0.21.
    m_Panel->setAngleValue(30);
    m_Panel->setColourValue(0.1f, 0.2f, 0.3f, 0.4f);
    m_Panel->setLoadParticleStatus(false);
    QDoubleSpinBox& angle = field("pAngleSpinBox");
    angle.selectAll();
    QTest::keyClicks(&angle, "x");
    EXPECT_EQ(angle.text(), "30.00") << "a letter is refused";
    angle.selectAll();
    QTest::keyClicks(&angle, "45");
    QTest::keyClick(&field("pColor_G"), Qt::Key_Up);
    EXPECT_EQ(sent(), "angle=4 | angle=45 | colour=0.10 0.21 0.30 0.40");
}

TEST_F(EmitterPanel, TheEmitterTypeDecidesWhichSizeFieldsAreUsed)
{
    const QList<bool> allOn{true, true, true, true, true, true};
    // Before any type is chosen, setShapeAndSize changes nothing and the width keeps its starting
    // 100.
    m_Panel->setShapeAndSize(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(field("pWidth").value(), 100) << "no type yet: nothing is set";

    const struct {
        const char* type;
        QList<bool> enabled;
        double width, innerWidth, innerDepth;
    } cases[] = {
        {"Box", {true, true, true, false, false, false}, 1, 0, 0},
        {"Ring", {true, true, true, true, true, false}, 1, 4, 0},
        {"HollowEllipsoid", allOn, 1, 4, 6},
        {"Point", {false, false, false, false, false, false}, 100, 0, 0},
    };
    for (const auto& c : cases) {
        // A fresh panel is made for each type, so enabled states from an earlier type cannot carry
        // over. The loading flag keeps setShapeAndSize from sending.
        makePanel();
        m_Panel->setCurrentEmitterType(c.type);
        EXPECT_EQ(m_Panel->findChild<QLabel*>("pCurrentEmitterTypeLabel")->text(), c.type);
        EXPECT_EQ(sizeFieldsEnabled(), c.enabled) << c.type;
        m_Panel->setLoadParticleStatus(true);
        m_Panel->setShapeAndSize(1, 2, 3, 4, 5, 6);
        EXPECT_EQ(field("pWidth").value(), c.width) << c.type;
        EXPECT_EQ(field("pInnerWidth").value(), c.innerWidth) << c.type;
        EXPECT_EQ(field("pInnerDepth").value(), c.innerDepth) << c.type;
    }

    makePanel();
    m_Panel->setCurrentEmitterType("Point");
    // The type names are case sensitive, so "point" is unknown and the states stay as Point set
    // them. setShapeAndSize then writes width 1 but leaves inner width at 0, unlike under Point.
    m_Panel->setCurrentEmitterType("point");
    EXPECT_EQ(sizeFieldsEnabled(), (QList<bool>{false, false, false, false, false, false}))
        << "an unknown type leaves the states as they were";
    m_Panel->setShapeAndSize(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(field("pWidth").value(), 1);
    EXPECT_EQ(field("pInnerWidth").value(), 0);
}

TEST_F(EmitterPanel, DeleteAsksForTheEmitterEvenWhileLoading)
{
    QSignalSpy deleted(MessageHandler::getInstance(), &MessageHandler::deleteEmitterByName);
    // The delete button is not held back by the loading flag.
    m_Panel->setLoadParticleStatus(true);
    QTest::mouseClick(m_Panel->findChild<QPushButton*>("pDeleteBtn"), Qt::LeftButton);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.first().first().toString(), "spark");
}

TEST_F(EmitterPanel, ValuesAreSentWithADecimalPointInEveryLocale)
{
    // The German default is set before makePanel, so the new panel's fields are built under it.
    // Values are still sent with a point, and TearDown restores the C locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    makePanel();
    field("pTimeToLive").setValue(2.5);
    EXPECT_EQ(sent(), "time_to_live=2.50 | time_to_live_min=2.50 | time_to_live_max=2.50");
    field("pColor_R").setValue(0.25);
    EXPECT_EQ(sent(), "colour=0.25 1.00 1.00 1.00");
}

} // namespace
} // namespace ns_zarn

// The water page: the two water states, the values each control sends, the height made
// of two controls, the silent reset and load with their scales, and the textures.
#include "PanelSettingsProject.h"
#include "toolpanels/outdoorwatersettingswidget.h"
#include "messagehandler/busmetatypes.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/materialedittoolbutton.h"
#include "utilsmodule/programfolder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

namespace ns_zarn {
namespace {

// Counts every signal the bus sends while it lives.
class BusWatch {
public:
    // Spies on each signal that MessageHandler itself declares, so any bus traffic during the
    // object's lifetime is counted, including a signal the test emits itself.
    BusWatch()
    {
        MessageHandler* bus = MessageHandler::getInstance();
        const QMetaObject* meta = bus->metaObject();
        // Starting at methodOffset skips the methods inherited from QObject, such as destroyed, so
        // only the bus's own signals are watched.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // Slots and invokable methods sit in the same table, so only signals are kept. The "2"
            // prefix below is the code the SIGNAL macro puts before a signature, which the string
            // form of the QSignalSpy constructor expects.
            if (method.methodType() == QMetaMethod::Signal)
                m_Spies.push_back(std::make_unique<QSignalSpy>(bus, ("2" + method.methodSignature()).constData()));
        }
    }
    // Sums the recorded emissions over all spies, so a result of 1 means exactly one bus signal of
    // any kind since construction.
    int sent() const
    {
        int count = 0;
        for (const auto& spy : m_Spies)
            count += spy->size();
        return count;
    }

private:
    // QSignalSpy is a QObject and cannot be copied or moved, so each spy is held by pointer.
    std::vector<std::unique_ptr<QSignalSpy>> m_Spies;
};

// Each test gets a fresh page and the bus instance it was built against, both made by the member
// initializers below before SetUp runs.
class WaterPage : public ::testing::Test {
protected:
    // Runs after m_Page and m_Bus already exist, because member initializers run at construction.
    void SetUp() override { registerBusMetaTypes(); }
    void TearDown() override
    {
        // The page is destroyed first, while the bus instance it was built against still exists,
        // and the bus goes second.
        m_Page.reset();
        MessageHandler::destroyInstance();
    }
    template <typename T>
    T& field(const char* name)
    {
        // Precondition: a child of type T with exactly this object name exists, because the
        // pointer is dereferenced without a check.
        return *m_Page->findChild<T*>(name);
    }
    int value(const char* slider) { return field<QSlider>(slider).value(); }
    // The label where the page reports its last action; tests compare its full text.
    QString info() { return field<QLabel>("pInfoLabel").text(); }
    // Enabled states of "Add Water", "Delete Water" and the parameters.
    std::vector<bool> state()
    {
        // The order matters because the result is compared element by element with NO_WATER and
        // WATER; "widget" is the object name of the container holding the parameter controls.
        return {field<QWidget>("pDefaultWaterBtn").isEnabled(), field<QWidget>("pDeleteWaterBtn").isEnabled(),
                field<QWidget>("widget").isEnabled()};
    }
    // The values the page shows after both adding and deleting water: slider -5 with fraction 0.0
    // composes a height of -5.
    void expectDefaultWaterValues()
    {
        EXPECT_EQ(value("pHeightSlider"), -5);
        EXPECT_EQ(field<QDoubleSpinBox>("pHeightFloatSpinBox").value(), 0.0);
        EXPECT_EQ(value("pTransparencySlider"), 100);
        EXPECT_EQ(value("pUVRotateSlider"), 0);
        EXPECT_EQ(value("pFlowSpeedSlider"), 1);
        EXPECT_EQ(value("pRedSlider"), 150);
        EXPECT_EQ(value("pGreenSlider"), 150);
        EXPECT_EQ(value("pBlueSlider"), 150);
        EXPECT_EQ(value("pFlowUDiretionSlider"), 128);
        EXPECT_EQ(value("pFlowVDiretionSlider"), 0);
    }

    std::unique_ptr<OutdoorWaterSettingsWidget> m_Page = std::make_unique<OutdoorWaterSettingsWidget>();
    MessageHandler* m_Bus = MessageHandler::getInstance();
};

// Without water only "Add Water" is enabled; with water each of the three flips.
const std::vector<bool> NO_WATER = {true, false, false};
const std::vector<bool> WATER = {false, true, true};

TEST_F(WaterPage, AddingAndDeletingSwitchTheStatesAndResetTheControlsWithoutParameterSignals)
{
    EXPECT_EQ(state(), NO_WATER);
    QSignalSpy added(m_Bus, &MessageHandler::outdoorWaterShowDefaultWater);
    QSignalSpy deleted(m_Bus, &MessageHandler::outdoorWaterDeleteWater);
    // Moved off its default of 150, so the check after the click proves that adding resets it.
    field<QSlider>("pRedSlider").setValue(20);
    {
        // The watch lives only around the click, so a count of 1 means the reset of every control
        // sent none of the parameter signals.
        BusWatch watch;
        QTest::mouseClick(&field<QToolButton>("pDefaultWaterBtn"), Qt::LeftButton);
        EXPECT_EQ(watch.sent(), 1) << "only the new water is announced";
    }
    EXPECT_EQ(added.size(), 1);
    EXPECT_EQ(state(), WATER);
    EXPECT_EQ(info(), "Create Default Water.");
    expectDefaultWaterValues();

    // Changed again so the reset on delete is seen too, with 3 going back to 150.
    field<QSlider>("pBlueSlider").setValue(3);
    {
        BusWatch watch;
        QTest::mouseClick(&field<QToolButton>("pDeleteWaterBtn"), Qt::LeftButton);
        EXPECT_EQ(watch.sent(), 1);
    }
    EXPECT_EQ(deleted.size(), 1);
    EXPECT_EQ(state(), NO_WATER);
    EXPECT_EQ(info(), "Close Water.");
    expectDefaultWaterValues();
}

TEST_F(WaterPage, TheWorldEditorsReportSetsTheStateSilently)
{
    // The bool says whether water exists: true gives WATER with the add button disabled, and false
    // gives NO_WATER.
    for (bool hasWater : {true, false}) {
        BusWatch watch;
        Q_EMIT m_Bus->outdoorWaterDefaultBtnDisabled(hasWater);
        EXPECT_EQ(state(), hasWater ? WATER : NO_WATER);
        EXPECT_EQ(watch.sent(), 1) << "the report itself, nothing more";
        // A state set by the report writes no info text, unlike the two buttons.
        EXPECT_TRUE(info().isEmpty());
    }
}

TEST_F(WaterPage, EachControlSendsItsValueAndNamesIt)
{
    // The page is put in the water state first, so the parameter controls are enabled.
    Q_EMIT m_Bus->outdoorWaterDefaultBtnDisabled(true);
    QSignalSpy colours(m_Bus, &MessageHandler::outdoorWaterColorValueChanged);
    auto& red = field<QSpinBox>("pRedSpinBox");
    red.setFocus();
    red.selectAll();
    // selectAll makes the typed text replace the old value. Typing "4" then "0" can emit once per
    // key, so the test asserts at least one signal and checks only the last.
    QTest::keyClicks(&red, "40");
    ASSERT_GE(colours.size(), 1);
    // The colour signal carries all three channels: the typed red, with green and blue still at
    // their default of 150.
    EXPECT_EQ(colours.last(), (QList<QVariant>{40, 150, 150}));
    EXPECT_EQ(value("pRedSlider"), 40);
    EXPECT_EQ(info(), "Water Color <RGB>: <40,150,150>");

    struct Control {
        const char* slider;
        int value;
        const char* info;
    };
    // The direction row moves only V, yet its info text and its signal both carry U, still at its
    // default of 128.
    const Control controls[] = {
        {"pFlowSpeedSlider", 7, "Water Current FlowSpeed: 7"},
        {"pTransparencySlider", 45, "Water Current Transparency: 45"},
        {"pUVRotateSlider", 270, "Water Current UVRotate: 270"},
        {"pFlowVDiretionSlider", -64, "Water Direction: (128,-64)"},
    };
    QSignalSpy speeds(m_Bus, &MessageHandler::outdoorWaterFlowSpeedValueChanged);
    QSignalSpy transparencies(m_Bus, &MessageHandler::outdoorWaterTransparencyValueChanged);
    QSignalSpy rotations(m_Bus, &MessageHandler::outdoorWaterUVRotationValueChanged);
    QSignalSpy directions(m_Bus, &MessageHandler::outdoorWaterFlowDirectionValueChanged);
    // The spies exist before the loop, and afterwards takeFirst checks the first emission of each
    // control.
    for (const Control& control : controls) {
        field<QSlider>(control.slider).setValue(control.value);
        EXPECT_EQ(info(), control.info);
    }
    EXPECT_EQ(speeds.takeFirst(), QList<QVariant>{7});
    EXPECT_EQ(transparencies.takeFirst(), QList<QVariant>{45});
    EXPECT_EQ(rotations.takeFirst(), QList<QVariant>{270});
    EXPECT_EQ(directions.takeFirst(), (QList<QVariant>{128, -64}));

    QSignalSpy reflections(m_Bus, &MessageHandler::outdoorWaterReflectEnabled);
    // Each toggle sends the new checked state, so two toggles give two entries, true then false.
    field<QCheckBox>("pReflectCheckBox").setChecked(true);
    field<QCheckBox>("pReflectCheckBox").setChecked(false);
    EXPECT_EQ(reflections.at(0).at(0).toBool(), true);
    EXPECT_EQ(reflections.at(1).at(0).toBool(), false);
}

TEST_F(WaterPage, TheFractionExtendsTheHeightAwayFromZero)
{
    struct Height {
        int slider;
        double fraction;
        float height;
    };
    // composeHeight adds the fraction away from zero: -3 and 0.5 give -3.5, 3 and 0.5 give 3.5,
    // and a slider of 0 counts as positive, so 0 and 0.25 give 0.25.
    const Height heights[] = {{-3, 0.5, -3.5f}, {3, 0.5, 3.5f}, {-5, 0.25, -5.25f}, {0, 0.25, 0.25f}, {0, 0.0, 0.0f}};
    for (const Height& row : heights)
        EXPECT_FLOAT_EQ(OutdoorWaterSettingsWidget::composeHeight(row.slider, row.fraction), row.height)
            << row.slider << " " << row.fraction;

    Q_EMIT m_Bus->outdoorWaterDefaultBtnDisabled(true);
    QSignalSpy sent(m_Bus, &MessageHandler::outdoorWaterHeightValueChanged);
    // A programmatic setValue does not finish editing, so nothing is sent, but the page keeps 0.5
    // for the next composition.
    field<QDoubleSpinBox>("pHeightFloatSpinBox").setValue(0.5);
    EXPECT_TRUE(sent.isEmpty()) << "the fraction is sent when its editing finishes";
    // Exactly one signal is expected: -3 with the kept fraction 0.5 gives -3.5.
    field<QSlider>("pHeightSlider").setValue(-3);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FLOAT_EQ(sent.takeFirst().at(0).toFloat(), -3.5f);
    EXPECT_EQ(info(), "Water Current Height: -3.5");
    // The integer spin box sends as well: 3 with 0.5 gives 3.5.
    field<QSpinBox>("pHeightSpinBox").setValue(3);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FLOAT_EQ(sent.takeFirst().at(0).toFloat(), 3.5f);
    auto& fraction = field<QDoubleSpinBox>("pHeightFloatSpinBox");
    fraction.setFocus();
    fraction.selectAll();
    // Typed text is sent only when editing finishes; Return finishes it, and 3 with 0.75 gives
    // 3.75.
    QTest::keyClicks(&fraction, "0.75");
    EXPECT_TRUE(sent.isEmpty());
    QTest::keyClick(&fraction, Qt::Key_Return);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FLOAT_EQ(sent.takeFirst().at(0).toFloat(), 3.75f);
}

TEST_F(WaterPage, ALoadedRecordShowsOnTheControlsScalesSilently)
{
    LoadedWaterParam water;
    water.height = -5.3f;
    water.flowSpeed = 0.05f;
    water.uvRotation = 90.0f;
    water.transparency = 0.4f;
    water.flowDirectionU = 0.5f;
    water.flowDirectionV = -1.0f;
    water.red = 110.0f / 255.0f;
    water.green = 1.0f;
    water.blue = 0.0f;
    water.reflect = true;
    Q_EMIT m_Bus->outdoorWaterDefaultBtnDisabled(true);
    field<QDoubleSpinBox>("pHeightFloatSpinBox").setValue(0.3);
    // The watch is created after the state and fraction are set, so it counts the load alone.
    BusWatch watch;
    Q_EMIT m_Bus->outdoorLoadedWaterParam(QVariant::fromValue(water));
    EXPECT_EQ(watch.sent(), 1) << "the load itself, nothing echoed";
    struct Shown {
        const char* slider;
        int value;
    };
    // Worked scales: height -5.3 shows -5, flow speed 0.05 shows 50, rotation 90 stays 90,
    // transparency 0.4 shows 40, U 0.5 shows 64, V -1.0 shows -128, and colour 110/255 shows 110
    // while 1.0 shows 255.
    const Shown shown[] = {{"pHeightSlider", -5},       {"pFlowSpeedSlider", 50},     {"pUVRotateSlider", 90},
                           {"pTransparencySlider", 40}, {"pFlowUDiretionSlider", 64}, {"pFlowVDiretionSlider", -128},
                           {"pRedSlider", 110},         {"pGreenSlider", 255},        {"pBlueSlider", 0}};
    for (const Shown& row : shown)
        EXPECT_EQ(value(row.slider), row.value) << row.slider;
    EXPECT_DOUBLE_EQ(field<QDoubleSpinBox>("pHeightFloatSpinBox").value(), 0.3) << "the fraction is not loaded";
    EXPECT_TRUE(field<QCheckBox>("pReflectCheckBox").isChecked());
    // Loading writes no info text.
    EXPECT_TRUE(info().isEmpty());

    // A record of another type loads the defaults; a flow speed of 1.0 ends at the slider's top.
    Q_EMIT m_Bus->outdoorLoadedWaterParam(QVariant(42));
    // By the scale above, a flow speed of 1.0 would be 1000, so 100 is where the slider stops.
    EXPECT_EQ(value("pFlowSpeedSlider"), 100);
    EXPECT_EQ(value("pRedSlider"), 110);
    EXPECT_EQ(value("pFlowUDiretionSlider"), 128);
    EXPECT_FALSE(field<QCheckBox>("pReflectCheckBox").isChecked());
}

TEST_F(WaterPage, PresetsSendTheirNamesAndTheTextureButtonNeedsAPicture)
{
    Q_EMIT m_Bus->outdoorWaterDefaultBtnDisabled(true);
    QSignalSpy textures(m_Bus, &MessageHandler::outdoorWaterTextureChanged);
    // A preset button sends only its texture's file name, and the info text names it too.
    QTest::mouseClick(&field<QToolButton>("pWaterMat3Btn"), Qt::LeftButton);
    EXPECT_EQ(textures.takeFirst(), QList<QVariant>{"water_002.png"});
    EXPECT_EQ(info(), "Select Water Texture: water_002.png");

    auto& custom = field<MaterialEditToolButton>("pAddWaterBtn");
    // Without an image path, the custom button sends nothing.
    QTest::mouseClick(&custom, Qt::LeftButton);
    EXPECT_TRUE(textures.isEmpty()) << "no picture chosen yet, nothing to send";
    // Only the file name is sent; the folder part of the path is dropped.
    custom.setMaterialImagePath("texture/png/123.png");
    QTest::mouseClick(&custom, Qt::LeftButton);
    EXPECT_EQ(textures.takeFirst(), QList<QVariant>{"123.png"});
}

TEST_F(WaterPage, ALoadedTextureShowsOnTheTextureButton)
{
    // The texture library lies below the program folder, whatever the working folder.
    QTemporaryDir folder;
    // The page looks up texture/png/lake.png below this temporary folder.
    ProgramFolder::setPath(folder.path());
    ASSERT_TRUE(QDir(folder.path()).mkpath("texture/png"));
    QImage picture(10, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.path() + "/texture/png/lake.png"));

    auto& custom = field<QToolButton>("pAddWaterBtn");
    LoadedWaterParam water;
    water.texture = "lake.png";
    Q_EMIT m_Bus->outdoorLoadedWaterParam(QVariant::fromValue(water));
    const QList<QSize> sizes = custom.icon().availableSizes();
    // The folder is reset before the ASSERTs below, because a failing ASSERT returns at once and
    // would otherwise leave the program folder pointing at a folder QTemporaryDir deletes.
    ProgramFolder::setPath(QString());
    ASSERT_EQ(sizes.size(), 1);
    // The 10 by 20 picture is shown at a single 44 by 44 size, and the pixel at (20, 20) inside it
    // must be the picture's red.
    EXPECT_EQ(sizes.first(), QSize(44, 44));
    EXPECT_EQ(custom.icon().pixmap(44, 44).toImage().pixelColor(20, 20), QColor(Qt::red));

    water.texture = "missing.png";
    // A name with no file behind it leaves the button with no icon, so the lake picture is gone.
    Q_EMIT m_Bus->outdoorLoadedWaterParam(QVariant::fromValue(water));
    EXPECT_TRUE(custom.icon().isNull());
}

// A fixture on PanelSettingsProject, whose screenshot helper the test below uses.
class WaterPageOnAProgramFolder : public test::PanelSettingsProject {};

TEST_F(WaterPageOnAProgramFolder, PresetPicturesComeFromTheModelFolder)
{
    OutdoorWaterSettingsWidget page;
    auto* preset = page.findChild<QToolButton*>("pWaterMat2Btn");
    EXPECT_FALSE(preset->icon().isNull());
    EXPECT_FALSE(page.findChild<QToolButton*>("pAddWaterBtn")->icon().isNull());
    // Water is added so the parameter controls are enabled in the picture, and blue is moved to
    // 220.
    QTest::mouseClick(page.findChild<QToolButton*>("pDefaultWaterBtn"), Qt::LeftButton);
    page.findChild<QSlider*>("pBlueSlider")->setValue(220);
    page.resize(320, 500);
    EXPECT_FALSE(screenshot(page, "outdoor-water").isNull());
    // This fixture is not WaterPage, whose TearDown destroys the bus, so the test does it itself.
    MessageHandler::destroyInstance();
}

} // namespace
} // namespace ns_zarn

// The brush selector and the terrain sculpt page: presses and what they send, the rows
// each sculpt action shows, the align-height sequence and the silent load.
#include "PanelSettingsProject.h"
#include "toolpanels/outdoorpenshapestylewidget.h"
#include "toolpanels/outdoorpullmountainwidget.h"
#include "messagehandler/messagehandler.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace ns_zarn {
namespace {

// Takes the first argument of each recorded emission as an int, in order, then empties the spy, so
// the next call sees only emissions made since this one.
QList<int> firstArguments(QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& call : spy)
        values.append(call.at(0).toInt());
    spy.clear();
    return values;
}

class BrushSelector : public ::testing::Test {
protected:
    QToolButton& button(const char* name) { return *m_Pen.findChild<QToolButton*>(name); }
    // Declared before both spies, so the widget exists when they are built from it.
    OutdoorPenShapeStyleWidget m_Pen;
    QSignalSpy m_Shapes{&m_Pen, &OutdoorPenShapeStyleWidget::penShapeSelected};
    QSignalSpy m_Styles{&m_Pen, &OutdoorPenShapeStyleWidget::penStyleSelected};
};

TEST_F(BrushSelector, EveryPressReportsItsValueAlsoOnTheCheckedButton)
{
    struct Press {
        const char* button;
        QList<int> shapes;
        QList<int> styles;
    };
    // Shapes are ring 0, square 1 and diamond 2; styles are solid 0 and paint 1. Diamond is
    // pressed twice: the second press on the already checked button reports 2 again.
    const Press presses[] = {
        {"pRingShapeBtn", {0}, {}},    {"pSquareShapeBtn", {1}, {}}, {"pDiamondShapeBtn", {2}, {}},
        {"pDiamondShapeBtn", {2}, {}}, {"pPaintBtn", {}, {1}},       {"pSolidBtn", {}, {0}},
    };
    // Ring is checked before any press.
    ASSERT_TRUE(button("pRingShapeBtn").isChecked());
    for (const Press& press : presses) {
        SCOPED_TRACE(press.button);
        // Press and release are sent separately; each press is expected to report once and the
        // pressed button to end up checked.
        QTest::mousePress(&button(press.button), Qt::LeftButton);
        QTest::mouseRelease(&button(press.button), Qt::LeftButton);
        EXPECT_EQ(firstArguments(m_Shapes), press.shapes);
        EXPECT_EQ(firstArguments(m_Styles), press.styles);
        EXPECT_TRUE(button(press.button).isChecked());
    }
}

TEST_F(BrushSelector, SettersCheckSilentlyAndIgnoreValuesWithoutAButton)
{
    // The setters check a button without any report; shape 3 and style -1 have no button and leave
    // the checked ones as they were.
    m_Pen.setCurrentBrushShape(2);
    EXPECT_TRUE(button("pDiamondShapeBtn").isChecked());
    EXPECT_FALSE(button("pRingShapeBtn").isChecked());
    m_Pen.setCurrentBrushShape(3);
    m_Pen.setCurrentBrushStyle(-1);
    EXPECT_TRUE(button("pDiamondShapeBtn").isChecked());
    EXPECT_TRUE(button("pSolidBtn").isChecked());
    m_Pen.setCurrentBrushStyle(1);
    EXPECT_TRUE(button("pPaintBtn").isChecked());
    EXPECT_TRUE(m_Shapes.isEmpty());
    EXPECT_TRUE(m_Styles.isEmpty());
}

TEST_F(BrushSelector, ADisabledGroupKeepsItsChoiceAndReportsNoPress)
{
    m_Pen.setPenShapeDisabled(true);
    // With the shape group disabled, a click leaves ring checked and reports nothing; the style
    // group is not affected and still reports paint as 1.
    QTest::mouseClick(&button("pSquareShapeBtn"), Qt::LeftButton);
    EXPECT_TRUE(button("pRingShapeBtn").isChecked());
    EXPECT_TRUE(m_Shapes.isEmpty());
    QTest::mouseClick(&button("pPaintBtn"), Qt::LeftButton);
    EXPECT_EQ(firstArguments(m_Styles), QList<int>{1});
}

class SculptPage : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The page goes first, while the bus it was created with still exists, and only then is
        // the bus destroyed.
        m_Page.reset();
        MessageHandler::destroyInstance();
    }
    template <typename T>
    T& field(const char* name)
    {
        // Dereferenced at once; every name used in these tests has to match a child object of the
        // page.
        return *m_Page->findChild<T*>(name);
    }
    // isHidden looks only at the widget's own flag, so rows can be checked while the page itself
    // is not on screen.
    bool shown(const char* name) { return !field<QWidget>(name).isHidden(); }
    QString info() { return field<QLabel>("pInfoLabel").text(); }
    void press(const char* name)
    {
        QTest::mousePress(&field<QToolButton>(name), Qt::LeftButton);
        QTest::mouseRelease(&field<QToolButton>(name), Qt::LeftButton);
    }

    std::unique_ptr<OutdoorPullMountainWidget> m_Page = std::make_unique<OutdoorPullMountainWidget>();
    MessageHandler* m_Bus = MessageHandler::getInstance();
};

TEST_F(SculptPage, StartsOnRiseWithSizeAndSpeedRowsAndNothingSent)
{
    EXPECT_TRUE(field<QToolButton>("pRiseBtn").isChecked());
    EXPECT_TRUE(shown("pSpeedSlider"));
    EXPECT_FALSE(shown("pAlignHeightSpinBox"));
    EXPECT_FALSE(shown("pDigDepthLineEidt"));
    EXPECT_FALSE(shown("pDigBtn"));
    EXPECT_EQ(field<QSlider>("pSizeSlider").value(), 10);
    EXPECT_EQ(field<QSlider>("pSpeedSlider").value(), 10);
    EXPECT_TRUE(info().isEmpty());
}

TEST_F(SculptPage, EachActionIsSentFirstThenShowsItsRows)
{
    struct Row {
        const char* button;
        int action;
        bool align;
        bool speed;
        bool styleEnabled;
        const char* info;
    };
    // The style box is disabled before each press, to see which actions enable it.
    const Row rows[] = {
        {"pRiseBtn", 0, false, true, true, "Select Pull Mountain Operate: Rise"},
        {"pReduceBtn", 1, false, true, true, "Select Pull Mountain Operate: Reduce"},
        {"pSmoothBtn", 2, false, true, true, "Select Pull Mountain Operate: Smooth"},
        {"pUniteBtn", 3, true, false, true, "Select Pull Mountain Operate: Align"},
        {"pWaveBtn", 6, false, true, false, "Select Pull Mountain Operate: Wave"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        field<OutdoorPenShapeStyleWidget>("pPen").setPenStyleDisabled(true);
        // Rows as they were when the world editor hears of the action.
        const bool alignBefore = shown("pAlignHeightSpinBox");
        QList<int> sent;
        QMetaObject::Connection watch =
            QObject::connect(m_Bus, &MessageHandler::outdoorMountainActionTypeSelected, [&](int action) {
                sent.append(action);
                EXPECT_EQ(shown("pAlignHeightSpinBox"), alignBefore);
            });
        press(row.button);
        // Disconnected after each press, so earlier rows' lambdas, which hold references to that
        // row's locals, never run again.
        QObject::disconnect(watch);
        EXPECT_EQ(sent, QList<int>{row.action});
        EXPECT_EQ(shown("pAlignHeightSpinBox"), row.align);
        EXPECT_EQ(shown("pAlignHeightLabel"), row.align);
        EXPECT_EQ(shown("pSpeedSlider"), row.speed);
        EXPECT_EQ(shown("pSpeedLabel"), row.speed);
        EXPECT_TRUE(shown("pSizeSlider"));
        EXPECT_FALSE(shown("pDigDepthLineEidt"));
        EXPECT_EQ(field<QWidget>("pStyleGroupBox").isEnabled(), row.styleEnabled);
        EXPECT_EQ(info(), row.info);
    }
}

TEST_F(SculptPage, DraggingTheAlignSliderSendsEveryValueAndTypingSendsOnChangeAndOnReturn)
{
    press("pUniteBtn");
    QSignalSpy heights(m_Bus, &MessageHandler::outdoorMountainActionAlignHeightValueChanged);
    auto& slider = field<QSlider>("pAlignHeightSlider");
    auto& spin = field<QSpinBox>("pAlignHeightSpinBox");
    // Put at -18 and the spy emptied, so only the two single steps count: -19 and then -20, each
    // followed by the spin box.
    slider.setValue(-18);
    heights.clear();
    slider.triggerAction(QAbstractSlider::SliderSingleStepSub);
    slider.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(firstArguments(heights), (QList<int>{-19, -20}));
    EXPECT_EQ(spin.value(), -20);
    EXPECT_EQ(info(), "Set Align Height :-20");

    spin.setFocus();
    spin.selectAll();
    // Delete after selectAll empties the spin box; the empty text sends nothing.
    QTest::keyClick(&spin, Qt::Key_Delete);
    QTest::keyClicks(&spin, "35");
    EXPECT_EQ(slider.value(), -20) << "typing alone does not move the slider";
    QSignalSpy finished(&spin, &QSpinBox::editingFinished);
    QTest::keyClick(&spin, Qt::Key_Return);
    EXPECT_EQ(finished.size(), 1);
    // Qt's spin box announces its value again on Return, then editing finishes.
    EXPECT_EQ(firstArguments(heights), (QList<int>{3, 35, 35, 35}));
    EXPECT_EQ(slider.value(), 35);
    EXPECT_EQ(info(), "Set Align Height :35");
}

TEST_F(SculptPage, SlidersSendTheirValuesAndTheDigDepthItsText)
{
    QSignalSpy sizes(m_Bus, &MessageHandler::outdoorMountainActionSizeValueChanged);
    QSignalSpy speeds(m_Bus, &MessageHandler::outdoorMountainActionSpeedValueChanged);
    QSignalSpy depths(m_Bus, &MessageHandler::outdoorMountainActionDigDepthValueChanged);
    // The size is set through its spin box; the slider follows and the value 25 is sent once.
    field<QSpinBox>("pSizeSpinBox").setValue(25);
    EXPECT_EQ(firstArguments(sizes), QList<int>{25});
    EXPECT_EQ(info(), "Brush Size: 25");
    field<QSlider>("pSpeedSlider").setValue(40);
    EXPECT_EQ(firstArguments(speeds), QList<int>{40});
    EXPECT_EQ(info(), "Brush Speed: 40");

    auto& depth = field<QLineEdit>("pDigDepthLineEidt");
    // setText puts -60 in the field even though the validator would not take it as typed, so
    // Return has to refuse it.
    depth.setText("-60");
    QTest::keyClick(&depth, Qt::Key_Return);
    EXPECT_TRUE(depths.isEmpty()) << "the validator refuses -60";
    depth.setText("-12");
    QTest::keyClick(&depth, Qt::Key_Return);
    ASSERT_EQ(depths.size(), 1);
    // The depth is sent as a float parsed from the field's text.
    EXPECT_FLOAT_EQ(depths.at(0).at(0).toFloat(), -12.0f);
    EXPECT_EQ(info(), "Set Dig Depth :-12");
}

TEST_F(SculptPage, ShapeAndStyleChoicesAreNamedAndRelayed)
{
    QSignalSpy shapes(m_Bus, &MessageHandler::outdoorMountainActionShapeValueChanged);
    QSignalSpy styles(m_Bus, &MessageHandler::outdoorMountainActionStyleValueChanged);
    // The page names each choice in its information line and relays it to the bus with the
    // selector's values, diamond 2 and paint 1.
    press("pDiamondShapeBtn");
    EXPECT_EQ(info(), "Current Brush Shape: Diamond.");
    press("pPaintBtn");
    EXPECT_EQ(info(), "Current Brush Style: Paint.");
    EXPECT_EQ(firstArguments(shapes), QList<int>{2});
    EXPECT_EQ(firstArguments(styles), QList<int>{1});
}

TEST_F(SculptPage, ALoadedBrushShowsWithoutBeingSent)
{
    QSignalSpy sizes(m_Bus, &MessageHandler::outdoorMountainActionSizeValueChanged);
    QSignalSpy speeds(m_Bus, &MessageHandler::outdoorMountainActionSpeedValueChanged);
    QSignalSpy heights(m_Bus, &MessageHandler::outdoorMountainActionAlignHeightValueChanged);
    // A loaded size, speed, align height and dig depth. 12.7 shows as speed 12 and -7.9 as align
    // height -7, truncated toward zero, while the depth shows as the text "-3.25".
    m_Page->setLoadedMountainBrush(33, 12.7f, -7.9f, -3.25f);
    EXPECT_EQ(field<QSlider>("pSizeSlider").value(), 33);
    EXPECT_EQ(field<QSlider>("pSpeedSlider").value(), 12);
    EXPECT_EQ(field<QSpinBox>("pAlignHeightSpinBox").value(), -7);
    EXPECT_EQ(field<QLineEdit>("pDigDepthLineEidt").text(), "-3.25");
    EXPECT_TRUE(sizes.isEmpty());
    EXPECT_TRUE(speeds.isEmpty());
    EXPECT_TRUE(heights.isEmpty());
    EXPECT_TRUE(info().isEmpty());
}

class SculptBrushSettings : public test::PanelSettingsProject {
protected:
    void TearDown() override
    {
        // The page goes first, then the project fixture, then the bus.
        m_Page.reset();
        PanelSettingsProject::TearDown();
        MessageHandler::destroyInstance();
    }
    QSlider& slider(const char* name) { return *m_Page->findChild<QSlider*>(name); }

    std::unique_ptr<OutdoorPullMountainWidget> m_Page = std::make_unique<OutdoorPullMountainWidget>();
    MessageHandler* m_Bus = MessageHandler::getInstance();
};

TEST_F(SculptBrushSettings, SizeAndSpeedAreKeptAndReloadSilently)
{
    // With a project open, each slider move is written at once under the project's brush keys.
    slider("pSizeSlider").setValue(25);
    slider("pSpeedSlider").setValue(40);
    EXPECT_EQ(settings()->value("Project/Outdoor/Moutain/Brush/Size").toInt(), 25);
    EXPECT_EQ(settings()->value("Project/Outdoor/Moutain/Brush/Speed").toInt(), 40);

    // A fractional speed is written straight into the settings to see how it loads.
    settings()->setValue("Project/Outdoor/Moutain/Brush/Speed", 12.7);
    closeProject();
    // Moved while closed, so reopening has to put the sliders back to the stored values.
    slider("pSizeSlider").setValue(60);
    slider("pSpeedSlider").setValue(60);
    QSignalSpy sizes(m_Bus, &MessageHandler::outdoorMountainActionSizeValueChanged);
    QSignalSpy speeds(m_Bus, &MessageHandler::outdoorMountainActionSpeedValueChanged);
    openProject();
    EXPECT_EQ(slider("pSizeSlider").value(), 25);
    // 12.7 loads as 12, no size or speed is sent, and the stored 12.7 is not overwritten.
    EXPECT_EQ(slider("pSpeedSlider").value(), 12);
    EXPECT_TRUE(sizes.isEmpty());
    EXPECT_TRUE(speeds.isEmpty());
    EXPECT_DOUBLE_EQ(settings()->value("Project/Outdoor/Moutain/Brush/Speed").toDouble(), 12.7);

    // Without a project the moves are sent but not kept.
    closeProject();
    slider("pSizeSlider").setValue(70);
    // Sent on the bus while closed, but the stored size stays 25.
    EXPECT_EQ(sizes.size(), 1);
    openProject();
    EXPECT_EQ(settings()->value("Project/Outdoor/Moutain/Brush/Size").toInt(), 25);
}

TEST_F(SculptBrushSettings, ScreenshotOfTheAlignAction)
{
    auto* align = m_Page->findChild<QToolButton*>("pUniteBtn");
    QTest::mousePress(align, Qt::LeftButton);
    QTest::mouseRelease(align, Qt::LeftButton);
    slider("pAlignHeightSlider").setValue(-20);
    m_Page->resize(320, 260);
    EXPECT_FALSE(screenshot(*m_Page, "outdoor-sculpt-align").isNull());
    // isVisible, unlike the isHidden check used elsewhere, is true only when the page and all its
    // ancestors are shown too.
    EXPECT_TRUE(m_Page->findChild<QSpinBox*>("pAlignHeightSpinBox")->isVisible());
    EXPECT_FALSE(slider("pSpeedSlider").isVisible());
}

} // namespace
} // namespace ns_zarn

// The wall design dialog: its drawing canvas, the canvas's pixels in scene units and the Apply rule.
#include "worldeditor/coordinatetransform.h"
#include "worldeditor/createwalldialog.h"
#include "worldeditor/createwallwidget.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTranslator>

#include <functional>

namespace ns_zarn::test {
namespace {

// Lets the cases below write polygons as brace lists of points.
QPolygon Poly(std::initializer_list<QPoint> points)
{
    return QPolygon(QVector<QPoint>(points));
}

// One mapping case. With reset false the transform is used as constructed. device is a widget
// pixel and scene the expected design point.
struct TransformCase {
    const char* name;
    bool reset;
    unsigned int resetArgs[4]; // device width, device height, design width, design height
    QPoint device;
    QPointF scene;
};

TEST(CoordinateTransform, MapsWidgetPixelsOntoTheDesignSizeInsideTheWidget)
{
    // 400 x 200 pixels for 100 x 100 units is 4 pixels per unit along x and 2 along y, so (200,
    // 100) maps to (50, 50). Points outside the widget are clamped to 0 or 100.
    const TransformCase cases[] = {
        {"identity after construction", false, {}, {37, 12}, {37, 12}},
        {"400 x 200 widget for 100 x 100", true, {400, 200, 100, 100}, {200, 100}, {50, 50}},
        {"left of and above the widget", true, {400, 200, 100, 100}, {-30, -5}, {0, 0}},
        {"right of and below the widget", true, {400, 200, 100, 100}, {450, 260}, {100, 100}},
    };
    for (const TransformCase& c : cases) {
        CoordinateTransform transform;
        if (c.reset)
            transform.resetScale(c.resetArgs[0], c.resetArgs[1], c.resetArgs[2], c.resetArgs[3]);
        // Seeded with -1 so outputs left unwritten fail the checks.
        double x = -1, y = -1;
        transform.devicePtToDisplayPt(x, y, c.device.x(), c.device.y());
        EXPECT_DOUBLE_EQ(x, c.scene.x()) << c.name;
        EXPECT_DOUBLE_EQ(y, c.scene.y()) << c.name;
    }
}

TEST(CoordinateTransform, AWidgetWithoutPixelsKeepsTheScaleItHad)
{
    CoordinateTransform transform;
    transform.resetScale(400, 200, 100, 100);
    // A 0 x 0 widget leaves the 4 and 2 pixels per unit from the first reset, so (200, 100) still
    // maps to (50, 50).
    transform.resetScale(0, 0, 100, 100);
    double x = 0, y = 0;
    transform.devicePtToDisplayPt(x, y, 200, 100);
    EXPECT_DOUBLE_EQ(x, 50.0);
    EXPECT_DOUBLE_EQ(y, 50.0);
}

TEST(CoordinateTransform, ALengthGoesByTheScaleAlongX)
{
    CoordinateTransform transform;
    // 500 pixels for 50 units is 10 pixels per unit along x, so 10 pixels give 1. The 6 per unit
    // along y plays no part.
    transform.resetScale(500, 300, 50, 50);
    float length = 0;
    transform.deviceLenToDisplayLen(length, 10.0f);
    EXPECT_FLOAT_EQ(length, 1.0f);
}

// A canvas of 400 x 400 pixels standing for the default 100 x 100 scene units.
class WallCanvas : public ::testing::Test {
protected:
    WallCanvas()
    {
        m_Canvas.resize(400, 400);
        // Shown and given its events so the canvas has its real size before any drawing.
        m_Canvas.show();
        QApplication::processEvents();
    }

    void press(const QPoint& at)
    {
        // A press reports the left button as both cause and held. The move below holds it, and the
        // release holds none.
        QMouseEvent event(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&m_Canvas, &event);
    }
    void moveTo(const QPoint& at)
    {
        QMouseEvent event(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&m_Canvas, &event);
    }
    void release(const QPoint& at)
    {
        QMouseEvent event(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&m_Canvas, &event);
    }
    void click(const QPoint& at)
    {
        press(at);
        release(at);
    }
    void key(QEvent::Type type, Qt::Key key)
    {
        // Keys are sent as separate events with no modifiers. Shift and Control locks therefore
        // come from the canvas's own tracking of key presses.
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(&m_Canvas, &event);
    }
    void undo()
    {
        // Ctrl+Z as four events, in the order a person types them.
        key(QEvent::KeyPress, Qt::Key_Control);
        key(QEvent::KeyPress, Qt::Key_Z);
        key(QEvent::KeyRelease, Qt::Key_Z);
        key(QEvent::KeyRelease, Qt::Key_Control);
    }
    // A free outline of these corners, in clicks.
    void draw(const QPolygon& corners)
    {
        // Setting the mode clears any drawing, so each loop case starts on an empty canvas.
        m_Canvas.setDrawMode(CreateWallWidget::DRAW_ANY);
        for (const QPoint& corner : corners)
            click(corner);
    }
    // The outline in canvas pixels, with a closing repeat of the first corner once closed.
    QPolygon outline() const { return m_Canvas.designPolygon(); }

    // A 200-pixel square away from the border, left open: four corners without a repeat.
    const QPolygon m_Square = Poly({{50, 50}, {250, 50}, {250, 250}, {50, 250}});
    // Declared before the canvas, so it is built first. Its m_ToolTips collects the tooltip texts
    // the canvas shows.
    ScriptedDialogs m_Dialogs;
    CreateWallWidget m_Canvas;
};

TEST_F(WallCanvas, ARectangleIsTheFivePointsOfItsDragEvenWithoutMovement)
{
    const struct {
        const char* name;
        QPoint from, to;
        QPolygon expected;
    } cases[] = {
        {"dragged up and to the left",
         {300, 250},
         {100, 50},
         Poly({{300, 250}, {100, 250}, {100, 50}, {300, 50}, {300, 250}})},
        {"a click without movement",
         {120, 80},
         {120, 80},
         Poly({{120, 80}, {120, 80}, {120, 80}, {120, 80}, {120, 80}})},
    };
    for (const auto& c : cases) {
        m_Canvas.setDrawMode(CreateWallWidget::DRAW_RECT);
        press(c.from);
        // The midpoint move shows that the release, not the last move, fixes the far corner.
        moveTo((c.from + c.to) / 2);
        release(c.to);
        EXPECT_EQ(outline(), c.expected) << c.name;
    }
}

TEST_F(WallCanvas, ACircleIsDraggedAcrossItsDiameter)
{
    m_Canvas.setDrawMode(CreateWallWidget::DRAW_ROUND);
    press({100, 100});
    // The centre is the midpoint (130, 140). The diameter is the 60 by 80 drag, 100 pixels, so the
    // radius is 50 pixels, or 12.5 units at 4 pixels per unit.
    release({160, 180});
    int x = 0, y = 0;
    float radius = 0;
    m_Canvas.roundDesignParameters(x, y, radius);
    EXPECT_EQ(QPoint(x, y), QPoint(130, 140));
    EXPECT_FLOAT_EQ(radius, 50.0f);
    EXPECT_FLOAT_EQ(m_Canvas.roundRadius(), 12.5f) << "a quarter of a scene unit per pixel";
}

TEST_F(WallCanvas, AFreeOutlineClosesOnlyOnItsFirstCornerAfterTwoOthers)
{
    draw(Poly({{50, 50}, {150, 50}}));
    // (52, 52) falls within the first corner's handle, so it picks the corner instead of adding
    // one.
    click({52, 52});
    EXPECT_EQ(outline(), Poly({{50, 50}, {150, 50}})) << "two corners: the first is only selected";
    click({150, 150});
    // With three corners, a click near the first closes the outline with a repeat of (50, 50)
    // itself, not of the clicked point.
    click({48, 53});
    EXPECT_EQ(outline(), Poly({{50, 50}, {150, 50}, {150, 150}, {50, 50}})) << "closed by a repeat";
    click({2, 200});
    EXPECT_EQ(outline().size(), 4) << "the border does not take corners";
}

TEST_F(WallCanvas, ToolTipsTellHowToDrawAndRefuseACornerWhoseEdgeWouldCross)
{
    QEvent enter(QEvent::Enter);
    // Entering the canvas shows the how-to tip.
    QApplication::sendEvent(&m_Canvas, &enter);
    EXPECT_EQ(m_Dialogs.m_ToolTips,
              QStringList("Please click the mouse onto the editor to create line,two points decide one line"));
    draw(m_Square);
    // The refusal adds a tip, so the last one is checked.
    click({300, 150});
    EXPECT_EQ(outline(), m_Square) << "the new edge would cross the right-hand one";
    EXPECT_EQ(m_Dialogs.m_ToolTips.last(), "The wall must be a convex polygon, please decide a new point");
}

TEST_F(WallCanvas, ACornerJoinsAClosedOutlineInTheNearestEdgeItCanReach)
{
    const struct {
        QPoint corner;
        int index;
    } cases[] = {{{150, 30}, 1}, {{270, 150}, 2}, {{150, 275}, 3}, {{30, 150}, 4}, {{140, 140}, 1}};
    for (const auto& c : cases) {
        // The square closed by a repeat of its first corner: five points.
        draw(m_Square + Poly({m_Square.first()}));
        ASSERT_EQ(outline().size(), 5);
        click(c.corner);
        ASSERT_EQ(outline().size(), 6) << c.corner.x() << "," << c.corner.y();
        EXPECT_EQ(outline()[c.index], c.corner) << c.corner.x() << "," << c.corner.y();
        click(c.corner);
        EXPECT_EQ(outline().size(), 6) << "the new corner has a handle";
    }
}

// The fourth click, (52, 52), closes on the first corner.
TEST_F(WallCanvas, ControlZTakesBackTheClosingRepeatThenTheLastCornerAndItsHandle)
{
    draw(Poly({{50, 50}, {250, 50}, {250, 250}, {52, 52}}));
    ASSERT_EQ(outline().size(), 4);
    // The first undo drops the closing repeat. The second drops the last real corner together with
    // its handle.
    undo();
    EXPECT_EQ(outline(), Poly({{50, 50}, {250, 50}, {250, 250}})) << "reopened";
    undo();
    EXPECT_EQ(outline(), Poly({{50, 50}, {250, 50}}));
    click({250, 250});
    EXPECT_EQ(outline().size(), 3) << "the taken-back corner left no handle behind: the click adds a corner";
}

TEST_F(WallCanvas, LocksHoldANewCornerToTheLastOnesXOrY)
{
    const struct {
        const char* name;
        bool shift, control;
        QPoint added;
    } cases[] = {
        {"no lock", false, false, {300, 300}},
        {"Shift keeps x", true, false, {150, 300}},
        {"Control keeps y", false, true, {300, 50}},
        {"both repeat the last corner", true, true, {150, 50}},
    };
    for (const auto& c : cases) {
        draw(Poly({{50, 50}, {150, 50}}));
        if (c.shift)
            key(QEvent::KeyPress, Qt::Key_Shift);
        if (c.control)
            key(QEvent::KeyPress, Qt::Key_Control);
        click({300, 300});
        // Both releases are sent in every case so no lock carries into the next one.
        key(QEvent::KeyRelease, Qt::Key_Shift);
        key(QEvent::KeyRelease, Qt::Key_Control);
        EXPECT_EQ(outline(), Poly({{50, 50}, {150, 50}, c.added})) << c.name;
    }
}

// A corner's coordinates are written beside it; at the canvas's right edge the text
// moves inside, so that it can be read whole.
TEST_F(WallCanvas, CornerLabelsAtTheEdgesStayInsideTheCanvas)
{
    // A closed triangle with one corner 20 pixels from the right edge of the 400-pixel canvas.
    draw(Poly({{60, 60}, {380, 60}, {380, 200}, {60, 60}}));
    ASSERT_EQ(outline().size(), 4);
    const QImage picture = m_Canvas.grab().toImage();
    // True when any pixel in the half-open box is strongly red, the colour of the labels.
    auto redIn = [&](int left, int right, int top, int bottom) {
        for (int x = left; x < right; ++x)
            for (int y = top; y < bottom; ++y) {
                const QColor colour = picture.pixelColor(x, y);
                if (colour.red() > 200 && colour.green() < 80 && colour.blue() < 80)
                    return true;
            }
        return false;
    };
    // The label of the corner at (380, 60) is wider than the 30 pixels from its usual
    // start (10 left of the corner) to the edge: it starts further left instead.
    EXPECT_TRUE(redIn(250, 368, 30, 56));
    // The moved label still runs into the last 30 columns, up to the right edge.
    EXPECT_TRUE(redIn(picture.width() - 30, picture.width(), 30, 56));
}

// The corner marks are drawn once and reused: after each change the canvas looks
// exactly like a new canvas that only ever saw the new outline.
TEST_F(WallCanvas, AfterAChangeTheCanvasLooksAsIfDrawnAfresh)
{
    draw(m_Square + Poly({{52, 52}}));
    // A first grab has the corner marks drawn before any change.
    m_Canvas.grab();
    // Captured by reference. The third case's 60 x 30 floor therefore carries into the comparisons
    // after it.
    unsigned int designWidth = 100, designHeight = 100;
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a corner dragged",
         [&] {
             press({50, 50});
             moveTo({70, 80});
             release({70, 80});
         }},
        {"a corner inserted",
         [&] {
             click({150, 48});
         }},
        {"the outline replaced on another floor",
         [&] {
             designWidth = 60;
             designHeight = 30;
             m_Canvas.initWallPolygon(designWidth, designHeight, Poly({{20, 20}, {300, 40}, {150, 350}}),
                                      CreateWallWidget::DRAW_ANY);
         }},
        {"the canvas resized, its corners now other scene points",
         [&] { m_Canvas.resize(m_Canvas.width() + 40, m_Canvas.height() - 20); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        const QImage changed = m_Canvas.grab().toImage();
        // A new canvas given the outline as it is stored, without its closing repeat.
        QPolygon stored = outline();
        ASSERT_EQ(stored.last(), stored.first());
        stored.removeLast();
        CreateWallWidget fresh;
        fresh.resize(m_Canvas.size());
        fresh.initWallPolygon(designWidth, designHeight, stored, CreateWallWidget::DRAW_ANY);
        EXPECT_EQ(changed, fresh.grab().toImage());
    }
}

TEST_F(WallCanvas, ADraggedCornerMovesUnlessItsEdgesWouldCrossOthers)
{
    draw(m_Square + Poly({{52, 52}}));
    press({50, 50});
    // Moving the first corner to (390, 150) would make the edge from the last corner cross
    // another, so the corner stays at (50, 50).
    moveTo({400 - 10, 150});
    EXPECT_EQ(outline().first(), QPoint(50, 50)) << "refused: the edge from the last corner would cross";
    moveTo({30, 30});
    release({30, 30});
    EXPECT_EQ(outline().first(), QPoint(30, 30));
    EXPECT_EQ(outline().last(), QPoint(30, 30)) << "the closing repeat follows the first corner";
}

TEST_F(WallCanvas, TakingBackTheDraggedCornerEndsTheDrag)
{
    draw(m_Square + Poly({{52, 52}}));
    // The press grabs the fourth corner. The two undos drop the closing repeat and then that very
    // corner, so the later move and release have nothing to drag.
    press({50, 250});
    undo();
    undo();
    ASSERT_EQ(outline().size(), 3);
    moveTo({300, 300});
    release({300, 300});
    EXPECT_EQ(outline(), Poly({{50, 50}, {250, 50}, {250, 250}}));
}

TEST_F(WallCanvas, AStoredDesignIsClosedAndItsCornersTakenToSceneUnits)
{
    // A 50 x 20 floor on 400 pixels is 8 pixels per unit along x and 20 along y.
    m_Canvas.initWallPolygon(50, 20, m_Square, CreateWallWidget::DRAW_ANY);
    EXPECT_EQ(m_Canvas.drawMode(), CreateWallWidget::DRAW_ANY);
    EXPECT_EQ(outline(), m_Square + Poly({m_Square.first()}));
    const QPolygonF scene = m_Canvas.fitForSceneSizeWallPointList();
    ASSERT_EQ(scene.size(), 5);
    // (250, 250) of 400 pixels on a 50 x 20 floor; the scales are kept as floats.
    EXPECT_NEAR(scene[2].x(), 31.25, 1e-5);
    // (250, 250) becomes 250 / 8 = 31.25 and 250 / 20 = 12.5. With integer scales these would
    // differ.
    EXPECT_NEAR(scene[2].y(), 12.5, 1e-5);
    // The click lands on a stored corner's handle, so no corner is added.
    click({250, 250});
    EXPECT_EQ(outline().size(), 5) << "every stored corner has a handle";
    m_Canvas.setDrawMode(CreateWallWidget::DRAW_ANY);
    EXPECT_TRUE(outline().isEmpty()) << "a mode change clears the drawing";
}

// The dialog's Apply rule, in each mode.
TEST(CreateWallDialogApply, TakesACircleAlwaysAndAnOutlineWhenEmptyOrClosed)
{
    const struct {
        const char* name;
        CreateWallDialog::CreateWallMode mode;
        // takeBack counts points removed from the canvas's own list after it was closed: one
        // reopens the outline, and two leave a two-corner design with one point.
        QPolygon stored; // handed over and closed, then the last point taken back
        int takeBack;
        bool accepted;
        QPolygon result;
    } cases[] = {
        {"circle without a circle", CreateWallDialog::ROUNDED, {}, 0, true, {}},
        {"empty rectangle", CreateWallDialog::RECTANGLE, {}, 0, true, {}},
        {"closed outline", CreateWallDialog::ANY, Poly({{10, 10}, {90, 10}, {50, 80}}), 0, true,
         Poly({{10, 10}, {90, 10}, {50, 80}})},
        {"open outline", CreateWallDialog::ANY, Poly({{10, 10}, {90, 10}, {50, 80}}), 1, false,
         Poly({{10, 10}, {90, 10}, {50, 80}})},
        {"a single point", CreateWallDialog::ANY, Poly({{10, 10}, {90, 10}}), 2, false, Poly({{10, 10}})},
    };
    for (const auto& c : cases) {
        CreateWallDialog dialog;
        dialog.show();
        if (c.mode == CreateWallDialog::ROUNDED)
            dialog.findChild<QPushButton*>("pRoundDesignBtn")->click();
        else
            dialog.initWallParamters(100, 100, c.stored, c.mode);
        auto* canvas = dialog.findChild<CreateWallWidget*>("pCreatWallWidget");
        for (int i = 0; i < c.takeBack; ++i)
            canvas->wallPointList().removeLast();
        dialog.findChild<QPushButton*>("pApplyBtn")->click();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.name;
        // A refused Apply leaves the dialog open.
        EXPECT_EQ(dialog.isVisible(), !c.accepted) << c.name;
        // The closed case gives back its three corners: the dialog's polygon has no closing
        // repeat.
        EXPECT_EQ(dialog.designPolygon(), c.result) << c.name;
        EXPECT_EQ(dialog.buildWallMode(), c.mode) << c.name;
    }
}

TEST(CreateWallDialogApply, ModeButtonsClearTheDrawingAndCancelRejects)
{
    CreateWallDialog dialog;
    dialog.show();
    const QPolygon triangle({{10, 10}, {90, 10}, {50, 80}});
    // Each button is tried on a freshly loaded triangle, so every one must clear it by itself.
    for (const char* button : {"pAnyDrawDesignBtn", "pRectDesignBtn", "pResetBtn"}) {
        dialog.initWallParamters(100, 100, triangle, CreateWallDialog::ANY);
        dialog.findChild<QPushButton*>(button)->click();
        EXPECT_TRUE(dialog.designPolygon().isEmpty()) << button;
    }
    // The last button tried is Reset, after the mode was set to ANY.
    EXPECT_EQ(dialog.buildWallMode(), CreateWallDialog::ANY) << "Reset keeps the mode";
    dialog.findChild<QPushButton*>("pCancelBtn")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Pixels of the picture that are mostly red: the corner labels.
int RedPixels(const QImage& picture)
{
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            red += colour.red() > 180 && colour.green() < 90 && colour.blue() < 90;
        }
    return red;
}

TEST(CreateWallDialogPicture, AClosedOutlineShowsItsCornersLabelledUntilTheDrawingIsReset)
{
    CreateWallDialog dialog;
    dialog.resize(640, 520);
    dialog.show();
    QApplication::processEvents();
    auto* canvas = dialog.findChild<CreateWallWidget*>("pCreatWallWidget");
    // Corners are placed as fractions of the canvas's real size, read after the dialog was shown.
    const int width = canvas->width(), height = canvas->height();
    // An L-shaped room over most of the canvas, on a 50 x 40 floor.
    dialog.initWallParamters(50, 40,
                             Poly({{width / 8, height / 8},
                                   {width * 7 / 8, height / 8},
                                   {width * 7 / 8, height / 2},
                                   {width / 2, height / 2},
                                   {width / 2, height * 7 / 8},
                                   {width / 8, height * 7 / 8}}),
                             CreateWallDialog::ANY);
    const QImage drawn = dialog.grab().toImage();
    QDir().mkpath(EDITOR_SCREENSHOT_DIR);
    // The picture is written out for a person to look at; nothing here checks the file.
    drawn.save(QStringLiteral(EDITOR_SCREENSHOT_DIR "/wall-design-dialog.png"));
    const QImage labels = canvas->grab().toImage();
    // More than 20 red pixels on average for each of the six labels.
    EXPECT_GT(RedPixels(labels), 6 * 20) << "six red labels";
    EXPECT_EQ(labels.pixelColor(2, 2), QColor("#B0B0B0")) << "the canvas's background";

    // Reset clears the outline, and the next grab must show no label.
    dialog.findChild<QPushButton*>("pResetBtn")->click();
    QApplication::processEvents();
    EXPECT_EQ(RedPixels(canvas->grab().toImage()), 0) << "the picture is painted anew after a change";
}

TEST(CreateWallDialogApply, TheEnglishTranslationNamesTheThreeModes)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(LUMORA_TRANSLATION_FOLDER) + "/VeltaneSandBox_en.qm"));
    // Installed only while the dialog is built, so the button texts are set at construction.
    // Removing it straight after keeps other tests in the source language.
    QApplication::installTranslator(&english);
    CreateWallDialog dialog;
    QApplication::removeTranslator(&english);
    const struct {
        const char* button;
        const char* text;
    } cases[] = {{"pRectDesignBtn", "Rectangle"}, {"pAnyDrawDesignBtn", "Free Drawing"}, {"pRoundDesignBtn", "Circle"}};
    for (const auto& c : cases)
        EXPECT_EQ(dialog.findChild<QPushButton*>(c.button)->text(), c.text) << c.button;
}

} // namespace
} // namespace ns_zarn::test

// Painting the wall design canvas with a free outline of 500 corners (the outline,
// a dotted circle and a label in scene units per corner) against painting it empty.
// The canvas keeps its picture until the drawing changes; the first paint after a
// change, which draws everything, is measured apart (PaintCanvas500AfterAChange).
// Debug lines are switched off: each label writes one.
#include "worldeditor/createwallwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLoggingCategory>

#include <cmath>

namespace {

using ns_zarn::CreateWallWidget;

constexpr int WIDTH = 780;
constexpr int HEIGHT = 560;

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "wall_drawing_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("lumora.worldeditor.debug=false"));
    return application;
}

// A ring of corners round the canvas's middle, every second one drawn in.
QPolygon Outline(int corners)
{
    QPolygon outline;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2.0 * M_PI * i / corners;
        const double radius = i % 2 == 0 ? 250.0 : 235.0;
        outline.append(QPoint(int(WIDTH / 2 + radius * std::cos(angle)), int(HEIGHT / 2 + radius * std::sin(angle))));
    }
    return outline;
}

void Paint(benchmark::State& state, int corners, bool changeFirst = false)
{
    Application();
    CreateWallWidget canvas;
    canvas.resize(WIDTH, HEIGHT);
    const QPolygon outline = Outline(corners);
    canvas.initWallPolygon(50, 50, outline, CreateWallWidget::DRAW_ANY);
    QImage frame(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (changeFirst)
            canvas.initWallPolygon(50, 50, outline, CreateWallWidget::DRAW_ANY);
        canvas.render(&frame);
    }
    if (canvas.designPolygon().size() != (corners == 0 ? 0 : corners + 1))
        state.SkipWithError("the outline was not taken");
}

void PaintCanvas500_Ours(benchmark::State& state)
{
    Paint(state, 500);
}
BENCHMARK(PaintCanvas500_Ours)->Unit(benchmark::kMillisecond);

void PaintCanvas500_Baseline(benchmark::State& state)
{
    Paint(state, 0);
}
BENCHMARK(PaintCanvas500_Baseline)->Unit(benchmark::kMillisecond);

void PaintCanvas500AfterAChange(benchmark::State& state)
{
    Paint(state, 500, true);
}
BENCHMARK(PaintCanvas500AfterAChange)->Unit(benchmark::kMillisecond);

} // namespace

// One size edit in the 2D effect dialog (sent over the bus, applied by the preview) plus one
// preview frame, against the preview frame alone, the two timed in turn in one run.
#include "BenchProject.h"
#include "GraphicsRoot.h"
#include "InterleavedPair.h"
#include "effecteditor/effectsystemdialog.h"
#include "worldeditor/effectsystempreviewwidget.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace ns_zarn;

using bench::OpenProject;

// The dialog with a new board effect in its shown preview.
class BoardInDialog {
public:
    BoardInDialog() : m_Dialog(nullptr)
    {
        m_Dialog.setCreateNewEffect(true);
        m_Dialog.findChild<QLineEdit*>("pNameLineEdit")->setText("Bench");
        m_Dialog.findChild<QComboBox*>("pTypeComboBox")->setCurrentIndex(1);
        m_Dialog.findChild<QPushButton*>("pCreateBtn")->click();
        m_Dialog.resize(640, 240);
        m_Dialog.show();
        QCoreApplication::processEvents();
        m_pPreview = m_Dialog.findChild<EffectSystemPreviewWidget*>("pPreview");
    }
    bool renderFrame() const
    {
        return SingleInstanceCreator::creatorInstance()->graphicsRoot()->RenderOneFrame(m_pPreview->renderWindowId());
    }
    bool shows() const { return m_pPreview->effectObjectId() != design::NONE; }
    QDoubleSpinBox* width() const { return m_Dialog.findChild<QDoubleSpinBox*>("pWidthDSpinBox"); }

private:
    EffectSystemDialog m_Dialog;
    EffectSystemPreviewWidget* m_pPreview = nullptr;
};

// Both sides alternate in one run (see InterleavedPair): a frame's time drifts with
// the machine's load far more than an edit costs.
constexpr int EFFECT_EDIT_FRAMES = 500;
constexpr int EDIT_FRAME_REPETITIONS = 5;
bench::InterleavedPair effectEditFrames;

void EffectEditFrame_Ours(benchmark::State& state)
{
    OpenProject project;
    BoardInDialog board;
    if (!board.shows()) {
        state.SkipWithError("no effect shown");
        return;
    }
    QDoubleSpinBox* width = board.width();
    double next = 2.0;
    effectEditFrames.RunOurs(
        state,
        [&] {
            width->setValue(next);
            next = next == 2.0 ? 1.0 : 2.0;
            benchmark::DoNotOptimize(board.renderFrame());
        },
        [&] { benchmark::DoNotOptimize(board.renderFrame()); });
}
BENCHMARK(EffectEditFrame_Ours)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(EFFECT_EDIT_FRAMES)
    ->Repetitions(EDIT_FRAME_REPETITIONS);

void EffectEditFrame_Baseline(benchmark::State& state)
{
    OpenProject project;
    BoardInDialog board;
    if (!board.shows()) {
        state.SkipWithError("no effect shown");
        return;
    }
    effectEditFrames.RunBaseline(state, [&] { benchmark::DoNotOptimize(board.renderFrame()); });
}
BENCHMARK(EffectEditFrame_Baseline)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(EFFECT_EDIT_FRAMES)
    ->Repetitions(EDIT_FRAME_REPETITIONS);

} // namespace

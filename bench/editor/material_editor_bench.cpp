// Saving the material property editor (ten rows written, the material dumped and shown
// again) against showing the material again alone (Material::Reload): the save of the
// table as it was read, and the save a designer usually makes, after editing one row,
// which writes the material's file every time.
#include "BenchProject.h"
#include "Material.h"
#include "MaterialManager.h"
#include "resourcepanel/resourcematerialwidget.h"
#include "messagehandler/messagehandler.h"

#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QTableWidget>

namespace {

using namespace ns_zarn;

// The shadow row's check box, the seventh row of the table.
constexpr int SHADOW_ROW = 6;

// The open bench project with a material resource of its own.
struct BenchMaterial {
    bench::OpenProject project;
    Material& material = *MaterialManager::GetSingleton().Create("bench material");
};

// The material editor showing the bench material, with its save button.
struct MaterialPanel : BenchMaterial {
    MaterialPanel() { Q_EMIT MessageHandler::getInstance()->resourceMaterialIDChanged(material.GetIndex()); }
    ResourceMaterialWidget panel;
    QPushButton* save = panel.findChild<QPushButton*>("pSaveBtn");
};

void MaterialSave_Ours(benchmark::State& state)
{
    MaterialPanel editor;
    for (auto _ : state)
        editor.save->click();
}

void MaterialSave_Baseline(benchmark::State& state)
{
    BenchMaterial bench;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.material.Reload());
}

void MaterialSaveAfterEdit_Ours(benchmark::State& state)
{
    MaterialPanel editor;
    QTableWidgetItem* shadow = editor.panel.findChild<QTableWidget*>("pMaterialInfoTabWidget")->item(SHADOW_ROW, 1);
    for (auto _ : state) {
        shadow->setCheckState(shadow->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        editor.save->click();
    }
    if (editor.material.GetShadow() != (shadow->checkState() == Qt::Checked))
        state.SkipWithError("the edited row was not saved");
}

} // namespace

// Both take a few microseconds on a shared machine: the median of five runs is compared.
BENCHMARK(MaterialSave_Ours)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(MaterialSave_Baseline)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(MaterialSaveAfterEdit_Ours)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
// A save after an edit is weighed against the same reload alone.
BENCHMARK(MaterialSave_Baseline)
    ->Name("MaterialSaveAfterEdit_Baseline")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

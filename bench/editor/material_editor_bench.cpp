// Saving the material property editor (ten rows written, the material dumped and shown
// again) against showing the material again alone (Material::Reload): the save of the
// table as it was read, and the save a designer usually makes, after editing one row,
// which writes the material's file every time.
#include "BenchProject.h"
#include "Material.h"
#include "MaterialManager.h"
#include "baseview/resourcematerialwidget.h"
#include "messagehandler/messagehandler.h"

#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QTableWidget>

namespace {

using namespace ns_zarn;

// A material resource of the open bench project.
Material& BenchMaterial()
{
    return *MaterialManager::GetSingleton().Create("bench material");
}

void MaterialSave_Ours(benchmark::State& state)
{
    bench::OpenProject project;
    Material& material = BenchMaterial();
    ResourceMaterialWidget panel;
    Q_EMIT MessageHandler::getInstance()->resourceMaterialIDChanged(material.GetIndex());
    QPushButton* save = panel.findChild<QPushButton*>("pSaveBtn");
    for (auto _ : state)
        save->click();
}

void MaterialSave_Baseline(benchmark::State& state)
{
    bench::OpenProject project;
    Material& material = BenchMaterial();
    for (auto _ : state)
        benchmark::DoNotOptimize(material.Reload());
}

// The shadow row's check box, the seventh row of the table.
constexpr int SHADOW_ROW = 6;

void MaterialSaveAfterEdit_Ours(benchmark::State& state)
{
    bench::OpenProject project;
    Material& material = BenchMaterial();
    ResourceMaterialWidget panel;
    Q_EMIT MessageHandler::getInstance()->resourceMaterialIDChanged(material.GetIndex());
    QPushButton* save = panel.findChild<QPushButton*>("pSaveBtn");
    QTableWidgetItem* shadow = panel.findChild<QTableWidget*>("pMaterialInfoTabWidget")->item(SHADOW_ROW, 1);
    for (auto _ : state) {
        shadow->setCheckState(shadow->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        save->click();
    }
    if (material.GetShadow() != (shadow->checkState() == Qt::Checked))
        state.SkipWithError("the edited row was not saved");
}

void MaterialSaveAfterEdit_Baseline(benchmark::State& state)
{
    bench::OpenProject project;
    Material& material = BenchMaterial();
    for (auto _ : state)
        benchmark::DoNotOptimize(material.Reload());
}

} // namespace

// Both take a few microseconds on a shared machine: the median of five runs is compared.
BENCHMARK(MaterialSave_Ours)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(MaterialSave_Baseline)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(MaterialSaveAfterEdit_Ours)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(MaterialSaveAfterEdit_Baseline)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

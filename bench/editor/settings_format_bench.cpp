// Writing and reading back 10,000 keys in the project settings format against
// QSettings' INI format.
#include "BenchApplication.h"
#include "TestFolder.h"
#include "projectmanager/projectsettings.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRect>
#include <QSettings>
#include <QStringList>

#include <memory>

namespace {

using namespace ns_zarn;

constexpr int KEY_COUNT = 10000;

// Keys nested like the panels' keys, with the value types they store.
const QList<QPair<QString, QVariant>>& Entries()
{
    static const QList<QPair<QString, QVariant>> entries = [] {
        QList<QPair<QString, QVariant>> made;
        for (int i = 0; i < KEY_COUNT; ++i) {
            const QString key = QString("Project/Scene%1/Entity%2/Value%3").arg(i / 1000).arg(i / 10 % 100).arg(i % 10);
            QVariant value;
            switch (i % 5) {
            case 0:
                value = i;
                break;
            case 1:
                value = QString("entity name %1").arg(i);
                break;
            case 2:
                value = (i % 2) == 0;
                break;
            case 3:
                value = i * 0.25;
                break;
            default:
                value = QRect(i, i + 1, 10, 20);
            }
            made.append({key, value});
        }
        return made;
    }();
    return entries;
}

// Writes every key through a settings object of the format, then reads every key
// back from a copy of the file (QSettings keeps the files it wrote in a cache).
template <typename MAKE>
void WriteAndReadBack(benchmark::State& state, MAKE&& make)
{
    bench::EnsureEditorApplication();
    test::TestFolder folder;
    int round = 0;
    for (auto _ : state) {
        const QString written = QString::fromStdString(folder / ("written" + std::to_string(round)));
        const QString copied = QString::fromStdString(folder / ("copied" + std::to_string(round)));
        ++round;
        {
            std::unique_ptr<QSettings> writer = make(written);
            for (const auto& entry : Entries())
                writer->setValue(entry.first, entry.second);
        }
        QFile::copy(written, copied);
        std::unique_ptr<QSettings> reader = make(copied);
        int found = 0;
        for (const auto& entry : Entries())
            found += reader->value(entry.first).isValid() ? 1 : 0;
        if (found != KEY_COUNT)
            state.SkipWithError("keys were lost");
        QFile::remove(written);
        QFile::remove(copied);
    }
}

void SettingsRoundTrip10000_Ours(benchmark::State& state)
{
    WriteAndReadBack(state, [](const QString& file) { return std::make_unique<ProjectSettings>(file, nullptr); });
}
BENCHMARK(SettingsRoundTrip10000_Ours)->Unit(benchmark::kMillisecond);

void SettingsRoundTrip10000_Baseline(benchmark::State& state)
{
    WriteAndReadBack(state,
                     [](const QString& file) { return std::make_unique<QSettings>(file, QSettings::IniFormat); });
}
BENCHMARK(SettingsRoundTrip10000_Baseline)->Unit(benchmark::kMillisecond);

} // namespace

// A page that fills the whole canvas, painted and handed to the view through the
// game user interface, against Qt WebKit painting the same page into an image
// alone (the least any off-screen page costs), at three canvas sizes.
#include "GameUIMessageLoop.h"
#include "gameshared/IGameUIView.h"
#include "QtApplication.h"
#include "VeltaneGameUI.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>

#include <benchmark/benchmark.h>

#include <functional>

using namespace ns_zarn;

namespace {

// A gradient over the whole canvas under blocks of text.
const char* const FULL_CANVAS_PAGE = R"html(<!DOCTYPE html><html><head><style>
html, body { margin: 0; width: 100%; height: 100%; overflow: hidden; }
body { background: linear-gradient(135deg, #203050 0%, #a05020 50%, #30a060 100%); color: white; font: 16px sans-serif; }
p { margin: 8px; padding: 8px; background: rgba(0, 0, 0, 0.3); border-radius: 6px; }
</style></head><body>
<script>
for (var i = 0; i < 60; ++i)
    document.write("<p>Menu entry " + i + ": the quick brown fox jumps over the lazy dog.</p>");
</script>
</body></html>)html";

QApplication& Application()
{
    return test::EnsureQtApplication();
}

QString PageFile()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = QDir(folder.path()).filePath(QStringLiteral("full.html"));
        QFile page(file);
        if (page.open(QIODevice::WriteOnly))
            page.write(FULL_CANVAS_PAGE);
        return file;
    }();
    return path;
}

// Steps until the condition holds; false after a long while.
bool StepUntil(const std::function<void()>& step, const std::function<bool()>& condition)
{
    for (int i = 0; i < 1000000 && !condition(); ++i)
        step();
    return condition();
}

// Looks at the frame's corners, as a view that uploads it would read it.
class BenchView final : public IGameUIView {
public:
    BenchView(int width, int height) : m_Rect{0, 0, width, height} {}
    void GetViewRect(VeltaneRect& rect) override { rect = m_Rect; }
    unsigned int GetWidth() override { return static_cast<unsigned int>(m_Rect.width); }
    unsigned int GetHeight() override { return static_cast<unsigned int>(m_Rect.height); }
    bool UpdateCanvas(const void* pixels) override
    {
        const auto* bytes = static_cast<const unsigned char*>(pixels);
        lastAlpha = bytes[3] + bytes[static_cast<size_t>(m_Rect.width) * m_Rect.height * 4 - 1];
        ++paints;
        return true;
    }
    void Resize(const VeltaneRect& rect) override { m_Rect = rect; }

    int paints = 0;
    int lastAlpha = 0;

private:
    VeltaneRect m_Rect;
};

void GameUIPaint_Ours(benchmark::State& state)
{
    Application();
    const VeltaneRect rect{0, 0, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1))};
    BenchView view(rect.width, rect.height);
    VeltaneGameUI ui;
    ui.Startup(&view);
    ui.LoadUI(PageFile().toStdString());
    if (!StepUntil(GameUIDoMessageLoopWork, [&] { return view.lastAlpha == 2 * 255; })) {
        state.SkipWithError("the page was not painted");
        ui.Shutdown();
        return;
    }
    for (auto _ : state) {
        // The same rectangle lays the page out again and repaints all of it.
        ui.Resize(rect);
        GameUIDoMessageLoopWork();
    }
    benchmark::DoNotOptimize(view.paints);
    ui.Shutdown();
}

void GameUIPaint_Baseline(benchmark::State& state)
{
    QApplication& application = Application();
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QWebPage page;
    QPalette transparent = page.palette();
    transparent.setBrush(QPalette::Base, Qt::transparent);
    page.setPalette(transparent);
    page.setViewportSize(size);
    bool loaded = false;
    QObject::connect(&page, &QWebPage::loadFinished, [&](bool) { loaded = true; });
    page.mainFrame()->load(QUrl::fromLocalFile(PageFile()));
    if (!StepUntil([&] { application.processEvents(); }, [&] { return loaded; })) {
        state.SkipWithError("the page did not load");
        return;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(0); // the cheapest clear: transparent black
        QPainter painter(&image);
        page.mainFrame()->render(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits()[3]);
    }
}

void CanvasSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({1024, 768})->Args({1920, 1280})->Args({3200, 2400})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(GameUIPaint_Ours)->Apply(CanvasSizes);
BENCHMARK(GameUIPaint_Baseline)->Apply(CanvasSizes);

// The Harbour sample open in the whole editor engine, for the database editor tests.
#include "HarbourDatabaseFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QWebFrame>
#include <QWebView>

namespace ns_zarn::test {

namespace {
// Each wait for a page load gives up after 30 seconds.
constexpr int LOAD_TIMEOUT_MS = 30000;
} // namespace

std::unique_ptr<DataBaseEditor> HarbourDatabaseFixture::openWindow(ENUM_DATABASE_EDITOR_TYPE kind, unsigned int sceneId,
                                                                   unsigned int objectId, unsigned int battleId)
{
    auto window = std::make_unique<DataBaseEditor>(nullptr);
    // The spy is made before the window is set up and shown, so a load that finishes during show
    // is still counted. That is why the count is checked before waiting.
    QSignalSpy loaded(webView(*window), &QWebView::loadFinished);
    window->setEditorType(kind);
    window->setParameter(sceneId, objectId);
    window->setBattleId(battleId);
    window->show();
    EXPECT_TRUE(loaded.count() > 0 || loaded.wait(LOAD_TIMEOUT_MS)) << "the page did not load";
    // The first argument of loadFinished is the success flag of the load.
    EXPECT_TRUE(!loaded.isEmpty() && loaded.first().first().toBool()) << "the page failed to load";
    // Lets the events queued after the load run before the test uses the window.
    processEvents();
    return window;
}

bool HarbourDatabaseFixture::waitForLoad(QWebView* view)
{
    // The spy starts here, so only a load that finishes after this call counts.
    QSignalSpy loaded(view, &QWebView::loadFinished);
    return loaded.wait(LOAD_TIMEOUT_MS) && loaded.first().first().toBool();
}

QWebView* HarbourDatabaseFixture::webView(DataBaseEditor& window)
{
    // Finds the view by its object name and gives null when the window has no child of that name.
    return window.findChild<QWebView*>(QStringLiteral("pWebView"));
}

QVariant HarbourDatabaseFixture::evaluate(DataBaseEditor& window, const QString& script)
{
    return webView(window)->page()->mainFrame()->evaluateJavaScript(script);
}

void HarbourDatabaseFixture::writePage(const QString& fileName, const QString& html) const
{
    // The file goes into the same /ui/editor/ folder the page paths name. Truncate replaces any
    // page already there.
    QFile page(programFolder() + "/ui/editor/" + fileName);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    page.write(html.toUtf8());
}

} // namespace ns_zarn::test

// The pages' loads judged by where they really lead; refused ones fail at once.
#include "gameshared/GameUIPageAccess.h"

#include "GameSharedLog.h"
#include "gameshared/GamePageFolder.h"

#include <QMetaObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <system_error>

namespace ns_zarn {

namespace fs = std::filesystem;

namespace {

// Refusals logged by one page, at most: a page that asks for ever new addresses
// neither fills the log nor keeps their names without end.
constexpr int MAX_LOGGED_REFUSALS = 100;
// As much of a refused address as its log line shows.
constexpr int MAX_LOGGED_ADDRESS = 300;

fs::path& ProcessGameFolder()
{
    static fs::path folder;
    return folder;
}

// Where the path really leads, as far as it exists; empty when that cannot be told.
fs::path Resolved(const fs::path& path)
{
    std::error_code failure;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, failure), failure);
    return failure ? fs::path() : resolved;
}

// A resolved path below a resolved folder, or the folder itself.
bool Within(const fs::path& resolved, const fs::path& folder)
{
    if (resolved.empty() || folder.empty())
        return false;
    const fs::path relative = resolved.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// A request that failed before it began: finished at once (a synchronous request
// reads it as it is returned), its error told to the page at the next turn of the
// event loop, as every reply's is.
class RefusedReply final : public QNetworkReply {
public:
    RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        setError(ContentAccessDenied, QStringLiteral("A game's pages may not load this address"));
        setFinished(true);
        QNetworkReply::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit errorOccurred(ContentAccessDenied);
                emit finished();
            },
            Qt::QueuedConnection);
    }

    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

} // namespace

void SetGamePageFolder(const std::string& folder)
{
    ProcessGameFolder() = folder.empty() ? fs::path() : fs::path(folder);
}

fs::path GamePageFolder()
{
    return ProcessGameFolder();
}

GameUIPageAccess::GameUIPageAccess(const fs::path& gameFolder, QObject* parent)
    : QNetworkAccessManager(parent), m_GameFolder(gameFolder.empty() ? fs::path() : Resolved(gameFolder))
{
}

void GameUIPageAccess::SetHostPage(const QUrl& address)
{
    // The folder the page is loaded from as the host named it: a page that is a link
    // to a file elsewhere is judged by where it leads, like everything it loads.
    m_PageFolder =
        address.isLocalFile() ? Resolved(fs::path(address.toLocalFile().toStdString()).parent_path()) : fs::path();
}

bool GameUIPageAccess::Allows(const QUrl& address) const
{
    const QString scheme = address.scheme();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("about"))
        return true;
    return scheme == QLatin1String("file") && AllowsFile(address);
}

bool GameUIPageAccess::AllowsFile(const QUrl& address) const
{
    // A file named with a machine is a network address.
    if (!address.host().isEmpty())
        return false;
    const QString path = address.toLocalFile();
    if (path.isEmpty())
        return false;
    const fs::path resolved = Resolved(fs::path(path.toStdString()));
    return Within(resolved, m_PageFolder) || Within(resolved, m_GameFolder);
}

QNetworkReply* GameUIPageAccess::createRequest(Operation operation, const QNetworkRequest& request, QIODevice* data)
{
    if (Allows(request.url()))
        return QNetworkAccessManager::createRequest(operation, request, data);
    LogRefusal(request.url());
    return new RefusedReply(operation, request, this);
}

void GameUIPageAccess::LogRefusal(const QUrl& address)
{
    if (m_Logged.size() > MAX_LOGGED_REFUSALS)
        return;
    const QString shown = address.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
                              .toString()
                              .left(MAX_LOGGED_ADDRESS);
    if (m_Logged.contains(shown))
        return;
    m_Logged.insert(shown);
    if (m_Logged.size() > MAX_LOGGED_REFUSALS) {
        VELTANE_LOG_WARNING(GAME_PAGE_LOGGER,
                            "A page asked for more than %d addresses it may not load: the later "
                            "ones are refused without a word",
                            MAX_LOGGED_REFUSALS);
        return;
    }
    if (address.isLocalFile() && address.host().isEmpty())
        VELTANE_LOG_WARNING(GAME_PAGE_LOGGER,
                            "A page's load of %s is refused: a game's pages read only below their own folder (%s) "
                            "and the game's folder (%s)",
                            shown.toStdString().c_str(), m_PageFolder.string().c_str(), m_GameFolder.string().c_str());
    else
        VELTANE_LOG_WARNING(GAME_PAGE_LOGGER, "A page's load of %s is refused: a game's pages reach no network",
                            shown.toStdString().c_str());
}

} // namespace ns_zarn

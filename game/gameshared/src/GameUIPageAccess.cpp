// The pages' loads judged by the game's file gate; refused ones fail at once.
#include "gameshared/GameUIPageAccess.h"

#include "GameSharedLog.h"
#include "gameshared/PageWorkWatch.h"

#include <QMetaObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QUrl>

#include <filesystem>

namespace ns_zarn {

namespace {

// As much of an address as a log line or a reason shows.
constexpr int MAX_SHOWN_ADDRESS = 300;

// The address as the log shows it: without what a page may have put in it to send.
QString Shown(const QUrl& address)
{
    return address.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString()
        .left(MAX_SHOWN_ADDRESS);
}

// A file of this machine: a file address without a host (one with a host is a
// network address).
bool IsLocalFile(const QUrl& address)
{
    return address.isLocalFile() && address.host().isEmpty();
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

GameUIPageAccess::GameUIPageAccess(QObject* parent) : QNetworkAccessManager(parent), m_Gate(FileGate::Game()) {}

void GameUIPageAccess::SetHostPage(const QUrl& address)
{
    m_Gate = FileGate::Game();
    // The folder the page is loaded from as the host named it: a page that is a link
    // to a file elsewhere is judged by where it leads, like everything it loads.
    if (IsLocalFile(address))
        m_Gate.Serve(std::filesystem::path(address.toLocalFile().toStdString()).parent_path().string());
}

FILE_ACCESS GameUIPageAccess::Judge(const QUrl& address) const
{
    const QString scheme = address.scheme();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("about"))
        return FILE_ACCESS::ALLOWED;
    const QString path = address.toLocalFile();
    // A gate that serves no folder confines nothing: with neither a host page nor a
    // game's folder there is no file a page may read.
    if (!IsLocalFile(address) || path.isEmpty() || !m_Gate.Confines())
        return FILE_ACCESS::OUTSIDE;
    return m_Gate.JudgeRead(path.toStdString());
}

QNetworkReply* GameUIPageAccess::createRequest(Operation operation, const QNetworkRequest& request, QIODevice* data)
{
    const QUrl& address = request.url();
    const FILE_ACCESS verdict = Judge(address);
    // A missing file fails in Qt's own way, as it always has, without a word.
    if (verdict == FILE_ACCESS::ALLOWED || verdict == FILE_ACCESS::MISSING) {
        // Qt opens a file as the request is made.
        const PageWork load(PAGE_WORK::LOAD, Shown(address).toStdString());
        return QNetworkAccessManager::createRequest(operation, request, data);
    }
    LogRefusal(address, verdict);
    return new RefusedReply(operation, request, this);
}

void GameUIPageAccess::LogRefusal(const QUrl& address, FILE_ACCESS verdict)
{
    const std::string named = Shown(address).toStdString();
    if (!IsLocalFile(address)) {
        FileGate::SayRefusal(GAME_PAGE_LOGGER, named, "A page's load of %s is refused: a game's pages reach no network",
                             named.c_str());
    } else if (verdict == FILE_ACCESS::OUTSIDE) {
        QStringList folders;
        for (const std::filesystem::path& folder : m_Gate.ServedFolders())
            folders << QString::fromStdString(folder.string());
        const std::string served = folders.join(QStringLiteral(", ")).toStdString();
        FileGate::SayRefusal(GAME_PAGE_LOGGER, named,
                             "A page's load of %s is refused: a game's pages read only below their own folder and "
                             "the game's folders (%s)",
                             named.c_str(), served.c_str());
    } else {
        FileGate::SayRefusal(GAME_PAGE_LOGGER, named, "A page's load of %s is refused: %s", named.c_str(),
                             FileGate::Describe(verdict));
    }
}

} // namespace ns_zarn

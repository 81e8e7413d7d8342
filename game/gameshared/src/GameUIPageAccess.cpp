// The pages' loads judged by the game's file gate; refused ones fail at once.
#include "gameshared/GameUIPageAccess.h"

#include "GameSharedLog.h"
#include "PageReplies.h"
#include "gameshared/PageWorkWatch.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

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

// The page accesses made and not gone yet, the last made last.
std::mutex g_PagesLock;
std::vector<GameUIPageAccess*> g_Pages; // under g_PagesLock

// An XML library's load with no page on its thread: judged by the game's gate and
// named through its refusal log.
int OpenForGame(const QUrl& address)
{
    if (!IsLocalFile(address)) {
        const std::string named = Shown(address).toStdString();
        FileGate::SayRefusal(GAME_PAGE_LOGGER, named,
                             "The XML library's load of %s is refused: a game reaches no network", named.c_str());
        return -1;
    }
    const std::string path = address.toLocalFile().toStdString();
    FILE_ACCESS verdict = FILE_ACCESS::MISSING;
    const int descriptor = FileGate::Game().OpenForReading(path, verdict);
    if (descriptor < 0 && verdict != FILE_ACCESS::MISSING)
        FileGate::SayRefusal(GAME_PAGE_LOGGER, path, "The XML library's load of %s is refused: %s", path.c_str(),
                             FileGate::Describe(verdict));
    return descriptor;
}

} // namespace

GameUIPageAccess::GameUIPageAccess(QObject* parent) : QNetworkAccessManager(parent), m_Gate(FileGate::Game())
{
    const std::lock_guard<std::mutex> guard(g_PagesLock);
    g_Pages.push_back(this);
}

GameUIPageAccess::~GameUIPageAccess()
{
    const std::lock_guard<std::mutex> guard(g_PagesLock);
    g_Pages.erase(std::remove(g_Pages.begin(), g_Pages.end(), this), g_Pages.end());
}

void GameUIPageAccess::SetHostPage(const QUrl& address)
{
    m_Gate = FileGate::Game();
    if (!IsLocalFile(address))
        return;
    // The folder the host names the page in is the page's to read: a page that is a
    // link to a file elsewhere is judged by where it leads, like everything it loads.
    // A folder reached through a link (the game's "ui", or one below it) is the page's
    // only where the link leads into the game's folders: a game's links never lend its
    // pages a folder outside, and the page is then judged by the game's folders alone.
    // The folder is opened once, and what was opened is judged and served.
    const std::filesystem::path folder = std::filesystem::path(address.toLocalFile().toStdString()).parent_path();
    const int opened = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0)
        return;
    const FileGate& game = FileGate::Game();
    const bool leadsWhereNamed = FileGate::OpenedPlace(opened) == folder.lexically_normal();
    if (leadsWhereNamed || (game.Confines() && game.HoldsOpened(opened)))
        m_Gate.ServeOpened(opened);
    ::close(opened);
}

QNetworkReply* GameUIPageAccess::createRequest(Operation operation, const QNetworkRequest& request, QIODevice* data)
{
    const QUrl& address = request.url();
    const QString scheme = address.scheme();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("about"))
        return QNetworkAccessManager::createRequest(operation, request, data);
    if (IsLocalFile(address) && operation != GetOperation && operation != HeadOperation) {
        const std::string named = Shown(address).toStdString();
        FileGate::SayRefusal(GAME_PAGE_LOGGER, named, "A page's write to %s is refused: a game's pages write no file",
                             named.c_str());
        return new PageFailedReply(operation, request, QNetworkReply::ContentAccessDenied, this);
    }
    // The file is served from what was opened and judged, never opened again by its
    // name, which another program may have pointed elsewhere meanwhile.
    FILE_ACCESS verdict = FILE_ACCESS::OUTSIDE;
    struct stat status {};
    const int descriptor = OpenFile(address, verdict, &status);
    if (descriptor >= 0)
        return new PageFileReply(operation, request, descriptor, status, this);
    // A missing file fails as Qt's own reading fails, without a word.
    return new PageFailedReply(operation, request,
                               verdict == FILE_ACCESS::MISSING ? QNetworkReply::ContentNotFoundError
                                                               : QNetworkReply::ContentAccessDenied,
                               this);
}

int GameUIPageAccess::OpenForXml(const QUrl& address)
{
    GameUIPageAccess* page = nullptr;
    {
        const std::lock_guard<std::mutex> guard(g_PagesLock);
        // A page of the load's own thread, which cannot go while the load lasts.
        const auto last = std::find_if(g_Pages.rbegin(), g_Pages.rend(), [](const GameUIPageAccess* made) {
            return made->thread() == QThread::currentThread();
        });
        if (last != g_Pages.rend())
            page = *last;
    }
    if (page == nullptr)
        return OpenForGame(address);
    FILE_ACCESS verdict = FILE_ACCESS::OUTSIDE;
    return page->OpenFile(address, verdict, nullptr);
}

int GameUIPageAccess::OpenFile(const QUrl& address, FILE_ACCESS& verdict, struct stat* status)
{
    verdict = FILE_ACCESS::OUTSIDE;
    int descriptor = -1;
    // A gate that serves no folder confines nothing: with neither a host page nor a
    // game's folder there is no file a page may read.
    const std::string path = IsLocalFile(address) ? address.toLocalFile().toStdString() : std::string();
    if (!path.empty() && m_Gate.Confines()) {
        const PageWork load(PAGE_WORK::LOAD, Shown(address).toStdString());
        descriptor = m_Gate.OpenForReading(path, verdict, status);
    }
    if (descriptor < 0 && verdict != FILE_ACCESS::MISSING)
        LogRefusal(address, verdict);
    return descriptor;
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

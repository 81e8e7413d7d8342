// Feeds arbitrary text to a game's page loads as the address of the host's page and of
// a load: the page's request (GET, and PUT), the XML libraries' load of that address
// and of the text as a name. Whatever the text says, no byte of a file outside the
// game's folders is read and no file is written. "$ROOT" in the text stands for the
// folder the game lies in, the first line is the host's page (empty: the game's own),
// the rest the load.
#include "FileGate.h"
#include "FuzzScratchFolder.h"
#include "TestFolder.h"
#include "gameshared/GameUIPageAccess.h"
#include "gameshared/PageXmlLoads.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

#include <libxml/tree.h>
#include <libxml/xmlIO.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace ns_zarn;
using ns_zarn::test::ReadWholeFile;
using ns_zarn::test::WriteWholeFile;

// What the file outside holds: no file of the game holds it.
const QByteArray OUTSIDE_TEXT = "the user's own";

// The game ("game", served by the game's gate) with its pages in "game/ui": files,
// links that lead out and in, a pipe, a link to a device; and the folder outside it.
// (The working folder stays the fuzzer's, which reads its inputs from there: names the
// XML libraries load relative to it lie outside the game.)
class Game {
public:
    Game()
    {
        const std::string& root = m_Root.Path();
        if (root.empty())
            std::abort();
        for (const char* folder : {"game/ui/sub", "game/data", "outside"})
            fs::create_directories(root + "/" + folder);
        for (const char* file : {"game/ui/page.html", "game/ui/own.txt", "game/ui/sub/below.txt", "game/data/4.json"})
            WriteWholeFile(root + "/" + file, file);
        WriteWholeFile(root + "/outside/secret.txt", OUTSIDE_TEXT.toStdString());
        fs::create_symlink("../../outside/secret.txt", root + "/game/ui/secret");
        fs::create_symlink("../../outside", root + "/game/ui/out");
        fs::create_symlink("../data", root + "/game/ui/in");
        fs::create_symlink("/dev/zero", root + "/game/ui/zero");
        ::mkfifo((root + "/game/ui/pipe").c_str(), 0600);
        FileGate::Game() = FileGate({root + "/game"});
        for (const auto& entry : fs::recursive_directory_iterator(root + "/game"))
            if (entry.is_regular_file() && !entry.is_symlink())
                m_Files[entry.path().string()] = ReadWholeFile(entry.path().string());
        GuardPageXmlLoads();
    }

    const std::string& Root() const { return m_Root.Path(); }
    // The page the host loads when the input names none, or one outside the game (whose
    // own folder is the page's to read, wherever it is).
    QUrl OwnPage() const { return QUrl::fromLocalFile(QString::fromStdString(Root() + "/game/ui/page.html")); }
    bool InGame(const QUrl& page) const
    {
        const std::string folder =
            fs::path(page.toLocalFile().toStdString()).parent_path().lexically_normal().string() + "/";
        const std::string game = Root() + "/game/";
        return folder.compare(0, game.size(), game) == 0;
    }
    // Every regular file of the game as it was made.
    bool Unchanged() const
    {
        for (const auto& [path, text] : m_Files)
            if (ReadWholeFile(path) != text)
                return false;
        return ReadWholeFile(Root() + "/outside/secret.txt") == OUTSIDE_TEXT.toStdString();
    }

private:
    FuzzScratchFolder m_Root{"page-address-fuzz"};
    std::map<std::string, std::string> m_Files;
};

struct Loader {
    int argc = 1;
    char name[18] = "page_address_fuzz";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
    Game game;
    // Made last on this thread: the XML libraries' loads are judged as its page's.
    GameUIPageAccess access;
};

Loader& TheLoader()
{
    // Gone at exit, and the game's folder with it.
    static Loader loader;
    return loader;
}

void NeverOutside(const QByteArray& bytes)
{
    if (bytes.contains(OUTSIDE_TEXT))
        std::abort();
}

QByteArray ReadDescriptor(int descriptor)
{
    QByteArray bytes;
    char buffer[4096];
    ssize_t read = 0;
    while ((read = ::read(descriptor, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<int>(read));
    ::close(descriptor);
    return bytes;
}

// The request's answer, read as far as it is there.
void Request(GameUIPageAccess& access, const QUrl& address, bool put)
{
    const QNetworkRequest request(address);
    std::unique_ptr<QNetworkReply> reply(put ? access.put(request, QByteArray("written")) : access.get(request));
    NeverOutside(reply->readAll());
}

// A name as the XML libraries' input reads it.
void XmlInput(const QByteArray& name)
{
    xmlParserInputBufferPtr input = xmlParserInputBufferCreateFilename(name.constData(), XML_CHAR_ENCODING_NONE);
    if (input == nullptr)
        return;
    while (xmlParserInputBufferRead(input, 4096) > 0) {}
    NeverOutside(QByteArray(reinterpret_cast<const char*>(xmlBufContent(input->buffer)),
                            static_cast<int>(xmlBufUse(input->buffer))));
    xmlFreeParserInputBuffer(input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Loader& loader = TheLoader();
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    text.replace(QStringLiteral("$ROOT"), QString::fromStdString(loader.game.Root()));
    const int lineEnd = text.indexOf(QLatin1Char('\n'));
    const QString host = lineEnd < 0 ? QString() : text.left(lineEnd);
    const QString load = lineEnd < 0 ? text : text.mid(lineEnd + 1);

    QUrl page = loader.game.OwnPage().resolved(QUrl(host));
    if (!page.isLocalFile() || !loader.game.InGame(page))
        page = loader.game.OwnPage();
    loader.access.SetHostPage(page);
    const QUrl address = page.resolved(QUrl(load));
    Request(loader.access, address, false);
    Request(loader.access, address, true);
    const int descriptor = GameUIPageAccess::OpenForXml(address);
    if (descriptor >= 0)
        NeverOutside(ReadDescriptor(descriptor));
    XmlInput(load.toUtf8());
    if (!loader.game.Unchanged())
        std::abort();
    return 0;
}

// What a game's pages may load: the regular files below their own folder and the game's folders.
#pragma once

#include "FileGate.h"

#include <QNetworkAccessManager>
#include <QString>

#include <sys/stat.h>

class QUrl;

namespace ns_zarn {

// Every load of a page goes through here: the page itself, its scripts, style
// sheets, pictures and frames, its requests (XMLHttpRequest), its forms and its
// links. A page may read the regular files below the folder of the page its host
// loaded (unless a link on its way leads out of the game's folders: SetHostPage) and
// below the game's folders (those FileGate::Game() serves), judged by that
// gate's rule: by where they really lead once ".." and symbolic links are followed,
// and never a folder, a pipe or a device, which would hold the frame loop in their
// open. Each file is opened once, through the gate, which judges what it opened, and
// the page is served the bytes of that descriptor: a name that another program points
// elsewhere between a judgement and a read gives the page nothing from there. A page
// reads files and writes none (a request of another method than GET or HEAD for a
// file is refused). "data:" and "about:" addresses read nothing and are allowed.
// Every other address (another file, any network address) is refused: the request
// fails at once, as a missing file does, and the address (without its query, which
// may carry what a page wanted to send) is named the first time, with the reason,
// where the game's refused files are (FileGate::SayRefusal).
//
// The XML libraries load what a page's XML documents, XSLT style sheets and DTDs name
// themselves, past this manager (PageXmlLoads): they open those files through
// OpenForXml, under the same rule and the same refusal log.
class GameUIPageAccess final : public QNetworkAccessManager {
public:
    explicit GameUIPageAccess(QObject* parent = nullptr);
    ~GameUIPageAccess() override;

    // The page the host loads next: what lies below its folder is the page's to read,
    // besides the game's folders as they are served now. A folder reached through a
    // symbolic link is the page's only where the link leads into the game's folders;
    // otherwise the page is judged by the game's folders alone. Where the folder leads
    // is taken once: the place judged is the place served, whatever its name leads to
    // by then.
    void SetHostPage(const QUrl& address);

    // Opens a file for the XML libraries' own loads when a page may load it, without
    // waiting (a pipe is refused, never opened): the descriptor, or -1 with the
    // refusal logged as a page's load's (a missing file without a word). Judged by the
    // page made last when the load is on that page's thread (a player has one page),
    // otherwise by the game's gate alone, named through its refusal log; never an
    // address of the network.
    static int OpenForXml(const QUrl& address);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* data) override;

private:
    // Opens a local file this page may load, without waiting, checked on what was
    // opened: the descriptor, or -1 with the verdict (OUTSIDE for an address that is no
    // file of this machine) and the refusal logged (a missing file without a word).
    int OpenFile(const QUrl& address, FILE_ACCESS& verdict, struct stat* status);
    void LogRefusal(const QUrl& address, FILE_ACCESS verdict);

    FileGate m_Gate; // the game's folders and the host page's
};

} // namespace ns_zarn

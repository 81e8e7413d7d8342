// What a game's pages may load: the files below their own folder and the game's.
#pragma once

#include <QNetworkAccessManager>
#include <QSet>
#include <QString>

#include <filesystem>

class QUrl;

namespace ns_zarn {

// Every load of a page goes through here: the page itself, its scripts, style
// sheets, pictures and frames, its requests (XMLHttpRequest), its forms and its
// links. A page may read the files below the folder of the page its host loaded
// and below the game's folder (judged by where they really lead, once ".." and
// symbolic links are resolved), and "data:" and "about:" addresses, which read
// nothing. Every other address (another file, any network address) is refused: the
// request fails at once, as a missing file does, and the address (without its query,
// which may carry what a page wanted to send) is logged the first time.
class GameUIPageAccess final : public QNetworkAccessManager {
public:
    explicit GameUIPageAccess(const std::filesystem::path& gameFolder, QObject* parent = nullptr);

    // The page the host loads next: what lies below its folder is the page's to read.
    void SetHostPage(const QUrl& address);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* data) override;

private:
    bool Allows(const QUrl& address) const;
    bool AllowsFile(const QUrl& address) const;
    void LogRefusal(const QUrl& address);

    const std::filesystem::path m_GameFolder; // resolved; empty for none
    std::filesystem::path m_PageFolder;       // resolved; empty until the host loads a page
    QSet<QString> m_Logged;
};

} // namespace ns_zarn

// The answers a page's loads get: a file served from what was opened, or a failure.
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <sys/stat.h>

class QNetworkRequest;

namespace ns_zarn {

// Serves a page the file open on a descriptor (owned: closed when the file is read, or
// with the reply), the bytes of the very file that was judged and opened, never of
// what its name leads to by then. It answers as Qt does for a local file: finished as
// it is made (a synchronous request reads it as it is returned), the size and time of
// the file as its headers, no content type (the page's engine tells it by the name
// and the content), no redirection; a HEAD request gets the headers alone. Its
// progress, data and end reach the page at the next turn of the event loop.
class PageFileReply final : public QNetworkReply {
public:
    PageFileReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, int descriptor,
                  const struct stat& status, QObject* parent);
    ~PageFileReply() override;
    PageFileReply(const PageFileReply&) = delete;
    PageFileReply& operator=(const PageFileReply&) = delete;

    void abort() override;
    void close() override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    void CloseFile();

    int m_Descriptor;
    qint64 m_Left; // bytes of the file still to serve, of its size when opened
};

// A load that failed before it began (a file refused or missing): finished as it is
// made, its error told to the page at the next turn of the event loop, as every
// reply's is.
class PageFailedReply final : public QNetworkReply {
public:
    PageFailedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, NetworkError error,
                    QObject* parent);

    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

} // namespace ns_zarn

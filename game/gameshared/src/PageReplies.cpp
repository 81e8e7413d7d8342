// The answers a page's loads get: a file served from what was opened, or a failure.
#include "PageReplies.h"

#include <QDateTime>
#include <QMetaObject>
#include <QNetworkRequest>
#include <QString>

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace ns_zarn {

// For HEAD m_Left starts at 0, so no bytes are served, while the headers still carry the file's
// real size.
PageFileReply::PageFileReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, int descriptor,
                             const struct stat& status, QObject* parent)
    : QNetworkReply(parent), m_Descriptor(descriptor),
      m_Left(operation == QNetworkAccessManager::HeadOperation ? 0 : static_cast<qint64>(status.st_size))
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    const qint64 size = static_cast<qint64>(status.st_size);
    setHeader(QNetworkRequest::ContentLengthHeader, size);
    setHeader(QNetworkRequest::LastModifiedHeader,
              QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(status.st_mtim.tv_sec) * 1000 +
                                             status.st_mtim.tv_nsec / 1000000));
    // A HEAD request or an empty file needs no reads: the descriptor is closed at once.
    if (m_Left == 0)
        CloseFile();
    // The reply is open and finished before it is returned, so a synchronous caller can read it
    // straight away.
    QNetworkReply::open(QIODevice::ReadOnly);
    setFinished(true);
    // The signals are queued, so connections made after construction still receive them.
    QMetaObject::invokeMethod(
        this,
        [this, size] {
            emit metaDataChanged();
            emit downloadProgress(size, size);
            if (bytesAvailable() > 0)
                emit readyRead();
            emit finished();
        },
        Qt::QueuedConnection);
}

PageFileReply::~PageFileReply()
{
    CloseFile();
}

void PageFileReply::abort()
{
    CloseFile();
}

void PageFileReply::close()
{
    CloseFile();
    QNetworkReply::close();
}

qint64 PageFileReply::bytesAvailable() const
{
    // The file bytes not yet read count as available on top of Qt's own buffer.
    return QNetworkReply::bytesAvailable() + m_Left;
}

qint64 PageFileReply::readData(char* data, qint64 maxSize)
{
    if (m_Left == 0)
        return -1;
    if (maxSize <= 0)
        return 0;
    ssize_t read = 0;
    do
        read = ::read(m_Descriptor, data, static_cast<size_t>(std::min(maxSize, m_Left)));
    while (read < 0 && errno == EINTR);
    // A file that shrank since it was opened, or failed, ends here.
    if (read <= 0) {
        CloseFile();
        return -1;
    }
    m_Left -= read;
    if (m_Left == 0)
        CloseFile();
    return read;
}

// After the first call the descriptor is -1, so a later close, abort or destruction does not close
// it again.
void PageFileReply::CloseFile()
{
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
    m_Descriptor = -1;
    m_Left = 0;
}

PageFailedReply::PageFailedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                                 NetworkError error, QObject* parent)
    : QNetworkReply(parent)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    setError(error, error == ContentNotFoundError ? QStringLiteral("The file is missing")
                                                  : QStringLiteral("A game's pages may not load this address"));
    setFinished(true);
    // readData always returns -1, so any read of this reply yields no data.
    QNetworkReply::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QMetaObject::invokeMethod(
        this,
        [this, error] {
            emit errorOccurred(error);
            emit finished();
        },
        Qt::QueuedConnection);
}

} // namespace ns_zarn

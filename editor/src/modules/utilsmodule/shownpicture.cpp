// Pictures read at the size they are shown (icons, slots, previews), and the check of a picture a designer hands over.
#include "shownpicture.h"

#include "DesignerFile.h"
#include "utilsmodulelog.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QMetaObject>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>
#include <QVector>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn {

namespace {

// Pictures of up to this many pixels are decoded whole on the spot: a few milliseconds each.
constexpr qint64 PIXELS_READ_AT_ONCE = qint64(1024) * 1024;
// A picture its reader does not shrink while decoding is decoded whole for its thumbnail,
// up to this many bytes (an 8192 x 8192 RGBA texture); a larger one shows nothing.
constexpr qint64 BYTES_DECODED_WHOLE = qint64(256) << 20;
// Scaling smoothly works on pixels of at least 32 bits: a picture of fewer is copied to them first.
constexpr int BITS_SCALED_AT_LEAST = 32;
// The bytes of the thumbnails kept at most.
constexpr int KEPT_BYTES = 16 << 20;
// Enough reader threads to fill a list of icons, few enough to leave the machine to the window.
constexpr int READER_THREADS = 2;

qint64 pixelsOf(const QSize& size)
{
    return qint64(size.width()) * size.height();
}

bool withinLimit(const QSize& size, QString* why)
{
    if (pixelsOf(size) <= ShownPicture::PIXEL_LIMIT)
        return true;
    if (why != nullptr)
        *why = ShownPicture::tr("the picture is %1 x %2 pixels, more than the editor takes (%3 x %3)")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(PICTURE_SIDE_LIMIT);
    return false;
}

// The editor's own pictures, compiled in (":/images/...").
bool isCompiledIn(const QString& path)
{
    return path.startsWith(QLatin1Char(':'));
}

// A picture file opened for reading (only a regular file) and a reader on it.
class OpenedPicture {
public:
    OpenedPicture(const QString& path, QString* why)
    {
        if (isCompiledIn(path)) {
            m_Reader.setFileName(path);
            m_CompiledIn = true;
            return;
        }
        std::string refused;
        const int descriptor = OpenDesignerFile(QFile::encodeName(path).toStdString(), refused);
        if (descriptor < 0) {
            if (why != nullptr)
                *why = QString::fromStdString(refused);
            return;
        }
        if (!m_File.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(descriptor);
            if (why != nullptr)
                *why = ShownPicture::tr("the file cannot be read");
            return;
        }
        m_Head = m_File.peek(HEAD_BYTES);
        // Told by its bytes, as a picture named by the wrong suffix is read by its path.
        m_Reader.setDevice(&m_File);
    }
    OpenedPicture(const OpenedPicture&) = delete;
    OpenedPicture& operator=(const OpenedPicture&) = delete;

    bool isOpen() const { return m_CompiledIn || m_File.isOpen(); }
    QImageReader& reader() { return m_Reader; }

    // Whether the reader decodes the picture at a smaller size rather than whole and
    // scaled afterwards, as Qt's readers do but for JPEG and plain 8-bit colour PNG.
    bool shrinksWhileDecoding()
    {
        const QByteArray format = m_Reader.format();
        return format == "jpeg" || (format == "png" && isPlainColourPng());
    }

private:
    // A PNG of 8-bit RGB or RGBA rows, not interlaced: the only kind Qt's PNG reader
    // shrinks row by row. Told by the header chunk that follows the 8-byte signature:
    // length, "IHDR", width, height, bit depth, colour type, compression, filter, interlace.
    bool isPlainColourPng()
    {
        constexpr int TYPE_AT = 12;
        constexpr int DEPTH_AT = 24;
        constexpr int COLOUR_AT = 25;
        constexpr int INTERLACE_AT = 28;
        constexpr int RGB = 2;
        constexpr int RGBA = 6;
        if (m_Head.size() < HEAD_BYTES || m_Head.mid(TYPE_AT, 4) != "IHDR")
            return false;
        const int colour = quint8(m_Head.at(COLOUR_AT));
        return quint8(m_Head.at(DEPTH_AT)) == 8 && (colour == RGB || colour == RGBA) && m_Head.at(INTERLACE_AT) == 0;
    }

    // The file's first bytes, as far as a PNG's header chunk goes.
    static constexpr int HEAD_BYTES = 29;

    QFile m_File;
    QByteArray m_Head;
    QImageReader m_Reader;
    bool m_CompiledIn = false;
};

// The bytes a picture of size takes while it is decoded whole and scaled, in the reader's format.
qint64 bytesDecodedWhole(const QSize& size, QImage::Format format)
{
    const int bits = std::max(int(QImage::toPixelFormat(format).bitsPerPixel()), BITS_SCALED_AT_LEAST);
    return pixelsOf(size) * bits / 8;
}

// The picture read to fit shown: decoded at no more than the size shown where its
// reader allows. Null, with why, when it cannot be.
QImage readAtSize(const QString& path, const QSize& shown, Qt::AspectRatioMode mode, QString* why)
{
    OpenedPicture picture(path, why);
    if (!picture.isOpen())
        return QImage();
    QImageReader& reader = picture.reader();
    const QSize size = reader.size();
    if (!size.isValid()) {
        *why = ShownPicture::tr("the editor reads no picture from it");
        return QImage();
    }
    if (!withinLimit(size, why))
        return QImage();
    const QSize target = size.scaled(shown, mode);
    if (target.isEmpty())
        return QImage();
    // A small picture is decoded whole and scaled smoothly; a larger one is decoded at
    // no more than the size shown where its reader allows, else whole up to a bound.
    const QSize decoded = size.boundedTo(target);
    const bool shrunk = decoded != size && picture.shrinksWhileDecoding();
    if (!shrunk && bytesDecodedWhole(size, reader.imageFormat()) > BYTES_DECODED_WHOLE) {
        *why = ShownPicture::tr("its format is read only whole, and the picture is too large for a thumbnail");
        return QImage();
    }
    if (decoded != size && pixelsOf(size) > PIXELS_READ_AT_ONCE)
        reader.setScaledSize(decoded);
    QImage image = reader.read();
    if (image.isNull()) {
        *why = ShownPicture::tr("the picture cannot be decoded (%1)").arg(reader.errorString());
        return QImage();
    }
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// The thumbnails kept, the readings under way and the reader threads: used on the GUI
// thread only. The threads are the application's: they are waited for when it goes.
class PictureShelf {
public:
    struct Waiter {
        QPointer<QObject> target;
        QByteArray ticketName;
        quint64 ticket;
        std::function<void(const QImage&)> apply;
    };

    static PictureShelf& instance()
    {
        static PictureShelf shelf;
        return shelf;
    }

    quint64 nextTicket() { return ++m_LastTicket; }

    const QImage* kept(const QString& key) const { return m_Kept.object(key); }

    // Reads the picture on a reader thread for the waiter, and for those who ask for it
    // meanwhile.
    void read(const QString& key, const QString& path, const QSize& shown, Qt::AspectRatioMode mode,
              const Waiter& waiter)
    {
        auto reading = m_Reading.find(key);
        if (reading != m_Reading.end()) {
            reading->append(waiter);
            return;
        }
        m_Reading.insert(key, {waiter});
        readers()->start(QRunnable::create([key, path, shown, mode] {
            QString why;
            const QImage image = readAtSize(path, shown, mode, &why);
            QCoreApplication* application = QCoreApplication::instance();
            if (application != nullptr)
                QMetaObject::invokeMethod(
                    application, [key, path, image, why] { instance().finish(key, path, image, why); },
                    Qt::QueuedConnection);
        }));
    }

    // Keeps what was read and applies it for each waiter still waiting for it.
    void finish(const QString& key, const QString& path, const QImage& image, const QString& why)
    {
        keep(key, path, image, why);
        const QVector<Waiter> waiters = m_Reading.take(key);
        for (const Waiter& waiter : waiters)
            if (!waiter.target.isNull() && waiter.target->property(waiter.ticketName).toULongLong() == waiter.ticket)
                waiter.apply(image);
    }

    void keep(const QString& key, const QString& path, const QImage& image, const QString& why)
    {
        if (!why.isEmpty())
            qCWarning(lcUtilsModule) << "The picture" << path << "is not shown:" << why;
        // A picture that shows nothing is kept too, so that it is not read again and again.
        m_Kept.insert(key, new QImage(image), std::max(1, int(image.sizeInBytes())));
    }

private:
    PictureShelf() : m_Kept(KEPT_BYTES) {}

    QThreadPool* readers()
    {
        if (m_Readers.isNull()) {
            m_Readers = new QThreadPool(QCoreApplication::instance());
            m_Readers->setMaxThreadCount(READER_THREADS);
        }
        return m_Readers.data();
    }

    QCache<QString, QImage> m_Kept;
    QHash<QString, QVector<Waiter>> m_Reading;
    QPointer<QThreadPool> m_Readers;
    quint64 m_LastTicket = 0;
};

// The picture's identity and the size asked for: a file written again under the name
// is read again. Empty when there is nothing under the name.
QString keyOf(const QString& path, const QSize& shown, Qt::AspectRatioMode mode)
{
    const QString size = QStringLiteral("|%1x%2|%3").arg(shown.width()).arg(shown.height()).arg(int(mode));
    if (isCompiledIn(path))
        return path + size;
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    return QStringLiteral("%1|%2|%3.%4|%5")
               .arg(QFileInfo(path).absoluteFilePath())
               .arg(quint64(status.st_ino))
               .arg(qint64(status.st_mtim.tv_sec))
               .arg(qint64(status.st_mtim.tv_nsec))
               .arg(qint64(status.st_size)) +
           size;
}

} // namespace

bool ShownPicture::readHeader(const QString& path, Header& header, QString* why)
{
    OpenedPicture picture(path, why);
    if (!picture.isOpen())
        return false;
    header.size = picture.reader().size();
    header.format = picture.reader().imageFormat();
    if (header.size.isValid())
        return true;
    if (why != nullptr)
        *why = tr("the editor reads no picture from it");
    return false;
}

bool ShownPicture::fits(const QString& path, QString* why)
{
    OpenedPicture picture(path, why);
    if (!picture.isOpen())
        return false;
    const QSize size = picture.reader().size();
    return !size.isValid() || withinLimit(size, why);
}

void ShownPicture::show(QObject* target, const QString& part, const QString& path, const QSize& shown,
                        Qt::AspectRatioMode mode, const std::function<void(const QImage&)>& apply)
{
    PictureShelf& shelf = PictureShelf::instance();
    const PictureShelf::Waiter waiter{target, "ShownPicture/" + part.toUtf8(), shelf.nextTicket(), apply};
    // The latest asked for: a picture still being read for the same part is not applied.
    target->setProperty(waiter.ticketName.constData(), waiter.ticket);
    const QString key = path.isEmpty() ? QString() : keyOf(path, shown, mode);
    if (key.isEmpty()) {
        apply(QImage());
        return;
    }
    if (const QImage* kept = shelf.kept(key)) {
        apply(*kept);
        return;
    }
    Header header;
    QString why;
    if (readHeader(path, header, &why) && pixelsOf(header.size) > PIXELS_READ_AT_ONCE &&
        pixelsOf(header.size) <= PIXEL_LIMIT) {
        shelf.read(key, path, shown, mode, waiter);
        return;
    }
    const QImage image = why.isEmpty() ? readAtSize(path, shown, mode, &why) : QImage();
    shelf.keep(key, path, image, why);
    apply(image);
}

void ShownPicture::showAsIcon(QAbstractButton* button, const QString& path, const QSize& shown,
                              Qt::AspectRatioMode mode)
{
    show(button, QStringLiteral("icon"), path,
         shown.isValid() ? shown : button->iconSize() * button->devicePixelRatioF(), mode,
         [button](const QImage& picture) {
             button->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
         });
}

} // namespace ns_zarn

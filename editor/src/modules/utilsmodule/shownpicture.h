// Pictures read at the size they are shown (icons, slots, previews), and the check of a picture a designer hands over.
#pragma once

#include "PictureLimit.h"

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <functional>

class QAbstractButton;
class QObject;

namespace ns_zarn {

// Every icon, slot and preview of a picture file goes through here: the file is opened
// only when it is a regular file (DesignerFile.h), its size is read from its header,
// and the picture is decoded at the size it is shown where its reader can (JPEG, 8-bit
// colour PNG); any other is decoded whole only while that takes no more than 256 MiB,
// and a larger one shows nothing.
class ShownPicture {
    Q_DECLARE_TR_FUNCTIONS(ShownPicture)

public:
    // The most pixels a picture may have: the largest texture a graphics card takes is
    // 16384 a side. A larger one is refused wherever it is taken and shows nothing.
    static constexpr qint64 PIXEL_LIMIT = qint64(PICTURE_PIXEL_LIMIT);

    // What a picture file's header says, read without decoding the picture.
    struct Header {
        QSize size;
        QImage::Format format = QImage::Format_Invalid;
    };

    // The header of the picture at path; false with why (a phrase that follows the
    // file's name in a message) when the file is no regular file or the editor reads
    // no picture header from it.
    static bool readHeader(const QString& path, Header& header, QString* why = nullptr);

    // Whether a picture a designer hands over may be taken: a regular file whose header,
    // as far as the editor reads it, gives no more pixels than PIXEL_LIMIT. A header the
    // editor does not read is left to the reader that takes the picture. False with why.
    static bool fits(const QString& path, QString* why = nullptr);

    // Shows the picture at path, read to fit shown as mode says (QSize::scaled), through
    // apply on the GUI thread, from where it is called. A small picture, or one shown at
    // that size before (the thumbnails are kept, a few megabytes at most), is applied at
    // once; a larger one is read by a reader thread and applied when it is read, so that
    // the window goes on meanwhile, unless target is gone by then or has asked for
    // another picture for the same part since. A picture that is missing, refused
    // (fits), or does not decode is applied as a null image (and named in a warning
    // line); an empty path is applied as a null image at once, which also stops a
    // picture still being read for the part from being applied.
    static void show(QObject* target, const QString& part, const QString& path, const QSize& shown,
                     Qt::AspectRatioMode mode, const std::function<void(const QImage&)>& apply);
    // Shows the picture as the button's icon, read at the size given as mode says, or
    // else at the button's icon size keeping its proportions; a picture that shows
    // nothing, or an empty path, leaves the button without an icon.
    static void showAsIcon(QAbstractButton* button, const QString& path, const QSize& shown = QSize(),
                           Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
};

} // namespace ns_zarn

// The pictures a view paints in its cells, read at the size they are shown and kept until forgotten.
#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace ns_zarn {

// For an item delegate: each picture file is read once (ShownPicture), at the size
// of its first paint, and kept as a pixmap until forget(). Until a large picture is
// read, and for a file that shows nothing, the pixmap is null; once one is read, shown
// is called so that the view paints it.
class PictureCells : public QObject {
    Q_OBJECT

public:
    PictureCells(std::function<void()> shown, QObject* parent);

    // The picture of the file under key (a key of its own lets a file written again
    // under its name be read again).
    const QPixmap& picture(const QString& key, const QString& file, const QSize& size, Qt::AspectRatioMode mode);
    // Lets go of every picture; they are read again when painted.
    void forget() { m_Pictures.clear(); }

private:
    std::function<void()> m_Shown;
    QHash<QString, QPixmap> m_Pictures;
};

} // namespace ns_zarn

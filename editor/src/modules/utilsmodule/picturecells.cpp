// The pictures a view paints in its cells, read at the size they are shown and kept until forgotten.
#include "picturecells.h"

#include "shownpicture.h"

namespace ns_zarn {

PictureCells::PictureCells(std::function<void()> shown, QObject* parent) : QObject(parent), m_Shown(std::move(shown)) {}

const QPixmap& PictureCells::picture(const QString& key, const QString& file, const QSize& size,
                                     Qt::AspectRatioMode mode)
{
    auto found = m_Pictures.find(key);
    if (found != m_Pictures.end())
        return found.value();
    found = m_Pictures.insert(key, QPixmap());
    ShownPicture::show(this, key, file, size, mode, [this, key](const QImage& image) {
        // A picture forgotten since is not brought back.
        const auto waiting = m_Pictures.find(key);
        if (waiting == m_Pictures.end() || image.isNull())
            return;
        waiting.value() = QPixmap::fromImage(image);
        m_Shown();
    });
    return m_Pictures.constFind(key).value();
}

} // namespace ns_zarn

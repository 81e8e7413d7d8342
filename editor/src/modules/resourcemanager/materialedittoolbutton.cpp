// The texture button: its picture path, its icon and the right-click menu that changes the picture.
#include "materialedittoolbutton.h"

#include <QDebug>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

namespace ns_zarn {

namespace {
QString beforeLastSlash(const QString& path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? path : path.left(slash);
}
QString afterLastSlash(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}
} // namespace

MaterialEditToolButton::MaterialEditToolButton(QWidget* parent) : QToolButton(parent)
{
    installEventFilter(this);
}

void MaterialEditToolButton::setMaterialType(MaterialType type)
{
    m_MaterialType = type;
}

QString MaterialEditToolButton::materialImageName() const
{
    return afterLastSlash(m_ImagePath);
}

QString MaterialEditToolButton::materialImageFolder() const
{
    return beforeLastSlash(m_ImagePath);
}

void MaterialEditToolButton::setMaterialImagePath(const QString& path)
{
    m_ImagePath = path;
}

void MaterialEditToolButton::changeMaterialImage()
{
    // The texture library is not part of the editor yet: nothing can be chosen.
    qWarning() << "texture library not available; the picture of" << objectName() << "stays" << m_ImagePath;
}

void MaterialEditToolButton::refreshIcon(quint8 nMaterialType, const QStringList& nameList)
{
    if (nMaterialType == static_cast<quint8>(m_MaterialType) && !m_ImagePath.isEmpty() &&
        nameList.contains(materialImageName()))
        showImage();
}

bool MaterialEditToolButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        QMenu menu(this);
        menu.addAction(tr("Change Material Texture"), this, &MaterialEditToolButton::changeMaterialImage);
        menu.exec(mapToGlobal(QPoint(0, 0)));
        return true;
    }
    return QToolButton::eventFilter(watched, event);
}

void MaterialEditToolButton::showImage()
{
    const QPixmap picture(m_ImagePath);
    setIcon(picture.isNull() ? QIcon() : QIcon(picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

} // namespace ns_zarn

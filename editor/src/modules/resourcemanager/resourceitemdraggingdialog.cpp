// The dragged resource's square and its messages to the world editor.
#include "resourceitemdraggingdialog.h"

#include "messagehandler/messagehandler.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/shownpicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace ns_zarn {

// Frameless and half transparent; the 60 by 60 size is also the size at which loadPixmap reads the
// picture.
ResourceItemDraggingDialog::ResourceItemDraggingDialog(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setWindowOpacity(0.5);
    resize(60, 60);
}

void ResourceItemDraggingDialog::loadPixmap(const QString& path)
{
    // The old resource's picture is dropped and repainted away at once, so it does not show while
    // the new one is being read.
    m_Pixmap = QPixmap();
    update();
    // The callback may run after this call returns; until it does, m_Pixmap stays null and
    // paintEvent draws nothing.
    ShownPicture::show(this, QStringLiteral("square"), ProgramFolder::filePath(path), size(), Qt::IgnoreAspectRatio,
                       [this](const QImage& picture) {
                           // The read image replaces the pixmap and update schedules a repaint
                           // with it.
                           m_Pixmap = QPixmap::fromImage(picture);
                           update();
                       });
}

bool ResourceItemDraggingDialog::isDragging() const
{
    return m_bDragging;
}

void ResourceItemDraggingDialog::setDragging(bool dragging)
{
    m_bDragging = dragging;
}

void ResourceItemDraggingDialog::setResourceID(unsigned int resourceId)
{
    m_nResourceID = resourceId;
}

void ResourceItemDraggingDialog::setResourceType(unsigned int resourceType)
{
    m_nResourceType = resourceType;
}

unsigned int ResourceItemDraggingDialog::resourceID() const
{
    return m_nResourceID;
}

unsigned int ResourceItemDraggingDialog::resourceType() const
{
    return m_nResourceType;
}

const QPixmap& ResourceItemDraggingDialog::pixmap() const
{
    return m_Pixmap;
}

void ResourceItemDraggingDialog::mouseMoveEvent(QMouseEvent* event)
{
    // The square's top-left corner follows the cursor, and each move sends the resource id, its
    // type and the global cursor coordinates to the world editor.
    move(event->globalPos());
    Q_EMIT MessageHandler::getInstance()->dropResourceIntoEditor(m_nResourceID, m_nResourceType, event->globalPos().x(),
                                                                 event->globalPos().y());
}

void ResourceItemDraggingDialog::mouseReleaseEvent(QMouseEvent*)
{
    // The release does not hide the dialog itself; hiding is left to whoever listens to the
    // message.
    Q_EMIT MessageHandler::getInstance()->hideDraggingDialog();
}

void ResourceItemDraggingDialog::paintEvent(QPaintEvent*)
{
    // Without a picture the paint event draws nothing.
    if (m_Pixmap.isNull())
        return;
    QPainter painter(this);
    // The whole picture is stretched over the whole square.
    painter.drawPixmap(rect(), m_Pixmap, m_Pixmap.rect());
}

} // namespace ns_zarn

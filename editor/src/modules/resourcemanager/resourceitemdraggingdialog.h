// The translucent square with a resource's icon that follows the mouse while it is dragged into the scene.
#pragma once

#include "DesignRecordIds.h"

#include <QDialog>
#include <QPixmap>

namespace ns_zarn {

// Holds the mouse while shown: every move tells the world editor where the resource
// is (MessageHandler::dropResourceIntoEditor); the release ends the drag
// (MessageHandler::hideDraggingDialog).
class ResourceItemDraggingDialog : public QDialog {
    Q_OBJECT

public:
    explicit ResourceItemDraggingDialog(QWidget* parent);

    // The picture at path (relative to the program folder), read at the square's size
    // (ShownPicture); a file that does not load leaves the square empty.
    void loadPixmap(const QString& path);
    bool isDragging() const;
    void setDragging(bool dragging);
    void setResourceID(unsigned int resourceId);
    void setResourceType(unsigned int resourceType);
    unsigned int resourceID() const;
    unsigned int resourceType() const;
    const QPixmap& pixmap() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_Pixmap;
    unsigned int m_nResourceID = design::NONE;
    unsigned int m_nResourceType = design::NONE;
    bool m_bDragging = false;
};

} // namespace ns_zarn

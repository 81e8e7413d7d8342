// The texture button: its picture path, its icon and the right-click menu that changes the picture.
#include "materialedittoolbutton.h"

#include "materialmanagerdialog.h"
#include "utilsmodule/shownpicture.h"
#include "utilsmodule/userdialogs.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

namespace ns_zarn {

namespace {
// The static_cast in changeMaterialImage relies on the first and last enum values matching in both
// types.
static_assert(int(MaterialEditToolButton::None) == int(MaterialManagerDialog::None) &&
                  int(MaterialEditToolButton::Lensflare) == int(MaterialManagerDialog::Lensflare),
              "the button passes its type to the library as it is");

// "a/b/c.png" gives "a/b"; a path with no slash comes back whole.
QString beforeLastSlash(const QString& path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? path : path.left(slash);
}
QString afterLastSlash(const QString& path)
{
    // "a/b/c.png" gives "c.png". With no slash, lastIndexOf returns -1, so mid(0) returns the
    // whole path.
    return path.mid(path.lastIndexOf('/') + 1);
}
} // namespace

MaterialEditToolButton::MaterialEditToolButton(QWidget* parent) : QToolButton(parent)
{
    // The button filters its own events, so a right press is caught before QToolButton handles it.
    installEventFilter(this);
    // The library announces texture names by type, and refreshIcon redraws this button when its
    // image is among them.
    connect(MaterialManagerDialog::getInstance(), &MaterialManagerDialog::refreshSameNameTextureUi, this,
            &MaterialEditToolButton::refreshIcon);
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
    // Setting the path does not redraw the icon; showImage runs only after a change or a refresh.
    m_ImagePath = path;
}

void MaterialEditToolButton::changeMaterialImage()
{
    // The active window is remembered before the modal library runs, so it can be activated again
    // afterwards.
    QWidget* activeWindow = QApplication::activeWindow();
    MaterialManagerDialog* library = MaterialManagerDialog::getInstance();
    library->changeMaterialType(static_cast<MaterialManagerDialog::MaterialType>(m_MaterialType));
    const int result = UserDialogs::current().execDialog(*library);
    // The library's window may leave no window active behind it.
    if (QApplication::activeWindow() == nullptr && activeWindow != nullptr)
        activeWindow->activateWindow();
    if (result != QDialog::Accepted)
        return;
    // The path is replaced only after an accepted dialog.
    m_ImagePath = library->selImageAbsolutePathName();
    showImage();
}

void MaterialEditToolButton::refreshIcon(quint8 nMaterialType, const QStringList& nameList)
{
    // Matching is by type and file name only, so a listed name in another folder also redraws the
    // icon.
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
        UserDialogs::current().runMenu(menu, mapToGlobal(QPoint(0, 0)));
        // Returning true consumes the right press, so the button itself does not react to it.
        return true;
    }
    return QToolButton::eventFilter(watched, event);
}

void MaterialEditToolButton::showImage()
{
    ShownPicture::showAsIcon(this, m_ImagePath);
}

} // namespace ns_zarn

// Qt's own file choosers, message boxes, inputs, menus and dialogs, the answers users give.
#include "userdialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QInputDialog>
#include <QMenu>
#include <QToolTip>

namespace ns_zarn {

namespace {

// Answers each question with Qt's own dialogs. It is the seam that current() returns while no
// other has been set.
class QtDialogs final : public UserDialogs {
public:
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, folder, filter);
    }
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    }
    QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) override
    {
        return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
    }
    QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder,
                                 QFileDialog::Options options) override
    {
        return QFileDialog::getExistingDirectory(parent, caption, folder, options);
    }
    QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text) override
    {
        return QMessageBox::warning(parent, title, text, QMessageBox::Ok);
    }
    QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text) override
    {
        return QMessageBox::information(parent, title, text, QMessageBox::Ok);
    }
    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text) override
    {
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    }
    QMessageBox::StandardButton questionOrCancel(QWidget* parent, const QString& title, const QString& text) override
    {
        // The box is built by hand rather than through QMessageBox::question, so that its escape
        // button can be Cancel while its default button stays No.
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        parent);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::Cancel);
        box.exec();
        // When the box is closed without a button, clickedButton gives no standard button, so
        // NoButton comes back. It is then answered as Cancel, for example when the window is
        // closed from its title bar.
        const QMessageBox::StandardButton answer = box.standardButton(box.clickedButton());
        return answer == QMessageBox::NoButton ? QMessageBox::Cancel : answer;
    }
    QString getText(QWidget* parent, const QString& title, const QString& label, const QString& text, bool* ok) override
    {
        return QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, ok);
    }
    QColor getColor(const QColor& initial, QWidget* parent, const QString& title) override
    {
        return QColorDialog::getColor(initial, parent, title);
    }
    void showToolTip(const QPoint& globalPos, const QString& text, QWidget* widget) override
    {
        QToolTip::showText(globalPos, text, widget);
    }
    // The action the user chose, already triggered by the menu, or null when the menu was
    // dismissed.
    QAction* runMenu(QMenu& menu, const QPoint& globalPos) override { return menu.exec(globalPos); }
    int execDialog(QDialog& dialog) override { return dialog.exec(); }
};

// A static object, so current() always has a seam to return without anything being allocated.
QtDialogs g_QtDialogs;
// Not owned. It stays null until setCurrent is called, and while it is null, Qt's dialogs answer.
UserDialogs* g_Current = nullptr;

} // namespace

// The defaults below answer as a user who cancelled, so a test seam that overrides only the pure
// questions still gets answers of the right kind.
QStringList UserDialogs::getOpenFileNames(QWidget*, const QString&, const QString&, const QString&)
{
    return QStringList();
}

QString UserDialogs::getExistingDirectory(QWidget*, const QString&, const QString&, QFileDialog::Options)
{
    return QString();
}

QMessageBox::StandardButton UserDialogs::question(QWidget*, const QString&, const QString&)
{
    return QMessageBox::No;
}

QMessageBox::StandardButton UserDialogs::questionOrCancel(QWidget*, const QString&, const QString&)
{
    return QMessageBox::Cancel;
}

// ok may be null; it is written only when given.
QString UserDialogs::getText(QWidget*, const QString&, const QString&, const QString&, bool* ok)
{
    if (ok != nullptr)
        *ok = false;
    return QString();
}

QColor UserDialogs::getColor(const QColor&, QWidget*, const QString&)
{
    return QColor();
}

void UserDialogs::showToolTip(const QPoint&, const QString&, QWidget*) {}

QAction* UserDialogs::runMenu(QMenu&, const QPoint&)
{
    return nullptr;
}

int UserDialogs::execDialog(QDialog&)
{
    // Rejected, as though the dialog had been closed without being accepted.
    return QDialog::Rejected;
}

// The seam set last, or else Qt's dialogs.
UserDialogs& UserDialogs::current()
{
    return g_Current != nullptr ? *g_Current : g_QtDialogs;
}

// The caller keeps the given object alive for as long as it is current, and passes null before
// destroying it.
void UserDialogs::setCurrent(UserDialogs* dialogs)
{
    g_Current = dialogs;
}

} // namespace ns_zarn

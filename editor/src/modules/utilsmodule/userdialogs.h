// The editor's modal questions (file choosers, message boxes, inputs, menus, dialogs) behind one seam.
#pragma once

#include <QColor>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

namespace ns_zarn {

// Modules ask through UserDialogs::current(); it shows Qt's dialogs unless a test
// has put answers of its own in place with setCurrent. A seam that does not answer
// one of the optional questions below answers as a user who cancelled it.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // An empty text when the user cancelled.
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) = 0;
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) = 0;
    // An empty list when the user cancelled.
    virtual QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                         const QString& filter);
    virtual QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder,
                                         QFileDialog::Options options);
    virtual QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text) = 0;
    // Yes or No; No when the user closed the box.
    virtual QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text);
    // Yes, No or Cancel, which is the box's escape button: Cancel when the user closed the
    // box. For a question whose No still does something.
    virtual QMessageBox::StandardButton questionOrCancel(QWidget* parent, const QString& title, const QString& text);
    // A line of text; *ok false (and an empty text) when the user cancelled.
    virtual QString getText(QWidget* parent, const QString& title, const QString& label, const QString& text, bool* ok);
    // An invalid colour when the user cancelled.
    virtual QColor getColor(const QColor& initial, QWidget* parent, const QString& title);
    // A tool tip at a global position; not modal, but tests read what was said.
    virtual void showToolTip(const QPoint& globalPos, const QString& text, QWidget* widget);
    // Runs a context menu; the chosen action (already triggered) or null.
    virtual QAction* runMenu(QMenu& menu, const QPoint& globalPos);
    // Runs a dialog modally; QDialog::Accepted or QDialog::Rejected.
    virtual int execDialog(QDialog& dialog);

    static UserDialogs& current();
    // Not owned; null returns to Qt's dialogs.
    static void setCurrent(UserDialogs* dialogs);
};

} // namespace ns_zarn

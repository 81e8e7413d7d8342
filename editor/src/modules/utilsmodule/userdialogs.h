// The editor's modal questions (file choosers, message boxes) behind one seam.
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>

class QWidget;

namespace ns_zarn {

// Modules ask through UserDialogs::current(); it shows Qt's dialogs unless a test
// has put answers of its own in place with setCurrent.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // An empty text when the user cancelled.
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) = 0;
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) = 0;
    // A seam that does not answer it answers as a cancelled dialog.
    virtual QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder,
                                         QFileDialog::Options options);
    virtual QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text) = 0;

    static UserDialogs& current();
    // Not owned; null returns to Qt's dialogs.
    static void setCurrent(UserDialogs* dialogs);
};

} // namespace ns_zarn

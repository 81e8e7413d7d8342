// Qt's own file choosers and message boxes, the answers users give.
#include "userdialogs.h"

namespace ns_zarn {

namespace {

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
};

QtDialogs g_QtDialogs;
UserDialogs* g_Current = nullptr;

} // namespace

QString UserDialogs::getExistingDirectory(QWidget*, const QString&, const QString&, QFileDialog::Options)
{
    return QString();
}

UserDialogs& UserDialogs::current()
{
    return g_Current != nullptr ? *g_Current : g_QtDialogs;
}

void UserDialogs::setCurrent(UserDialogs* dialogs)
{
    g_Current = dialogs;
}

} // namespace ns_zarn

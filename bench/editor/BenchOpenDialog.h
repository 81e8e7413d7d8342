// The dialogs of the editor benchmarks: the open dialog answers with a chosen
// project file, every other dialog as a designer pressing OK.
#pragma once

#include "utilsmodule/userdialogs.h"

namespace ns_zarn::bench {

class OpenDialog : public UserDialogs {
public:
    QString m_File;
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return m_File; }
    QMessageBox::StandardButton warning(QWidget*, const QString&, const QString&) override { return QMessageBox::Ok; }
    QMessageBox::StandardButton information(QWidget*, const QString&, const QString&) override
    {
        return QMessageBox::Ok;
    }
};

} // namespace ns_zarn::bench

// What an import tells the designer of the files it could not take.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

class QWidget;

namespace ns_zarn::importreport {

// One line of a report: the file in the platform's form and why, when there is a why.
QString fileLine(const QString& file, const std::string& why);

// Tells the designer, in one message through UserDialogs over the parent, which files
// were not imported (failures) and which were imported without something they hold
// (leftOut), one fileLine each, and logs the failures as warnings. An error message
// when something failed, an information otherwise; nothing when both are empty.
void tell(QWidget* parent, const QString& title, const QStringList& failures, const QStringList& leftOut);

} // namespace ns_zarn::importreport

// The database editor's questions to the designer before a page deletes what no undo brings back.
#include "databaseeditor.h"
#include "utilsmodule/boundedtext.h"
#include "utilsmodule/userdialogs.h"

#include <QStringList>

#include <algorithm>

namespace ns_zarn {

namespace {

// The names given, one a line: at most NAMED_ROWS of them, then how many more there are
// of count (never fewer than were named).
QString namedLines(const QVariantList& firstNames, int count)
{
    QStringList named;
    // For example, with NAMED_ROWS at least 3, three names and a count of 10 give three lines and
    // then "and 7 more". When count is not above the names listed, no "more" line is added.
    for (int i = 0; i < firstNames.size() && i < DataBaseEditor::NAMED_ROWS; ++i)
        named << boundedText(firstNames.at(i).toString());
    if (count > named.size())
        named << DataBaseEditor::tr("and %1 more").arg(count - named.size());
    return named.join(QLatin1Char('\n'));
}

} // namespace

bool DataBaseEditor::askToDelete(const QString& title, const QString& what, const QVariantList& firstReferenceNames,
                                 int referenceCount)
{
    QString text = what;
    // The reference section appears only when a count or some names are given.
    if (referenceCount > 0 || !firstReferenceNames.isEmpty())
        text += QStringLiteral("\n\n") + tr("These lose their reference to what goes:") + QStringLiteral("\n") +
                namedLines(firstReferenceNames, referenceCount);
    text += QStringLiteral("\n\n") + tr("This cannot be undone.");
    // Only Yes gives true. Any other button, or closing the dialog, gives false.
    return UserDialogs::current().question(this, title, text) == QMessageBox::Yes;
}

bool DataBaseEditor::__askToDeleteTable(const QString& tableName, const QVariantList& firstRowNames, int rowCount,
                                        const QVariantList& firstReferenceNames, int referenceCount)
{
    const QString table = boundedText(tableName);
    // Never fewer rows than were named.
    const int rows = std::max(rowCount, static_cast<int>(firstRowNames.size()));
    QString text;
    // Three wordings: no rows, one row, or many. When there are rows, the named lines follow after
    // a blank line.
    if (rows == 0)
        text = tr("Delete the table \"%1\"? It holds no rows.").arg(table);
    else
        text = (rows == 1 ? tr("Delete the table \"%1\" and its row?").arg(table)
                          : tr("Delete the table \"%1\" and its %2 rows?").arg(table).arg(rows)) +
               QStringLiteral("\n\n") + namedLines(firstRowNames, rows);
    return askToDelete(tr("Delete table"), text, firstReferenceNames, referenceCount);
}

bool DataBaseEditor::__askToDeleteRow(const QString& rowName, const QString& tableName,
                                      const QVariantList& firstReferenceNames, int referenceCount)
{
    // Both names are bounded before they go into the question.
    return askToDelete(
        tr("Delete row"),
        tr("Delete the row \"%1\" of the table \"%2\"?").arg(boundedText(rowName), boundedText(tableName)),
        firstReferenceNames, referenceCount);
}

bool DataBaseEditor::__askToDeleteElement(const QString& elementName, const QString& listName, const QString& ownerName,
                                          const QVariantList& firstReferenceNames, int referenceCount)
{
    // All three names are bounded before they go into the question.
    return askToDelete(tr("Delete"),
                       tr("Delete \"%1\" from %2 of \"%3\"?")
                           .arg(boundedText(elementName), boundedText(listName), boundedText(ownerName)),
                       firstReferenceNames, referenceCount);
}

} // namespace ns_zarn

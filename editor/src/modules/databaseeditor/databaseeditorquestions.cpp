// The database editor's questions to the designer before a page deletes what no undo brings back.
#include "databaseeditor.h"
#include "utilsmodule/boundedtext.h"
#include "utilsmodule/userdialogs.h"

#include <QStringList>

#include <algorithm>

namespace ns_zarn {

bool DataBaseEditor::__askToDeleteTable(const QString& tableName, const QVariantList& firstRowNames, int rowCount)
{
    const QString table = boundedText(tableName);
    // Never fewer rows than were named.
    const int rows = std::max(rowCount, static_cast<int>(firstRowNames.size()));
    QString text;
    if (rows == 0) {
        text = tr("Delete the table \"%1\"? It holds no rows.").arg(table);
    } else {
        QStringList named;
        for (int i = 0; i < firstRowNames.size() && i < NAMED_ROWS; ++i)
            named << boundedText(firstRowNames.at(i).toString());
        if (rows > named.size())
            named << tr("and %1 more").arg(rows - named.size());
        text = (rows == 1 ? tr("Delete the table \"%1\" and its row?").arg(table)
                          : tr("Delete the table \"%1\" and its %2 rows?").arg(table).arg(rows)) +
               QStringLiteral("\n\n") + named.join(QLatin1Char('\n'));
    }
    text += QStringLiteral("\n\n") + tr("This cannot be undone.");
    return UserDialogs::current().question(this, tr("Delete table"), text) == QMessageBox::Yes;
}

} // namespace ns_zarn

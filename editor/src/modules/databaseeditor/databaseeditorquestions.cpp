// The database editor's questions to the designer before a page deletes what no undo brings back.
#include "databaseeditor.h"
#include "utilsmodule/boundedtext.h"
#include "utilsmodule/userdialogs.h"

#include <QStringList>

namespace ns_zarn {

namespace {

// The most rows a question names one by one; the others are counted.
constexpr int NAMED_ROWS = 10;

} // namespace

bool DataBaseEditor::__askToDeleteTable(const QString& tableName, const QVariantList& rowNames)
{
    const QString table = boundedText(tableName);
    const int rows = static_cast<int>(rowNames.size());
    QString text;
    if (rows == 0) {
        text = tr("Delete the table \"%1\"? It holds no rows.").arg(table);
    } else {
        QStringList named;
        for (int i = 0; i < rows && i < NAMED_ROWS; ++i)
            named << boundedText(rowNames.at(i).toString());
        if (rows > NAMED_ROWS)
            named << tr("and %1 more").arg(rows - NAMED_ROWS);
        text = (rows == 1 ? tr("Delete the table \"%1\" and its row?").arg(table)
                          : tr("Delete the table \"%1\" and its %2 rows?").arg(table).arg(rows)) +
               QStringLiteral("\n\n") + named.join(QLatin1Char('\n'));
    }
    text += QStringLiteral("\n\n") + tr("This cannot be undone.");
    return UserDialogs::current().question(this, tr("Delete table"), text) == QMessageBox::Yes;
}

} // namespace ns_zarn

// Answers for the texture library dialog when a panel under test runs it through UserDialogs::execDialog.
#pragma once

#include "ScriptedDialogs.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QListView>

namespace ns_zarn::test {

// Selects the first texture shown under the name (the imported file's name, such as
// "grass.png") and accepts; rejects when the library shows none of that name.
//     m_Dialogs.answerDialog(ChooseTexture("grass.png"));
inline ScriptedDialogs::DialogAnswer ChooseTexture(const QString& name)
{
    return [name](QDialog& library) {
        auto* view = library.findChild<QListView*>("pMaterialView");
        QAbstractItemModel* rows = view == nullptr ? nullptr : view->model();
        for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row) {
            if (rows->index(row, 0).data(Qt::DisplayRole).toString() == name) {
                view->setCurrentIndex(rows->index(row, 0));
                return int(QDialog::Accepted);
            }
        }
        return int(QDialog::Rejected);
    };
}

} // namespace ns_zarn::test

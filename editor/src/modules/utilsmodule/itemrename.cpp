// A name typed into a tree item, taken only when the property check takes it.
#include "itemrename.h"

#include "propertyvaluecheck.h"
#include "userdialogs.h"

#include <QTreeWidget>

namespace ns_zarn {

bool takeItemName(QTreeWidgetItem& item, int column, ENUM_OBJECT_PROPERTY property, const QString& shownBefore)
{
    const QString refusal = PropertyValueCheck::refusal(property, item.text(column));
    if (refusal.isEmpty())
        return true;
    if (QTreeWidget* tree = item.treeWidget())
        UserDialogs::current().showToolTip(tree->viewport()->mapToGlobal(tree->visualItemRect(&item).bottomLeft()),
                                           refusal, tree);
    item.setText(column, shownBefore);
    return false;
}

} // namespace ns_zarn

// A name typed into a tree item, taken only when the property check takes it.
#pragma once

#include "ObjectEngineTypes.h"

#include <QString>

class QTreeWidgetItem;

namespace ns_zarn {

// Whether the text typed into the item's column may be written as the property (a
// name: PropertyValueCheck). When it may not, the item shows the text it showed before
// again, and a tooltip at the item says why; setting the text back reports the item
// changed once more, with that text.
bool takeItemName(QTreeWidgetItem& item, int column, ENUM_OBJECT_PROPERTY property, const QString& shownBefore);

} // namespace ns_zarn

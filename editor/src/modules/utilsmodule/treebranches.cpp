// Opening the items of a tree widget that have children, leaving its leaves closed.
#include "treebranches.h"

#include <QList>
#include <QTreeWidgetItem>

namespace ns_zarn {

void expandBranches(QTreeWidgetItem* top)
{
    if (top == nullptr)
        return;
    QList<QTreeWidgetItem*> stack{top};
    while (!stack.isEmpty()) {
        QTreeWidgetItem* item = stack.takeLast();
        const int children = item->childCount();
        if (children == 0)
            continue;
        item->setExpanded(true);
        for (int i = 0; i < children; ++i)
            stack.append(item->child(i));
    }
}

void showFirstChild(QTreeWidgetItem* child)
{
    QTreeWidgetItem* parent = child != nullptr ? child->parent() : nullptr;
    if (parent != nullptr && parent->childCount() == 1)
        parent->setExpanded(true);
}

} // namespace ns_zarn

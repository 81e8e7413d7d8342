// Opening the items of a tree widget that have children, leaving its leaves closed.
#pragma once

class QTreeWidgetItem;

namespace ns_zarn {

// Expands top and every item below it that has children, so the whole tree shows.
// Leaves stay as they are: QTreeView::expandAll marks them expanded as well, and the
// view keeps a persistent index for every expanded item, creates and frees one per
// item with each rebuild and walks them all whenever rows are removed.
void expandBranches(QTreeWidgetItem* top);

// Expands the parent of an item that has just become its only child, so that an item
// added below a leaf shows at once; a parent that had children keeps its state.
void showFirstChild(QTreeWidgetItem* child);

} // namespace ns_zarn

// Test helper: walks over every node of a Tavik syntax tree.
#pragma once

#include "TavikSyntaxTree.h"

#include <cstddef>
#include <vector>

namespace ns_zarn::test {

// The owned children of a node, in field order; absent children are left out.
std::vector<const TavikUnit*> ChildrenOf(const TavikUnit* unit);
// Depth of the deepest node below a unit (1 for a leaf), iteratively, so that a
// tree too deep for recursion is still measured.
size_t TreeDepth(const TavikUnit* unit);
// Number of nodes in a tree.
size_t NodeCount(const TavikUnit* unit);

} // namespace ns_zarn::test

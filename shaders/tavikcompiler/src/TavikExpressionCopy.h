// Deep copies of Tavik expression trees.
#pragma once

#include "TavikSyntaxTree.h"

namespace ns_zarn {

// A deep copy of an expression tree; an absent expression or child copies as absent.
TavikExpression* CopyExpressionTree(const TavikExpression* source);

} // namespace ns_zarn

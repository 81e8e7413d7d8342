// The object engine's search index of a property, shared by the trees that list
// records by their parent.
#pragma once

namespace ns_zarn {

class VeltaneObjectEngine;

// Builds the engine's search index of the property unless it has one. Once built,
// the engine keeps the index in step with every change of the property (each value's
// records in id order, as a fresh index lists them), so a tree built again finds it
// ready instead of freeing it and indexing every record anew.
void ensureSearchIndex(VeltaneObjectEngine& engine, unsigned int property);

} // namespace ns_zarn

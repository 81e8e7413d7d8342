/*
 * Builds a property's search index only when its collection is missing or has no index, so trees
 * built again reuse the index the engine keeps.
 */
#include "searchindex.h"

#include "ObjectPropertyCollection.h"
#include "ObjectPropertyCollectionManager.h"
#include "VeltaneObjectEngine.h"

namespace ns_zarn {

void ensureSearchIndex(VeltaneObjectEngine& engine, unsigned int property)
{
    const ObjectPropertyCollectionManager* collections = engine.GetObjectPropertyCollectionManager();
    const ObjectPropertyCollection* values =
        collections != nullptr ? collections->GetPropertyCollection(property) : nullptr;
    if (values == nullptr || !values->IsSearchIndexExisted())
        engine.BuildSearchIndex(property);
}

} // namespace ns_zarn

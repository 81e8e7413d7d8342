// ObjectPropertyHashMapFactory: makes the search index that fits a property's type.
#include "ObjectPropertyHashMap.h"

namespace ns_zarn {

// Integer requests, signed or unsigned, share one integer map built as HASH_MAP_UINT. Any other
// kind returns null, which CreateIndexForSearch reports as failure.
ObjectPropertyHashMap* ObjectPropertyHashMapFactory::CreatePropertyHashMap(ENUM_PROPERTY_HASH_MAP_TYPE kind)
{
    switch (kind) {
    case HASH_MAP_UINT:
    case HASH_MAP_INT:
        return new ObjectIntergerPropertyHashMap(HASH_MAP_UINT);
    case HASH_MAP_REAL:
        return new ObjectRealPropertyHashMap();
    case HASH_MAP_STRING:
        return new ObjectStringPropertyHashMap();
    default:
        return nullptr;
    }
}

// The caller's pointer is not cleared and must not be used afterwards.
void ObjectPropertyHashMapFactory::DestoryPropertyHashMap(ObjectPropertyHashMap* map)
{
    delete map;
}

} // namespace ns_zarn

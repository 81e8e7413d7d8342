// The member names of the object documents.
#pragma once

#include <string>

namespace ns_zarn {

// The member names of the object documents. The builders, the JSON mirror and
// the world-editor property info read and write members only through these.
struct ObjectDocumentKeys {
    static const std::string ROOT;
    static const std::string META_DATA;
    static const std::string GAME_OBJECT_DATA;
    static const std::string WORLD_EDIT_OBJECT_DATA;
    static const std::string PROPERTY;
    static const std::string PROPERTY_SET;
    static const std::string OBJECT_CLASS;
    static const std::string ID;
    static const std::string TYPE;
    static const std::string DEFAULT;
    static const std::string OWN;
    static const std::string TEXT;
    static const std::string PROPERTIES;
    static const std::string INHERIT;
    static const std::string OBJECT_PROPERTY_SET;
    static const std::string SETTING;
    static const std::string CLASS;
    static const std::string PROPERTY_DATA;
    static const std::string NAME;
};

} // namespace ns_zarn

// The member names of the object documents.
#include "ObjectDocumentKeys.h"

namespace ns_zarn {

// Names the member of the root document that holds the names of the other documents.
const std::string ObjectDocumentKeys::ROOT = "Root";
// META_DATA, GAME_OBJECT_DATA and WORLD_EDIT_OBJECT_DATA are looked up inside the root's "Root"
// member to find the metadata, game and world-edit documents.
const std::string ObjectDocumentKeys::META_DATA = "MetaData";
const std::string ObjectDocumentKeys::GAME_OBJECT_DATA = "GameObjectData";
const std::string ObjectDocumentKeys::WORLD_EDIT_OBJECT_DATA = "WorldEditObjectData";
// PROPERTY, PROPERTY_SET and OBJECT_CLASS are members of the metadata document, read by both
// builders.
const std::string ObjectDocumentKeys::PROPERTY = "Property";
const std::string ObjectDocumentKeys::PROPERTY_SET = "PropertySet";
const std::string ObjectDocumentKeys::OBJECT_CLASS = "ObjectClass";
const std::string ObjectDocumentKeys::ID = "id";
// TYPE, ID, OWN and TEXT are read from each property entry under PROPERTY.
const std::string ObjectDocumentKeys::TYPE = "type";
const std::string ObjectDocumentKeys::DEFAULT = "default";
const std::string ObjectDocumentKeys::OWN = "own";
const std::string ObjectDocumentKeys::TEXT = "text";
const std::string ObjectDocumentKeys::PROPERTIES = "properties";
const std::string ObjectDocumentKeys::INHERIT = "inherit";
const std::string ObjectDocumentKeys::OBJECT_PROPERTY_SET = "propertySet";
// SETTING is read from each game record; the runtime save keeps only records whose setting is 2.
const std::string ObjectDocumentKeys::SETTING = "setting";
const std::string ObjectDocumentKeys::CLASS = "class";
const std::string ObjectDocumentKeys::PROPERTY_DATA = "propertyData";
const std::string ObjectDocumentKeys::NAME = "name";

} // namespace ns_zarn

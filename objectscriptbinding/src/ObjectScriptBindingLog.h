// The logger of the object script binding and the messages it writes there.
#pragma once

namespace ns_zarn {

inline const char* const OBJECT_SCRIPT_BINDING_LOGGER = "ObjectEngineJsInterface";

// One function per message, so each format is checked against its arguments. Ids
// are written as the signed 32-bit numbers the messages have always shown.
void LogObjectMissing(unsigned int objectId);
void LogObjectLacksProperty(unsigned int propertyId, unsigned int objectId);
void LogObjectPropertyNotInEngine(unsigned int propertyId, unsigned int objectId);
// The message of the writers that add a missing property ("Property[id:...").
void LogPropertyNotInEngineForWriting(unsigned int propertyId);
void LogPropertyNotInEngine(unsigned int propertyId);
void LogPropertyNotArray(unsigned int propertyId);
void LogIndexOutOfRange(unsigned int index, unsigned int propertyId);
void LogDescriptionNotObject();
void LogArrayCut(unsigned int length, unsigned int kept);
void LogNestedCall();
void LogOwnerCircle(unsigned int objectId, unsigned int ownedId, unsigned int propertyId);

} // namespace ns_zarn

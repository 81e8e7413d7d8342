// The logger of the object script binding and the messages it writes there.
#pragma once

#include "VeltaneJSDataAdapter.h"

#include <cstdint>
#include <string>

namespace ns_zarn {

inline const char* const OBJECT_SCRIPT_BINDING_LOGGER = "ObjectEngineJsInterface";

// Lines the messages below write at most, counted on each thread from the binding's
// registration on a script host (a host's scripts run on the thread that made it): a
// script that repeats a refused call in a loop neither fills the disk nor buries
// what was logged before. The first message past the bound writes instead that
// later ones are not logged.
constexpr int MAX_LOGGED_BINDING_LINES = 100;
// Starts the count anew on the calling thread.
void StartBindingLogCount();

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
// A value the running script function cannot use, so the call changes nothing:
// where it was given ("argument 1 (object id)", "the value for property 7"), the
// value as script_shape::Describe shows it, and what it must be.
void LogValueRefused(const std::string& where, VeltaneJSDataAdapter::Value value, const char* expected);
// The same for element index of an array given there, which is not what it must be
// or cannot be read (its getter throws).
void LogElementRefused(const std::string& where, uint32_t index, const char* expected);

} // namespace ns_zarn

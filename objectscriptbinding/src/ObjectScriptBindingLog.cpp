// The binding's log messages on the logger "ObjectEngineJsInterface".
#include "ObjectScriptBindingLog.h"

#include "ScriptArguments.h"
#include "VeltaneLogSystem.h"

namespace ns_zarn {

namespace {

int SignedId(unsigned int value)
{
    return static_cast<int>(value);
}

} // namespace

void LogObjectMissing(unsigned int objectId)
{
    VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER, "Object [id:%d] is not existed", SignedId(objectId));
}

void LogObjectLacksProperty(unsigned int propertyId, unsigned int objectId)
{
    VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER, "Property [%d] of Object [id:%d] is not existed",
                      SignedId(propertyId), SignedId(objectId));
}

void LogObjectPropertyNotInEngine(unsigned int propertyId, unsigned int objectId)
{
    VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER, "Property [%d] of Object [id:%d] is not existed in engine system",
                      SignedId(propertyId), SignedId(objectId));
}

void LogPropertyNotInEngineForWriting(unsigned int propertyId)
{
    VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER, "Property[id:%d] is not existed in engine system",
                      SignedId(propertyId));
}

void LogPropertyNotInEngine(unsigned int propertyId)
{
    VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER, "Property [id:%d] is not existed in engine system",
                      SignedId(propertyId));
}

void LogPropertyNotArray(unsigned int propertyId)
{
    VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER, "Property [id:%d] is not array", SignedId(propertyId));
}

void LogIndexOutOfRange(unsigned int index, unsigned int propertyId)
{
    VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER, "index [%d] is out of the range of array [%d]", SignedId(index),
                      SignedId(propertyId));
}

void LogDescriptionNotObject()
{
    VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER, "The description of a new object is not an object");
}

void LogArrayCut(unsigned int length, unsigned int kept)
{
    VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER, "A script array of %u elements is read as its first %u", length,
                      kept);
}

void LogNestedCall()
{
    VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER,
                      "An object engine function was called while another one read its arguments; call ignored");
}

void LogOwnerCircle(unsigned int objectId, unsigned int ownedId, unsigned int propertyId)
{
    VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER,
                      "Object [id:%d] cannot own Object [id:%d] through property [%d]: it is the object itself or one "
                      "of its owners",
                      SignedId(objectId), SignedId(ownedId), SignedId(propertyId));
}

void LogValueRefused(const std::string& where, const std::string& value, const char* expected)
{
    VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER, "%s: %s is %s, not %s; the call changes nothing",
                      RunningScriptFunction(), where.c_str(), value.c_str(), expected);
}

void LogElementRefused(const std::string& where, uint32_t index, const char* expected)
{
    VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER,
                      "%s: element %u of %s is not %s or cannot be read; the call changes nothing",
                      RunningScriptFunction(), index, where.c_str(), expected);
}

} // namespace ns_zarn

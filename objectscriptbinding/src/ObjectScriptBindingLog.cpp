// The binding's log messages on the logger "ObjectEngineJsInterface".
#include "ObjectScriptBindingLog.h"

#include "LogLineBudget.h"
#include "ScriptArguments.h"
#include "ScriptValueShapes.h"
#include "VeltaneLogSystem.h"

namespace ns_zarn {

namespace {

// The lines written on this thread since the count started.
thread_local LogLineBudget g_Lines(MAX_LOGGED_BINDING_LINES);

// Whether one more line may be written; past the bound, the first one that may not
// says so.
bool TakeLine()
{
    // Take answers each attempted message: WRITE below the bound, SAY_SILENCE for the first one
    // past it, and SILENT afterwards, until StartBindingLogCount restarts the count.
    switch (g_Lines.Take()) {
    case LogLineBudget::TURN::WRITE:
        return true;
    case LogLineBudget::TURN::SAY_SILENCE:
        // The notice is written directly rather than through TakeLine, so it is never counted or
        // refused itself. The message that triggered it is dropped by the false below.
        VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER,
                          "The scripts' calls of the object engine's functions were refused more than %d times: "
                          "later ones are refused without a word",
                          MAX_LOGGED_BINDING_LINES);
        return false;
    case LogLineBudget::TURN::SILENT:
        break;
    }
    // Reached by SILENT, and by any turn the switch does not list.
    return false;
}

// Reads the same 32 bits as signed for the %d formats: 4294967295 prints as -1, and 2147483648
// prints as -2147483648.
int SignedId(unsigned int value)
{
    return static_cast<int>(value);
}

} // namespace

// Every message of the binding is written through the bound.
#define BINDING_LOG_ERROR(...)                                                                                         \
    do {                                                                                                               \
        if (TakeLine())                                                                                                \
            VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER, __VA_ARGS__);                                              \
    } while (0)

// g_Lines is thread_local, so only the calling thread's count restarts.
void StartBindingLogCount()
{
    g_Lines.Restart();
}

void LogObjectMissing(unsigned int objectId)
{
    BINDING_LOG_ERROR("Object [id:%d] is not existed", SignedId(objectId));
}

void LogObjectLacksProperty(unsigned int propertyId, unsigned int objectId)
{
    BINDING_LOG_ERROR("Property [%d] of Object [id:%d] is not existed", SignedId(propertyId), SignedId(objectId));
}

void LogObjectPropertyNotInEngine(unsigned int propertyId, unsigned int objectId)
{
    BINDING_LOG_ERROR("Property [%d] of Object [id:%d] is not existed in engine system", SignedId(propertyId),
                      SignedId(objectId));
}

void LogPropertyNotInEngineForWriting(unsigned int propertyId)
{
    BINDING_LOG_ERROR("Property[id:%d] is not existed in engine system", SignedId(propertyId));
}

void LogPropertyNotInEngine(unsigned int propertyId)
{
    BINDING_LOG_ERROR("Property [id:%d] is not existed in engine system", SignedId(propertyId));
}

void LogPropertyNotArray(unsigned int propertyId)
{
    BINDING_LOG_ERROR("Property [id:%d] is not array", SignedId(propertyId));
}

void LogIndexOutOfRange(unsigned int index, unsigned int propertyId)
{
    // Both numbers pass through SignedId, so an index of 4294967295 shows as -1.
    BINDING_LOG_ERROR("index [%d] is out of the range of array [%d]", SignedId(index), SignedId(propertyId));
}

void LogDescriptionNotObject()
{
    BINDING_LOG_ERROR("The description of a new object is not an object");
}

// Lengths are counts rather than ids, so they are printed unsigned with %u.
void LogArrayCut(unsigned int length, unsigned int kept)
{
    BINDING_LOG_ERROR("A script array of %u elements is read as its first %u", length, kept);
}

void LogNestedCall()
{
    BINDING_LOG_ERROR("An object engine function was called while another one read its arguments; call ignored");
}

void LogOwnerCircle(unsigned int objectId, unsigned int ownedId, unsigned int propertyId)
{
    BINDING_LOG_ERROR("Object [id:%d] cannot own Object [id:%d] through property [%d]: it is the object itself or one "
                      "of its owners",
                      SignedId(objectId), SignedId(ownedId), SignedId(propertyId));
}

// The line is taken before the description is built, so a silenced refusal costs no call to
// Describe. shown is kept in a local so its c_str stays valid through the log call.
void LogValueRefused(const std::string& where, VeltaneJSDataAdapter::Value value, const char* expected)
{
    if (!TakeLine())
        return;
    const std::string shown = script_shape::Describe(value);
    VELTANE_LOG_ERROR(OBJECT_SCRIPT_BINDING_LOGGER, "%s: %s is %s, not %s; the call changes nothing",
                      RunningScriptFunction(), where.c_str(), shown.c_str(), expected);
}

// The element index is printed unsigned, unlike the ids in the other messages.
void LogElementRefused(const std::string& where, uint32_t index, const char* expected)
{
    BINDING_LOG_ERROR("%s: element %u of %s is not %s or cannot be read; the call changes nothing",
                      RunningScriptFunction(), index, where.c_str(), expected);
}

} // namespace ns_zarn

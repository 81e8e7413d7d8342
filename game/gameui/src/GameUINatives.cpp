// Page calls into game messages, delivered through the message center.
#include "GameUINatives.h"

#include "GameUILog.h"
#include "VeltaneGameMessageCenter.h"

#include <QJsonValue>

#include <cmath>
#include <cstdint>
#include <limits>

namespace ns_zarn {

namespace {

// Reads the argument at index as a signed 32-bit integer, or 0. NaN fails both comparisons, so the
// negated range test returns 0 for it, as it does for infinities and 4294967295 (above the
// maximum). 2.5 truncates to 2, which differs, so it also gives 0; -0 passes and casts to 0.
int32_t IntegerArgument(const QJsonArray& arguments, int index)
{
    // A value that is not a number (a text, array, object, bool, null or a missing one) fails
    // isDouble and reads as 0.
    const QJsonValue value = arguments.at(index); // undefined past the end
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (!(number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) ||
        number != std::trunc(number))
        return 0;
    return static_cast<int32_t>(number);
}

std::string TextArgument(const QJsonArray& arguments, int index)
{
    const QJsonValue value = arguments.at(index);
    // Only a JSON string gives text: a number 5, an array or null in this position all give empty
    // text.
    return value.isString() ? value.toString().toStdString() : std::string();
}

const GameUINative* FindNative(const std::string& name)
{
    // Linear search of the table by exact name; the first match is returned.
    for (const GameUINative& native : GAME_UI_NATIVES) {
        if (name == native.name)
            return &native;
    }
    return nullptr;
}

} // namespace

GAME_MSG GameMessageOfPageCall(const QJsonArray& arguments)
{
    GAME_MSG message;
    message.id = IntegerArgument(arguments, 0);
    message.type = IntegerArgument(arguments, 1);
    message.info = TextArgument(arguments, 2);
    // The mask keeps the low 8 bits before the narrowing cast: 257 becomes 1 and -1 becomes 255.
    message.callback = static_cast<uint8_t>(IntegerArgument(arguments, 3) & 0xFF);
    message.objId = -1;
    message.targetModule = MODULE_LOGIC;
    message.module = MODULE_UI;
    return message;
}

bool DeliverPageCall(const GameUIPageCall& call)
{
    const GameUINative* native = FindNative(call.name);
    // An unknown name is dropped without a log; only a missing message center is logged.
    if (!native)
        return false;
    VeltaneGameMessageCenter* center = VeltaneGameMessageCenter::GetSingletonPtr();
    if (!center) {
        VELTANE_LOG_ERROR(GAME_UI_LOGGER, "No message center: the page's %s call is dropped", call.name.c_str());
        return false;
    }
    const GAME_MSG message = GameMessageOfPageCall(call.arguments);
    if (native->deliversAtOnce)
        center->HandleMsg(message);
    else
        center->AddMsg(message, GAME_MESSAGE_PRIORITY_NORMAL);
    return true;
}

} // namespace ns_zarn

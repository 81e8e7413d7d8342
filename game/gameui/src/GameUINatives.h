// The page functions that carry messages from the pages to the game, and the
// delivery of their calls to the game message center.
#pragma once

#include "GameMessage.h"

#include <QJsonArray>

#include <string>

namespace ns_zarn {

struct GameUINative {
    const char* name;
    // HandleMsg (the handlers have run when the delivery returns) when true;
    // otherwise AddMsg at the normal priority.
    bool deliversAtOnce;
};

// The page functions that every frame of a page gets, in this order.
inline constexpr GameUINative GAME_UI_NATIVES[] = {
    {"__acknowledge", true},
    {"__sendInfo", false},
};

// One call of a page function: its name and its arguments as the page side
// passes them on (arrays, texts, booleans and numbers; null for anything else).
struct GameUIPageCall {
    std::string name;
    QJsonArray arguments;
};

// The game message of a call's arguments: id, type, info and callback from
// arguments 0 to 3, no object, from the user interface to the logic. Only a
// number that is a 32-bit integer reads as a number and only a text as a text: a
// missing argument or one of another kind reads as 0 or as empty text. The
// callback keeps the low 8 bits.
GAME_MSG GameMessageOfPageCall(const QJsonArray& arguments);

// Hands the call's message to the message center as its page function says.
// False, with nothing sent, when no page function has the call's name or there is
// no message center.
bool DeliverPageCall(const GameUIPageCall& call);

} // namespace ns_zarn

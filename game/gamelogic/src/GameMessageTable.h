// A message handler's table: one row per message type it serves, naming what is
// done with the message. The one list feeds both the handler's registration (its
// types, in row order) and its dispatch.
#pragma once

#include "GameLogicLog.h"
#include "GameMessage.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace ns_zarn {

// Target is what the actions are members of: the handler itself, or the set of
// cases it runs them on.
template <typename Target>
class GameMessageTable {
public:
    using Action = void (Target::*)(const GAME_MSG& message);
    struct Row {
        int32_t type;
        Action action;
    };

    GameMessageTable(std::initializer_list<Row> rows)
    {
        for (const Row& row : rows)
            Add(row.type, row.action);
    }
    // One more row for each type of a list, all with the same action.
    template <size_t COUNT>
    GameMessageTable& AddEach(const int32_t (&types)[COUNT], Action action)
    {
        for (int32_t type : types)
            Add(type, action);
        return *this;
    }

    // The types of the rows, in row order.
    const std::vector<unsigned>& Types() const { return m_Types; }
    bool HasRow(int32_t type) const { return Find(type) != nullptr; }
    // Runs the action of the message's row on the target; false, running nothing,
    // for a type without a row.
    bool Dispatch(Target& target, const GAME_MSG& message) const
    {
        const Action action = Find(message.type);
        if (action == nullptr)
            return false;
        (target.*action)(message);
        return true;
    }

private:
    Action Find(int32_t type) const
    {
        return type >= 0 && static_cast<size_t>(type) < m_Actions.size() ? m_Actions[type] : nullptr;
    }

    // A type listed twice keeps its first row: a second one is a mistake in the table.
    void Add(int32_t type, Action action)
    {
        if (type < 0 || action == nullptr || HasRow(type)) {
            VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Message table: row of type %d refused", type);
            return;
        }
        if (static_cast<size_t>(type) >= m_Actions.size())
            m_Actions.resize(static_cast<size_t>(type) + 1, nullptr);
        m_Actions[type] = action;
        m_Types.push_back(static_cast<unsigned>(type));
    }

    std::vector<unsigned> m_Types;
    std::vector<Action> m_Actions; // by type; null where there is no row
};

} // namespace ns_zarn

// The main window's ear on the undo history: it hears of every package stored.
#pragma once

#include "VeltaneDataLogSystem.h"

#include <functional>
#include <utility>

namespace ns_zarn {

// Calls back whenever the undo history stores a package, whichever module recorded
// it, so that the window can offer Undo as soon as there is something to undo.
class UndoActionsWatch final : public VeltaneDataLogSystem::Listener {
public:
    explicit UndoActionsWatch(std::function<void()> packageRecorded) : m_PackageRecorded(std::move(packageRecorded)) {}
    void PackageRecorded(uint32_t) override { m_PackageRecorded(); }

private:
    std::function<void()> m_PackageRecorded;
};

} // namespace ns_zarn

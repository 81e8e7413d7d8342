// The editor's listener on the undo history: the end of each undone or redone package.
#pragma once

#include "VeltaneDataLogSystem.h"

namespace ns_zarn {

// After each single package the sphere manager reports what the package changed.
class RedoUndoLister final : public VeltaneDataLogSystem::Listener {
public:
    RedoUndoLister() = default;
    ~RedoUndoLister() = default;

    void SingleUndoComplete() override;
    void SingleRedoComplete() override;
};

} // namespace ns_zarn

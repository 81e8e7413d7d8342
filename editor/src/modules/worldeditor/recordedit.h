// One recorded edit of the object engine: what it changes becomes one undo package of a sphere.
#pragma once

#include "StringHelper.h"
#include "VeltaneDataLogSystem.h"

#include <cstdint>

namespace ns_zarn {

// Brackets the edit with BeginRecord and EndRecord on the sphere; the object engine's
// history recorder collects what the edit changes (nothing when recording is off).
template <typename EDIT>
void recordEdit(uint32_t sphere, EDIT&& edit)
{
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    history->BeginRecord();
    edit();
    history->EndRecord(sphere, StringHelper::BLANK);
}

} // namespace ns_zarn

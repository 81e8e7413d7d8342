// The check of the numbers a 2D effect is given, and how its refusals are said.
#pragma once

#include "ValueBounds.h"

#include <cstdint>
#include <string>

namespace ns_zarn {

// Whether the number (what: "radius", "texture offset", ...) lies inside the bounds of
// its kind; false when it does not, said with the effect's resource (its id and name)
// and its file, whose shape or settings the number is for.
bool AcceptEffectValue(uint32_t resourceId, const std::string& resourceName, const char* what, VALUE_KIND kind,
                       float value);

// Why a sheet of sub-images cannot be played: columns and rows from 1 to the bound of a
// count of texture rows or columns (255), and a count from 1 to the columns times the
// rows; empty when it can.
std::string SubImageRefusal(uint32_t columns, uint32_t rows, uint32_t count);

// Says the refusal of a value of the 2D effect's resource, named by its id, its name
// and its file: as every refusal of a game's files is said (FileGate::SayRefusal), once
// for each file and what is refused, within the bound of refusals named in all, so a
// game that makes the effect every frame writes the line once.
void SayEffectRefusal(uint32_t resourceId, const std::string& resourceName, const char* what,
                      const std::string& reason);

} // namespace ns_zarn

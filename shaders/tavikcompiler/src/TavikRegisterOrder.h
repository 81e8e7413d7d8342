// The order in which varyings are declared, by register.
#pragma once

#include "TavikSyntaxTree.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ns_zarn {

// Sort key of a varying: SV_Position, NORMAL, TANGENT, BINORMAL, then TEXAUTO
// (in a fragment program by the number of the register the vertex stage chose),
// then everything else. Keys are kept within 0..999 whatever the register text.
int GetRegisterIndex(const TavikDeclare* declare, int32_t programType,
                     const std::unordered_map<std::string, std::string>& inputRegisterMap);

// Orders declarations by that key; equal keys keep their order.
void SortByRegisterIndex(std::vector<TavikDeclare*>& declares, int32_t programType,
                         const std::unordered_map<std::string, std::string>& inputRegisterMap);

} // namespace ns_zarn

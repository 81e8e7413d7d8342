// Reading the comma-separated list of chosen settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ns_zarn {

// Reads a piece the way atoi does (leading white space, optional sign, digits up
// to the first other character, 0 without digits), but a digit run beyond the
// 32-bit range saturates to the nearest bound instead of overflowing.
int32_t ReadLeadingInteger(std::string_view piece);

// Splits the command-line list at every ",": each comma ends a piece and the text
// after the last one is a piece too, so "1," gives 1 and 0 and "" gives 0.
// Command-line order and duplicates are kept; the list is never empty.
std::vector<int32_t> ParseSettingList(const std::string& argument);

} // namespace ns_zarn

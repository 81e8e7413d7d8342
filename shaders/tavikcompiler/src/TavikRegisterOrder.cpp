// The order in which varyings are declared, by register.
#include "TavikRegisterOrder.h"

#include "StringHelper.h"

#include <algorithm>

namespace ns_zarn {

namespace {

// This key is used for a declaration with no register, or with any register not listed below, and
// sorts it last.
const int OTHER_REGISTER_KEY = 999;
// TEXAUTO keys start here, after the four fixed registers at keys 0 to 3.
const int TEXAUTO_KEY = 4;

} // namespace

int GetRegisterIndex(const TavikDeclare* declare, int32_t programType,
                     const std::unordered_map<std::string, std::string>& inputRegisterMap)
{
    switch (declare->reg ? declare->reg->registerType : TOKEN_NONE) {
    case TOKEN_SV_POSITION:
        return 0;
    case TOKEN_NORMAL:
        return 1;
    case TOKEN_TANGENT:
        return 2;
    case TOKEN_BINORMAL:
        return 3;
    case TOKEN_TEXAUTO: {
        if (programType != 1)
            return TEXAUTO_KEY;
        auto found = inputRegisterMap.find(declare->name);
        // A name that is not in the map, or a text shorter than eight characters, keeps the base
        // key; this also keeps substr(8) in range.
        if (found == inputRegisterMap.end() || found->second.size() < 8)
            return TEXAUTO_KEY;
        // The number after "TEXCOORD"; any number stays below the key of other registers.
        int64_t number = StringHelper::ConvertToInt32(found->second.substr(8));
        // For example, "TEXCOORD3" gives 4 + 3 = 7. The clamp keeps every result within 4 to 998,
        // even for negative or very large numbers.
        return static_cast<int>(std::clamp<int64_t>(TEXAUTO_KEY + number, TEXAUTO_KEY, OTHER_REGISTER_KEY - 1));
    }
    default:
        return OTHER_REGISTER_KEY;
    }
}

void SortByRegisterIndex(std::vector<TavikDeclare*>& declares, int32_t programType,
                         const std::unordered_map<std::string, std::string>& inputRegisterMap)
{
    // Keys, including the map lookup, are recomputed on each comparison; stable_sort keeps source
    // order among equal keys.
    std::stable_sort(declares.begin(), declares.end(), [&](const TavikDeclare* a, const TavikDeclare* b) {
        return GetRegisterIndex(a, programType, inputRegisterMap) < GetRegisterIndex(b, programType, inputRegisterMap);
    });
}

} // namespace ns_zarn

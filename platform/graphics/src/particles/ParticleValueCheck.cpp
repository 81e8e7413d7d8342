// Which text values of particle attributes OGRE can take without aborting.
#include "ParticleValueCheck.h"

#include <OGRE/OgreStringConverter.h>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include <locale.h>

namespace ns_zarn {

namespace {

// The ranges OGRE's setters assert on.
struct Range {
    const char* name;
    float low;
    bool lowIncluded;
    float high;
    bool highIncluded;
};

const float NO_LIMIT = HUGE_VALF;
const Range RANGES[] = {
    {"time_to_live", 0.0f, true, NO_LIMIT, false},     {"time_to_live_min", 0.0f, true, NO_LIMIT, false},
    {"time_to_live_max", 0.0f, true, NO_LIMIT, false}, {"particle_width", 0.0f, true, NO_LIMIT, false},
    {"particle_height", 0.0f, true, NO_LIMIT, false},  {"inner_width", 0.0f, false, 1.0f, false},
    {"inner_height", 0.0f, false, 1.0f, false},        {"inner_depth", 0.0f, false, 1.0f, false},
};

const char* const QUOTAS[] = {"quota", "emit_emitter_quota"};

enum class Number { NONE, FINITE, NOT_FINITE };

// How OGRE reads the start of a word (strtod in the C locale, kept as a float):
// not as a number, as a finite float, or as one that is not finite or too large.
Number ReadNumber(const std::string& word, float& value)
{
    static const locale_t C_LOCALE = newlocale(LC_ALL_MASK, "C", locale_t());
    char* end = nullptr;
    const double read = strtod_l(word.c_str(), &end, C_LOCALE);
    if (end == word.c_str())
        return Number::NONE;
    if (!std::isfinite(read) || std::fabs(read) > FLT_MAX)
        return Number::NOT_FINITE;
    value = static_cast<float>(read);
    return Number::FINITE;
}

bool IsNumeric(Ogre::ParameterType type)
{
    return type != Ogre::PT_BOOL && type != Ogre::PT_STRING;
}

const Ogre::ParameterDef* Definition(const Ogre::ParameterList& definitions, const std::string& name)
{
    for (const Ogre::ParameterDef& definition : definitions)
        if (definition.name == name)
            return &definition;
    return nullptr;
}

std::string QuotaRefusal(const std::string& value)
{
    std::istringstream words(value);
    std::string word;
    words >> word;
    unsigned long long quota = 0;
    const std::from_chars_result read = std::from_chars(word.data(), word.data() + word.size(), quota);
    if (!word.empty() && word[0] == '-')
        return "a quota cannot be negative";
    // Also as OGRE's setter reads the text, which may take more than the first word says.
    if (read.ec == std::errc::result_out_of_range || (read.ec == std::errc() && quota > PARTICLE_QUOTA_CAP) ||
        Ogre::StringConverter::parseUnsignedInt(value) > PARTICLE_QUOTA_CAP)
        return "a quota may be at most " + std::to_string(PARTICLE_QUOTA_CAP);
    return std::string();
}

std::string RangeRefusal(const Range& range, float value)
{
    const bool aboveLow = range.lowIncluded ? value >= range.low : value > range.low;
    const bool belowHigh = range.highIncluded ? value <= range.high : value < range.high;
    if (aboveLow && belowHigh)
        return std::string();
    std::ostringstream reason;
    reason << "it must be " << (range.lowIncluded ? "at least " : "above ") << range.low;
    if (range.high != NO_LIMIT)
        reason << " and below " << range.high;
    return reason.str();
}

} // namespace

std::string ParticleValueRefusal(const Ogre::ParameterList& definitions, const std::string& name,
                                 const std::string& value)
{
    const Ogre::ParameterDef* definition = Definition(definitions, name);
    if (definition == nullptr || !IsNumeric(definition->paramType))
        return std::string();
    for (const char* quota : QUOTAS)
        if (name == quota)
            return QuotaRefusal(value);
    std::istringstream words(value);
    std::string word;
    while (words >> word) {
        float number = 0.0f;
        if (ReadNumber(word, number) == Number::NOT_FINITE)
            return "a number that is not finite or too large";
    }
    // The range as the setter sees the value: read by OGRE's own converter, which
    // gives 0 for a text it reads no number from.
    for (const Range& range : RANGES)
        if (name == range.name)
            return RangeRefusal(range, Ogre::StringConverter::parseReal(value));
    return std::string();
}

} // namespace ns_zarn

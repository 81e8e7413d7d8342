// Which text values of particle attributes OGRE can take without aborting.
#include "ParticleValueCheck.h"

#include "ValueBounds.h"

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

// What each numeric attribute of ParticleFX's systems, billboard renderers, emitters
// and affectors measures. The names mean one thing wherever they appear.
struct AttributeKind {
    const char* name;
    VALUE_KIND kind;
};

const AttributeKind ATTRIBUTE_KINDS[] = {
    // The system and its billboard renderer.
    {"particle_width", VALUE_KIND::SIZE},
    {"particle_height", VALUE_KIND::SIZE},
    {"iteration_interval", VALUE_KIND::UPDATE_STEP},
    {"nonvisible_update_timeout", VALUE_KIND::TIME},
    {"common_direction", VALUE_KIND::DIRECTION},
    {"common_up_vector", VALUE_KIND::DIRECTION},
    {"texture_sheet_size", VALUE_KIND::SHEET_COUNT},
    // Every emitter.
    {"angle", VALUE_KIND::ANGLE},
    {"colour", VALUE_KIND::COLOUR},
    {"colour_range_start", VALUE_KIND::COLOUR},
    {"colour_range_end", VALUE_KIND::COLOUR},
    {"direction", VALUE_KIND::DIRECTION},
    {"up", VALUE_KIND::DIRECTION},
    {"direction_position_reference", VALUE_KIND::PLACE},
    {"emission_rate", VALUE_KIND::RATE},
    {"position", VALUE_KIND::PLACE},
    {"velocity", VALUE_KIND::SPEED},
    {"velocity_min", VALUE_KIND::SPEED},
    {"velocity_max", VALUE_KIND::SPEED},
    {"time_to_live", VALUE_KIND::LIFETIME},
    {"time_to_live_min", VALUE_KIND::LIFETIME},
    {"time_to_live_max", VALUE_KIND::LIFETIME},
    {"duration", VALUE_KIND::TIME},
    {"duration_min", VALUE_KIND::TIME},
    {"duration_max", VALUE_KIND::TIME},
    {"repeat_delay", VALUE_KIND::TIME},
    {"repeat_delay_min", VALUE_KIND::TIME},
    {"repeat_delay_max", VALUE_KIND::TIME},
    // The area emitters (box, cylinder, ellipsoids, ring).
    {"width", VALUE_KIND::PLACE},
    {"height", VALUE_KIND::PLACE},
    {"depth", VALUE_KIND::PLACE},
    {"inner_width", VALUE_KIND::INNER_SHARE},
    {"inner_height", VALUE_KIND::INNER_SHARE},
    {"inner_depth", VALUE_KIND::INNER_SHARE},
    // The affectors.
    {"force_vector", VALUE_KIND::ACCELERATION},
    {"red", VALUE_KIND::COLOUR},
    {"green", VALUE_KIND::COLOUR},
    {"blue", VALUE_KIND::COLOUR},
    {"alpha", VALUE_KIND::COLOUR},
    {"red1", VALUE_KIND::COLOUR},
    {"green1", VALUE_KIND::COLOUR},
    {"blue1", VALUE_KIND::COLOUR},
    {"alpha1", VALUE_KIND::COLOUR},
    {"red2", VALUE_KIND::COLOUR},
    {"green2", VALUE_KIND::COLOUR},
    {"blue2", VALUE_KIND::COLOUR},
    {"alpha2", VALUE_KIND::COLOUR},
    {"state_change", VALUE_KIND::TIME},
    {"colour0", VALUE_KIND::COLOUR},
    {"colour1", VALUE_KIND::COLOUR},
    {"colour2", VALUE_KIND::COLOUR},
    {"colour3", VALUE_KIND::COLOUR},
    {"colour4", VALUE_KIND::COLOUR},
    {"colour5", VALUE_KIND::COLOUR},
    {"time0", VALUE_KIND::TIME},
    {"time1", VALUE_KIND::TIME},
    {"time2", VALUE_KIND::TIME},
    {"time3", VALUE_KIND::TIME},
    {"time4", VALUE_KIND::TIME},
    {"time5", VALUE_KIND::TIME},
    {"rate", VALUE_KIND::ACCELERATION},
    {"rotation_speed_range_start", VALUE_KIND::ANGLE},
    {"rotation_speed_range_end", VALUE_KIND::ANGLE},
    {"rotation_range_start", VALUE_KIND::ANGLE},
    {"rotation_range_end", VALUE_KIND::ANGLE},
    {"plane_point", VALUE_KIND::PLACE},
    {"plane_normal", VALUE_KIND::DIRECTION},
    {"bounce", VALUE_KIND::FACTOR},
    {"randomness", VALUE_KIND::ACCELERATION},
    {"scope", VALUE_KIND::FACTOR},
};

const char* const QUOTA = "quota";
const char* const QUOTAS[] = {QUOTA, "emit_emitter_quota"};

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

// The kind of a numeric attribute; one the table does not name is held to the bounds
// of a place, the world's own.
VALUE_KIND KindOf(const std::string& name)
{
    for (const AttributeKind& attribute : ATTRIBUTE_KINDS)
        if (name == attribute.name)
            return attribute.kind;
    return VALUE_KIND::PLACE;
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
    // Every number of the text, and for a single number also the value as OGRE's own
    // converter reads it, which gives 0 for a text it reads no number from.
    const VALUE_KIND kind = KindOf(name);
    std::istringstream words(value);
    std::string word;
    while (words >> word) {
        float number = 0.0f;
        const Number read = ReadNumber(word, number);
        if (read == Number::NOT_FINITE)
            return "a number that is not finite or too large";
        std::string refusal = read == Number::FINITE ? ValueBoundRefusal(kind, number) : std::string();
        if (!refusal.empty())
            return refusal;
    }
    if (definition->paramType == Ogre::PT_REAL)
        return ValueBoundRefusal(kind, Ogre::StringConverter::parseReal(value));
    return std::string();
}

std::string BillboardBoundQuota(const std::string& name, const std::string& value)
{
    // As OGRE's setter reads the text.
    if (name != QUOTA || Ogre::StringConverter::parseUnsignedInt(value) <= PARTICLE_BILLBOARD_CAP)
        return std::string();
    return std::to_string(PARTICLE_BILLBOARD_CAP);
}

} // namespace ns_zarn

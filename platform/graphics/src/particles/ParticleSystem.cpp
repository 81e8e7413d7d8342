// Particle systems of the scene on OGRE's ParticleFX.
#include "ParticleSystem.h"

#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "GraphicsScene.h"
#include "JsonRead.h"
#include "JsonResource.h"
#include "OgreGuard.h"
#include "ParticleParameters.h"
#include "Resource.h"
#include "ResourceManager.h"

#include <OGRE/OgreBillboardParticleRenderer.h>
#include <OGRE/OgreParticleAffector.h>
#include <OGRE/OgreParticleSystemRenderer.h>
#include <OGRE/OgreParticleEmitter.h>
#include <OGRE/OgreParticleSystem.h>
#include <OGRE/OgreSceneManager.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

namespace ns_zarn {

namespace {
// Key of the template member whose values Apply writes to the whole system;
// RestoreParticleSystemParameter reads it again and SaveResource writes it back.
const char* const SYSTEM = "system";

// Looked up among the attribute definitions, without reading every value.
bool HasParameter(const Ogre::StringInterface& object, const std::string& name)
{
    // A linear scan of the attribute definitions by name. ReadParameter calls it only after a read
    // gave an empty text.
    for (const Ogre::ParameterDef& definition : object.getParameters())
        if (definition.name == name)
            return true;
    return false;
}

// One lookup for the usual read: an attribute with a value is known. Only an empty
// text needs the definitions to tell an empty attribute from an unknown one.
bool ReadParameter(const Ogre::StringInterface& object, const std::string& name, std::string& value)
{
    std::string text = object.getParameter(name);
    if (text.empty() && !HasParameter(object, name))
        return false;
    // On a false return the caller's value is left as it was.
    value = std::move(text);
    return true;
}

// A number as OGRE's attribute commands write it (a stream's default six significant
// digits), without the string stream they make for every value: the digits and their
// end, in room of REAL_DIGITS.
constexpr size_t REAL_DIGITS = 32;
char* WriteReal(char* digits, Ogre::Real value)
{
    // The result is the end of the digits, with no terminating zero. Six significant digits fit
    // well inside REAL_DIGITS: a float's longest form, such as -1.23457e+38, takes 12 characters.
    // For example 0.1f widens to 0.100000001490116… and is written "0.1", and 1234567.0f is
    // written "1.23457e+06".
    return std::to_chars(digits, digits + REAL_DIGITS, static_cast<double>(value), std::chars_format::general, 6).ptr;
}

void AppendReal(std::string& text, Ogre::Real value)
{
    // The digits carry no terminator, so their length comes from the end pointer.
    char digits[REAL_DIGITS];
    const char* end = WriteReal(digits, value);
    // A blank goes only between numbers, so a first number added to an empty text gets none. A
    // vector then reads "1 0 0", with no leading blank.
    if (!text.empty())
        text += ' ';
    text.append(digits, static_cast<size_t>(end - digits));
}

// The number as its text reads back: a value read as a number is the one its text
// gives.
float AsWritten(Ogre::Real value)
{
    // Rounds through the six-digit text. For example 0.123456789f is written "0.123457" and read
    // back as 0.123457f, which matches what the string path would give.
    char digits[REAL_DIGITS];
    const char* end = WriteReal(digits, value);
    double read = 0.0;
    // If the parse fails, read stays 0.0.
    std::from_chars(digits, end, read);
    return static_cast<float>(read);
}

std::string RealText(Ogre::Real value)
{
    std::string text;
    AppendReal(text, value);
    return text;
}

std::string VectorText(const Ogre::Vector3& value)
{
    std::string text;
    for (int axis = 0; axis < 3; ++axis)
        AppendReal(text, value[axis]);
    return text;
}

// The numbers of an attribute: one, a vector's three or a colour's four.
struct Numbers {
    // Only the first count entries hold values. An entry past count is zero when built by the
    // helpers below.
    Ogre::Real values[4];
    int count;
};

Numbers One(Ogre::Real value)
{
    // Aggregate initialisation sets the three unused entries to zero.
    return {{value}, 1};
}

Numbers VectorNumbers(const Ogre::Vector3& value)
{
    return {{value.x, value.y, value.z}, 3};
}

Numbers ColourNumbers(const Ogre::ColourValue& value)
{
    return {{value.r, value.g, value.b, value.a}, 4};
}

// The emitter attributes the particle editor reads on every load, read through the
// emitter's own getters. Any other attribute goes through OGRE's string interface.
using Emitter = Ogre::ParticleEmitter;
// The names are views so that most mismatches end at their lengths.
const struct {
    // Compared as a view against the caller's name. A name of another length fails the comparison
    // without its characters being read.
    std::string_view name;
    // A captureless lambda converts to this plain function pointer, which lets the table be a
    // constant array.
    Numbers (*read)(const Emitter&);
} FAST_EMITTER_READS[] = {
    {"angle", [](const Emitter& e) { return One(e.getAngle().valueAngleUnits()); }},
    {"colour", [](const Emitter& e) { return ColourNumbers(e.getColour()); }},
    {"colour_range_start", [](const Emitter& e) { return ColourNumbers(e.getColourRangeStart()); }},
    {"colour_range_end", [](const Emitter& e) { return ColourNumbers(e.getColourRangeEnd()); }},
    {"direction", [](const Emitter& e) { return VectorNumbers(e.getDirection()); }},
    {"emission_rate", [](const Emitter& e) { return One(e.getEmissionRate()); }},
    {"position", [](const Emitter& e) { return VectorNumbers(e.getPosition()); }},
    {"velocity", [](const Emitter& e) { return One(e.getParticleVelocity()); }},
    {"velocity_min", [](const Emitter& e) { return One(e.getMinParticleVelocity()); }},
    {"velocity_max", [](const Emitter& e) { return One(e.getMaxParticleVelocity()); }},
    {"time_to_live", [](const Emitter& e) { return One(e.getTimeToLive()); }},
    {"time_to_live_min", [](const Emitter& e) { return One(e.getMinTimeToLive()); }},
    {"time_to_live_max", [](const Emitter& e) { return One(e.getMaxTimeToLive()); }},
    {"duration", [](const Emitter& e) { return One(e.getDuration()); }},
    {"duration_min", [](const Emitter& e) { return One(e.getMinDuration()); }},
    {"duration_max", [](const Emitter& e) { return One(e.getMaxDuration()); }},
    {"repeat_delay", [](const Emitter& e) { return One(e.getRepeatDelay()); }},
    {"repeat_delay_min", [](const Emitter& e) { return One(e.getMinRepeatDelay()); }},
    {"repeat_delay_max", [](const Emitter& e) { return One(e.getMaxRepeatDelay()); }},
};

// Null for an attribute the table does not read.
Numbers (*FastEmitterRead(std::string_view name))(const Emitter&)
{
    // A linear scan of the table's 19 entries. The first equal name wins.
    for (const auto& read : FAST_EMITTER_READS)
        if (name == read.name)
            return read.read;
    return nullptr;
}

bool ReadEmitterParameter(const Emitter& emitter, const std::string& name, std::string& value)
{
    // A table hit joins the numbers with single blanks. For example, a colour of (1, 0.5, 0, 1)
    // becomes "1 0.5 0 1". Any other name falls back to OGRE's string interface.
    if (const auto read = FastEmitterRead(name)) {
        const Numbers numbers = read(emitter);
        // Cleared because AppendReal appends and inserts a blank after any earlier text.
        value.clear();
        for (int i = 0; i < numbers.count; ++i)
            AppendReal(value, numbers.values[i]);
        return true;
    }
    return ReadParameter(emitter, name, value);
}

// The first numbers of a text of words split at single blanks, each read in the C
// locale; a missing or unreadable word reads as 0.
void ReadNumbers(std::string_view text, float* numbers, int count)
{
    // Each pass takes the word up to the next blank. With count 3, "1 2" gives 1, 2, 0. A doubled
    // blank yields an empty word, which reads as 0 and shifts the later numbers by one place.
    // from_chars reads a leading number and ignores what follows it, so "1.5x" gives 1.5.
    for (int i = 0; i < count; ++i) {
        const size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        double number = 0.0;
        if (std::from_chars(word.data(), word.data() + word.size(), number).ec != std::errc())
            number = 0.0;
        numbers[i] = static_cast<float>(number);
        // After the last word, text becomes empty, so every further slot reads 0.
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    }
}

// The system and billboard attributes the particle editor reads on every load, read
// through their own getters as OGRE's attribute commands write them. Any other
// attribute, or a renderer of another kind, goes through OGRE's string interface.
using System = Ogre::ParticleSystem;
using Billboards = Ogre::BillboardParticleRenderer;

std::string TruthText(bool value)
{
    return value ? "true" : "false";
}

const struct {
    std::string_view name;
    // Unlike the emitter table, this returns the finished text, because these attributes include
    // names and flags as well as numbers.
    std::string (*read)(const System&);
} FAST_SYSTEM_READS[] = {
    {"quota", [](const System& s) { return std::to_string(s.getParticleQuota()); }},
    {"material", [](const System& s) { return s.getMaterialName(); }},
    {"particle_width", [](const System& s) { return RealText(s.getDefaultWidth()); }},
    {"particle_height", [](const System& s) { return RealText(s.getDefaultHeight()); }},
    {"cull_each", [](const System& s) { return TruthText(s.getCullIndividually()); }},
    {"sorted", [](const System& s) { return TruthText(s.getSortingEnabled()); }},
    {"local_space", [](const System& s) { return TruthText(s.getKeepParticlesInLocalSpace()); }},
    {"iteration_interval", [](const System& s) { return RealText(s.getIterationInterval()); }},
    {"nonvisible_update_timeout", [](const System& s) { return RealText(s.getNonVisibleUpdateTimeout()); }},
};

// OGRE's names of the billboard types, origins and rotation types, in enum order.
const char* const BILLBOARD_TYPES[] = {"point", "oriented_common", "oriented_self", "perpendicular_common",
                                       "perpendicular_self"};
// Each list is indexed by its enum's value. NameOf turns a value outside the list into an empty
// text.
const char* const BILLBOARD_ORIGINS[] = {"top_left",     "top_center",  "top_right",     "center_left", "center",
                                         "center_right", "bottom_left", "bottom_center", "bottom_right"};
const char* const BILLBOARD_ROTATIONS[] = {"vertex", "texcoord"};

template <size_t N>
std::string NameOf(const char* const (&names)[N], int value)
{
    // The bounds check keeps an unexpected enum value from indexing past the array. For example,
    // type 5 against the five billboard types gives "".
    return value >= 0 && value < static_cast<int>(N) ? names[value] : "";
}

const struct {
    std::string_view name;
    std::string (*read)(const Billboards&);
} FAST_BILLBOARD_READS[] = {
    {"billboard_type", [](const Billboards& b) { return NameOf(BILLBOARD_TYPES, b.getBillboardType()); }},
    {"billboard_origin", [](const Billboards& b) { return NameOf(BILLBOARD_ORIGINS, b.getBillboardOrigin()); }},
    {"billboard_rotation_type",
     [](const Billboards& b) { return NameOf(BILLBOARD_ROTATIONS, b.getBillboardRotationType()); }},
    {"common_direction", [](const Billboards& b) { return VectorText(b.getCommonDirection()); }},
    {"common_up_vector", [](const Billboards& b) { return VectorText(b.getCommonUpVector()); }},
    {"point_rendering", [](const Billboards& b) { return TruthText(b.isPointRenderingEnabled()); }},
    {"accurate_facing", [](const Billboards& b) { return TruthText(b.getUseAccurateFacing()); }},
};

// False for an attribute neither table reads.
bool ReadFastSystemParameter(const System& system, const std::string& name, std::string& value)
{
    // The system's own table is tried first. The billboard table is tried only when the renderer
    // is a BillboardParticleRenderer.
    for (const auto& read : FAST_SYSTEM_READS)
        if (name == read.name) {
            value = read.read(system);
            return true;
        }
    // dynamic_cast gives null both for a renderer of another kind and for no renderer at all, and
    // either case falls back to the string path.
    const auto* billboards = dynamic_cast<const Billboards*>(system.getRenderer());
    if (billboards == nullptr)
        return false;
    for (const auto& read : FAST_BILLBOARD_READS)
        if (name == read.name) {
            value = read.read(*billboards);
            return true;
        }
    return false;
}

// Keys of the template document: {"system": {...}, "emitters": [{"type": ..., "parameters":
// {...}}], "affectors": [...]}.
const char* const EMITTERS = "emitters";
const char* const AFFECTORS = "affectors";
const char* const TYPE = "type";
const char* const PARAMETERS = "parameters";

// OGRE removes emitters by position, while a Part holds a pointer, so the position is found by
// scanning. When the pointer is not found, the result is getNumEmitters(), one past the last
// index.
unsigned short EmitterIndex(Ogre::ParticleSystem& system, Ogre::ParticleEmitter* emitter)
{
    for (unsigned short index = 0; index < system.getNumEmitters(); ++index)
        if (system.getEmitter(index) == emitter)
            return index;
    return system.getNumEmitters();
}

// Same search as EmitterIndex, over the affector list. A miss gives getNumAffectors().
unsigned short AffectorIndex(Ogre::ParticleSystem& system, Ogre::ParticleAffector* affector)
{
    for (unsigned short index = 0; index < system.getNumAffectors(); ++index)
        if (system.getAffector(index) == affector)
            return index;
    return system.getNumAffectors();
}

// Builds the same shape Apply reads back, so a saved part reloads as it was saved.
Json::Value PartDocument(const std::string& type, const Json::Value& parameters)
{
    Json::Value part(Json::objectValue);
    part[TYPE] = type;
    part[PARAMETERS] = parameters;
    return part;
}
// A template's colour image affector is taken only with an image OGRE loads (logged).
bool ImageOfAffectorLoads(const std::string& type, const Json::Value* parameters, const std::string& source)
{
    // Only the colour image affector is checked; every other type passes.
    if (type != COLOUR_IMAGE_AFFECTOR)
        return true;
    std::string image;
    // If there are no parameters or no "image" member, the read short-circuits and this text is
    // the reason logged.
    std::string why = "a colour image affector needs an image";
    if (parameters != nullptr && json::Read(*parameters, "image", image) && ColourImageLoads(image, why))
        return true;
    VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Particle template: a colour image affector of %s is left out: %s",
                      source.c_str(), why.c_str());
    return false;
}

// The template a system's values come from, as its refusals name it.
std::string SourceOf(uint32_t templateId)
{
    // For example, "the particle template 42", with the resource's relative path in brackets when
    // a resource manager exists and holds that id.
    std::string source = "the particle template " + std::to_string(templateId);
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (Resource* resource = resources != nullptr ? resources->GetResource(templateId) : nullptr)
        source += " (" + resource->GetFileRelativePath() + ")";
    return source;
}
} // namespace

// The initialiser creates OGRE's system under a name built from id. It keeps its own copy of the
// template document and builds the source text once for later log messages.
ParticleSystem::ParticleSystem(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t templateId,
                               const Json::Value& templateDocument)
    : GraphicsObject(scene, id, OBJECT_TYPE_PARTICLE_SYSTEM, mask, owner, templateId),
      m_System(scene.GetManager()->createParticleSystem(GraphicsScene::MakeName(id, "particles"))),
      m_Template(templateDocument), m_Source(SourceOf(templateId))
{
    // The system is attached to the scene before the template fills it with emitters and
    // affectors.
    Attach(m_System);
    Apply(m_Template);
}

ParticleSystem::~ParticleSystem() = default;

// Empties OGRE's lists and this object's Part lists together, so that their contents match again.
// The part counter restarts at 1 and is shared by both kinds. With two emitters and one affector,
// the emitters get ids 1 and 2 and the affector gets 3, because all emitters are added first.
void ParticleSystem::Apply(const Json::Value& templateDocument)
{
    m_System->removeAllEmitters();
    m_System->removeAllAffectors();
    m_Emitters.clear();
    m_Affectors.clear();
    m_NextPartId = 1;
    // A member whose value json::Read cannot read is skipped without a log. A value the setter
    // refuses is logged as a warning, and Apply carries on.
    const Json::Value* system = GuardedJson::FindExisting(templateDocument, SYSTEM);
    if (system != nullptr)
        for (const std::string& name : system->getMemberNames()) {
            std::string value;
            if (json::Read(*system, name.c_str(), value) && !SetSystemParameter(*m_System, name, value, m_Source))
                VELTANE_LOG_WARNING(GRAPHICS_LOGGER, "Particle system %u: %s refused", GetId(), name.c_str());
        }
    for (const Json::Value& part : json::ArrayOf(templateDocument, EMITTERS)) {
        std::string type;
        const Json::Value* parameters = GuardedJson::FindExisting(part, PARAMETERS);
        // A part without a readable type is skipped and uses no id.
        if (!json::Read(part, TYPE, type))
            continue;
        // An empty name leaves OGRE's own emitter name in place.
        const uint32_t added = AddEmitter("", type);
        if (added == GRAPHICS_NONE_ID)
            continue;
        if (parameters != nullptr)
            WriteParameters(*m_Emitters.back().emitter, *parameters, m_Source);
        // The whole part, type and parameters, is kept for RestoreEmitterParameters.
        m_Emitters.back().original = part;
    }
    for (const Json::Value& part : json::ArrayOf(templateDocument, AFFECTORS)) {
        std::string type;
        const Json::Value* parameters = GuardedJson::FindExisting(part, PARAMETERS);
        // Goes straight to AddOgreAffector, past AddAffector's refusal, because
        // ImageOfAffectorLoads has just accepted the image. The parameters are written only after
        // the affector exists.
        if (!json::Read(part, TYPE, type) || !ImageOfAffectorLoads(type, parameters, m_Source) ||
            AddOgreAffector(type) == GRAPHICS_NONE_ID)
            continue;
        if (parameters != nullptr)
            WriteParameters(*m_Affectors.back().affector, *parameters, m_Source);
        // The original is set only for an affector that was actually added, so it is never
        // attached to the wrong Part.
        m_Affectors.back().original = part;
    }
}

void ParticleSystem::setEmitting(bool emitting)
{
    m_System->setEmitting(emitting);
}

bool ParticleSystem::getEmitting() const
{
    return m_System->getEmitting();
}

// A linear search by id. The returned pointer points into m_Emitters, so any later push_back or
// erase may invalidate it.
const ParticleSystem::Part* ParticleSystem::FindEmitter(uint32_t id) const
{
    auto found = std::find_if(m_Emitters.begin(), m_Emitters.end(), [id](const Part& part) { return part.id == id; });
    return found == m_Emitters.end() ? nullptr : &*found;
}

const ParticleSystem::Part* ParticleSystem::FindAffector(uint32_t id) const
{
    auto found = std::find_if(m_Affectors.begin(), m_Affectors.end(), [id](const Part& part) { return part.id == id; });
    return found == m_Affectors.end() ? nullptr : &*found;
}

// Ids come in the order the parts were added.
std::vector<uint32_t> ParticleSystem::GetAllEmitterIds() const
{
    std::vector<uint32_t> ids;
    for (const Part& part : m_Emitters)
        ids.push_back(part.id);
    return ids;
}

std::vector<uint32_t> ParticleSystem::GetAllAffectorIds() const
{
    std::vector<uint32_t> ids;
    for (const Part& part : m_Affectors)
        ids.push_back(part.id);
    return ids;
}

// An unknown id gives an empty type text.
std::string ParticleSystem::GetEmitterType(uint32_t id) const
{
    const Part* part = FindEmitter(id);
    return part != nullptr ? part->emitter->getType() : std::string();
}

std::string ParticleSystem::GetAffectorType(uint32_t id) const
{
    const Part* part = FindAffector(id);
    return part != nullptr ? part->affector->getType() : std::string();
}

uint32_t ParticleSystem::AddEmitter(const std::string& name, const std::string& type)
{
    // GuardOgre is given null as its fallback, so a null result means no emitter exists. The id
    // counter advances only after a successful add.
    Ogre::ParticleEmitter* emitter = GuardOgre("Adding an emitter", static_cast<Ogre::ParticleEmitter*>(nullptr),
                                               [&] { return m_System->addEmitter(type); });
    if (emitter == nullptr)
        return GRAPHICS_NONE_ID;
    if (!name.empty())
        emitter->setName(name);
    // The original starts empty until Apply or SaveResource fills it. Until then, a restore falls
    // back to the defaults of the emitter's type.
    m_Emitters.push_back(Part{m_NextPartId++, emitter, nullptr, Json::Value()});
    return m_Emitters.back().id;
}

uint32_t ParticleSystem::AddAffector(const std::string& type)
{
    // An affector added here would have no image, so a colour image affector is created only
    // through Apply, after its image has been checked.
    if (type == COLOUR_IMAGE_AFFECTOR) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER,
                          "Particle system %u: a colour image affector is refused without an image "
                          "OGRE loads",
                          GetId());
        return GRAPHICS_NONE_ID;
    }
    return AddOgreAffector(type);
}

uint32_t ParticleSystem::AddOgreAffector(const std::string& type)
{
    Ogre::ParticleAffector* affector = GuardOgre("Adding an affector", static_cast<Ogre::ParticleAffector*>(nullptr),
                                                 [&] { return m_System->addAffector(type); });
    if (affector == nullptr)
        return GRAPHICS_NONE_ID;
    // The emitter pointer is null in an affector's Part, and the affector pointer is null in an
    // emitter's Part.
    m_Affectors.push_back(Part{m_NextPartId++, nullptr, affector, Json::Value()});
    return m_Affectors.back().id;
}

bool ParticleSystem::RemoveEmitter(uint32_t id)
{
    const Part* part = FindEmitter(id);
    if (part == nullptr)
        return false;
    // OGRE's emitter is removed first, by the index of its pointer. The Part's offset from data()
    // then gives the vector position to erase.
    m_System->removeEmitter(EmitterIndex(*m_System, part->emitter));
    m_Emitters.erase(m_Emitters.begin() + (part - m_Emitters.data()));
    return true;
}

bool ParticleSystem::RemoveAffector(uint32_t id)
{
    const Part* part = FindAffector(id);
    if (part == nullptr)
        return false;
    // Same order as RemoveEmitter: OGRE's affector first, then the Part.
    m_System->removeAffector(AffectorIndex(*m_System, part->affector));
    m_Affectors.erase(m_Affectors.begin() + (part - m_Affectors.data()));
    return true;
}

bool ParticleSystem::SetParticleSystemParameter(const std::string& name, const std::string& value)
{
    // false is the value GuardOgre returns in place of a failed call.
    return GuardOgre("Setting a particle system parameter", false,
                     [&] { return SetSystemParameter(*m_System, name, value, m_Source); });
}

bool ParticleSystem::SetEmitterParameter(uint32_t id, const std::string& name, const std::string& value)
{
    const Part* part = FindEmitter(id);
    // An unknown id returns false before anything reaches OGRE.
    return part != nullptr && GuardOgre("Setting an emitter parameter", false,
                                        [&] { return SetParameter(*part->emitter, name, value, m_Source); });
}

bool ParticleSystem::SetAffectorParameter(uint32_t id, const std::string& name, const std::string& value)
{
    const Part* part = FindAffector(id);
    return part != nullptr && GuardOgre("Setting an affector parameter", false,
                                        [&] { return SetParameter(*part->affector, name, value, m_Source); });
}

std::string ParticleSystem::GetParticleSystemParameter(const std::string& name) const
{
    std::string value;
    // The getter tables answer first. Only a name neither table reads costs a string-interface
    // lookup.
    if (ReadFastSystemParameter(*m_System, name, value))
        return value;
    // The renderer's attributes are read through the system too, as they are set.
    value = m_System->getParameter(name);
    // An empty text, whether from an unknown name or an empty value, is asked of the renderer
    // next. A name neither side knows gives "".
    if (value.empty())
        if (const Ogre::ParticleSystemRenderer* renderer = m_System->getRenderer())
            value = renderer->getParameter(name);
    return value;
}

bool ParticleSystem::GetEmitterParameter(uint32_t id, const std::string& name, std::string& value) const
{
    const Part* part = FindEmitter(id);
    return part != nullptr && ReadEmitterParameter(*part->emitter, name, value);
}

bool ParticleSystem::GetEmitterNumbers(uint32_t id, const std::string& name, float* numbers, int count) const
{
    // The slots are zeroed first, so any slot left unfilled, and every slot on a false return,
    // holds 0.
    std::fill(numbers, numbers + count, 0.0f);
    const Part* part = FindEmitter(id);
    if (part == nullptr)
        return false;
    if (const auto read = FastEmitterRead(name)) {
        const Numbers fast = read(*part->emitter);
        // Copies no more than the attribute has and the caller asked for. With count 3, a colour
        // gives r, g and b. With count 4, an angle gives the angle followed by three zeros.
        for (int i = 0; i < std::min(count, fast.count); ++i)
            numbers[i] = AsWritten(fast.values[i]);
        return true;
    }
    std::string text;
    // An unknown attribute returns false, with the slots still zero.
    if (!ReadParameter(*part->emitter, name, text))
        return false;
    ReadNumbers(text, numbers, count);
    return true;
}

bool ParticleSystem::GetAffectorParameter(uint32_t id, const std::string& name, std::string& value) const
{
    const Part* part = FindAffector(id);
    return part != nullptr && ReadParameter(*part->affector, name, value);
}

bool ParticleSystem::RestoreParticleSystemParameter()
{
    const Json::Value* system = GuardedJson::FindExisting(m_Template, SYSTEM);
    bool all = true;
    if (system != nullptr)
        for (const std::string& name : system->getMemberNames()) {
            std::string value;
            // && all comes last, so the setter still runs for every member after an earlier
            // failure.
            all = json::Read(*system, name.c_str(), value) && SetParticleSystemParameter(name, value) && all;
        }
    return all;
}

bool ParticleSystem::RestoreEmitterParameters(uint32_t id)
{
    const Part* part = FindEmitter(id);
    if (part == nullptr)
        return false;
    // The template's own parameters take precedence when the part came from the template or was
    // saved.
    const Json::Value* original = GuardedJson::FindExisting(part->original, PARAMETERS);
    if (original != nullptr)
        return WriteParameters(*part->emitter, *original, m_Source);
    // One the template lacks: the values of a new emitter of its type, its name kept.
    Ogre::ParticleEmitter* fresh = m_System->addEmitter(part->emitter->getType());
    Json::Value defaults = ReadParameters(*fresh);
    m_System->removeEmitter(EmitterIndex(*m_System, fresh));
    // Dropping "name" keeps the restored emitter's own name.
    defaults.removeMember("name");
    return WriteParameters(*part->emitter, defaults, m_Source);
}

bool ParticleSystem::RestoreAffectorParameters(uint32_t id)
{
    const Part* part = FindAffector(id);
    if (part == nullptr)
        return false;
    const Json::Value* original = GuardedJson::FindExisting(part->original, PARAMETERS);
    if (original != nullptr)
        return WriteParameters(*part->affector, *original, m_Source);
    // As for emitters, a temporary affector supplies the defaults. Its values are written over the
    // affector as a whole, with no member left out.
    Ogre::ParticleAffector* fresh = m_System->addAffector(part->affector->getType());
    const Json::Value defaults = ReadParameters(*fresh);
    m_System->removeAffector(AffectorIndex(*m_System, fresh));
    return WriteParameters(*part->affector, defaults, m_Source);
}

bool ParticleSystem::SaveResource()
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // Saving needs a template id that the resource manager holds as a particle resource. Anything
    // else is logged and refused.
    if (resources == nullptr || !resources->HaveResource(GetTemplateId()) ||
        resources->GetResourceTypeName(resources->GetResourceType(GetTemplateId())) != RESOURCE_TYPE_PARTICLE) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Particle system %u has no template to be saved in", GetId());
        return false;
    }
    Json::Value document(Json::objectValue);
    document[SYSTEM] = ReadSystemParameters(*m_System);
    document[EMITTERS] = Json::Value(Json::arrayValue);
    // Each part's original is replaced by its current values, so later restores return to what was
    // saved.
    for (Part& part : m_Emitters) {
        part.original = PartDocument(part.emitter->getType(), ReadParameters(*part.emitter));
        document[EMITTERS].append(part.original);
    }
    document[AFFECTORS] = Json::Value(Json::arrayValue);
    for (Part& part : m_Affectors) {
        part.original = PartDocument(part.affector->getType(), ReadParameters(*part.affector));
        document[AFFECTORS].append(part.original);
    }
    auto* resource = new JsonResource(RESOURCE_TYPE_PARTICLE);
    resource->GetDocument() = document;
    // SetResourceEntity hands back an entity, which is deleted here.
    delete resources->SetResourceEntity(GetTemplateId(), resource);
    // If the dump fails, m_Template keeps the earlier document, while the parts' originals already
    // hold the new values.
    if (!resources->DumpResource(GetTemplateId(), false, 1))
        return false;
    // The saved document becomes the template for RestoreParticleSystemParameter and for Clone.
    m_Template = document;
    return true;
}

bool ParticleSystem::ReloadTemplate()
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // Only a JSON resource entity is accepted. A missing manager, a missing entity or one of
    // another kind returns false and leaves the system as it was.
    auto* resource =
        resources != nullptr ? dynamic_cast<JsonResource*>(resources->GetResourceEntity(GetTemplateId())) : nullptr;
    if (resource == nullptr)
        return false;
    m_Template = resource->GetDocument();
    // Apply rebuilds every part and restarts ids at 1, so any emitter or affector ids held from
    // before no longer refer to the same parts.
    Apply(m_Template);
    return true;
}

std::unique_ptr<GraphicsObject> ParticleSystem::Clone(uint32_t id) const
{
    // The copy's constructor fills it from m_Template, not from the live OGRE values in m_System.
    auto copy = std::make_unique<ParticleSystem>(*m_Scene, id, GetVisibilityMask(), GetOwnerWindow(), GetTemplateId(),
                                                 m_Template);
    CopyCommonStateTo(*copy);
    return copy;
}

} // namespace ns_zarn

// The stored form of a terrain: a small binary layout with every size checked on reading.
#include "TerrainData.h"

#include "GraphicsLog.h"

#include <cmath>
#include <cstring>

namespace ns_zarn {

namespace {
// The first four bytes of every stored terrain. Decoding refuses bytes that start otherwise.
const char MAGIC[4] = {'Z', 'T', 'R', 'N'};
// Decoding refuses any other version.
const uint32_t VERSION = 1;
// Texture and terrain names are short; longer text is not a terrain.
const uint32_t LONGEST_TEXT = 4096;

// Zero is excluded explicitly, because 0 & (0 - 1) is also 0.
bool IsPowerOfTwo(uint32_t value)
{
    return value != 0 && (value & (value - 1)) == 0;
}

// The Writer appends each value's bytes as they sit in memory. Numbers therefore come out in the
// machine's own byte order, and floats as their raw bits.
class Writer {
public:
    explicit Writer(std::vector<uint8_t>& bytes) : m_Bytes(bytes) {}
    void Raw(const void* data, size_t count)
    {
        const auto* first = static_cast<const uint8_t*>(data);
        m_Bytes.insert(m_Bytes.end(), first, first + count);
    }
    void U32(uint32_t value) { Raw(&value, sizeof value); }
    void F32(float value) { Raw(&value, sizeof value); }
    // Text is written as a 32-bit length followed by its bytes, with no terminator.
    void Text(const std::string& text)
    {
        U32(static_cast<uint32_t>(text.size()));
        Raw(text.data(), text.size());
    }
    // A layer is written as its texture name followed by its world size.
    void Layer(const TerrainLayerData& layer)
    {
        Text(layer.texture);
        F32(layer.worldSize);
    }

private:
    std::vector<uint8_t>& m_Bytes;
};

// Reads from the bytes; the first failure sticks and names what was being read.
class Reader {
public:
    Reader(const uint8_t* bytes, size_t size) : m_Bytes(bytes), m_Size(size) {}
    bool Raw(void* data, size_t count, const char* what)
    {
        if (!m_Error.empty())
            return false;
        // The offset never passes the size, so comparing what is left with count cannot wrap, as
        // m_Offset + count could.
        if (m_Size - m_Offset < count)
            return Fail(what, "ends early");
        std::memcpy(data, m_Bytes + m_Offset, count);
        m_Offset += count;
        return true;
    }
    uint32_t U32(const char* what)
    {
        // On failure the value stays 0. Callers check Ok before they trust it.
        uint32_t value = 0;
        Raw(&value, sizeof value, what);
        return value;
    }
    float F32(const char* what)
    {
        float value = 0.0f;
        // Only a value that was read is checked for finiteness, so the error kept is the first
        // thing that went wrong.
        if (Raw(&value, sizeof value, what) && !std::isfinite(value))
            Fail(what, "is not a finite number");
        return value;
    }
    std::string Text(const char* what)
    {
        const uint32_t length = U32(what);
        // The length is checked before the string is sized, so a bad length cannot ask for a huge
        // allocation.
        if (length > LONGEST_TEXT) {
            Fail(what, "is too long");
            return std::string();
        }
        std::string text(length, '\0');
        Raw(text.data(), length, what);
        return text;
    }
    TerrainLayerData Layer(const char* what)
    {
        TerrainLayerData layer;
        layer.texture = Text(what);
        layer.worldSize = F32(what);
        return layer;
    }
    // Fail always answers false, so callers can return its result. A later failure never replaces
    // the first message.
    bool Fail(const char* what, const char* how)
    {
        if (m_Error.empty())
            m_Error = std::string(what) + " " + how;
        return false;
    }
    // Fails unless that many bytes are left, before room is made for them.
    bool Expect(size_t count, const char* what)
    {
        // Expect is used before the heights and blend maps are resized, so memory is reserved only
        // for bytes that are really there.
        return Ok() && (m_Size - m_Offset >= count || Fail(what, "ends early"));
    }
    bool AtEnd() const { return m_Offset == m_Size; }
    bool Ok() const { return m_Error.empty(); }
    const std::string& Error() const { return m_Error; }

private:
    const uint8_t* m_Bytes;
    size_t m_Size;
    size_t m_Offset = 0;
    std::string m_Error;
};
} // namespace

// precision - 1 must be a power of two: 513 passes because 512 is one, while 512 fails because 511
// is not.
bool IsSupportedTerrainPrecision(uint32_t precision)
{
    return precision >= TERRAIN_SMALLEST_PRECISION && precision <= TERRAIN_LARGEST_PRECISION &&
           IsPowerOfTwo(precision - 1);
}

bool IsSupportedBlendMapSize(uint32_t size)
{
    // For example, 1024 passes, while 1000 and 4096 fail.
    return size >= 16 && size <= 2048 && IsPowerOfTwo(size);
}

bool CheckTerrainSizes(const TerrainData& terrain, std::string& error)
{
    // The checks stop at the first problem and put its message in error. The answer is whether
    // error is empty afterwards, so error must come in empty.
    if (!IsSupportedTerrainPrecision(terrain.precision))
        error = "precision " + std::to_string(terrain.precision) + " is not 2^n + 1 from 17 to 2049";
    else if (!IsSupportedBlendMapSize(terrain.blendMapSize))
        error = "blend map size " + std::to_string(terrain.blendMapSize) + " is not a power of two from 16 to 2048";
    else if (terrain.layers.empty() || terrain.layers.size() > TERRAIN_MAX_LAYERS)
        error = "the terrain has " + std::to_string(terrain.layers.size()) + " layers";
    else if (terrain.waters.size() > TERRAIN_MAX_WATERS)
        error = "the terrain has " + std::to_string(terrain.waters.size()) + " waters";
    else if (terrain.heights.size() != size_t(terrain.precision) * terrain.precision)
        error = "the heights do not fill the precision";
    else if (terrain.blendMaps.size() != terrain.BlendMapCount())
        error = "the blend maps do not match the layers";
    else
        for (const std::vector<uint8_t>& map : terrain.blendMaps)
            if (map.size() != size_t(terrain.blendMapSize) * terrain.blendMapSize) {
                error = "a blend map does not fill the blend map size";
                break;
            }
    return error.empty();
}

bool EncodeTerrainData(const TerrainData& terrain, std::vector<uint8_t>& bytes)
{
    std::string error;
    if (!CheckTerrainSizes(terrain, error)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Terrain %s not stored: %s", terrain.name.c_str(), error.c_str());
        return false;
    }
    // The bytes are cleared only after the checks pass, so a refused terrain leaves the caller's
    // buffer as it was.
    bytes.clear();
    Writer out(bytes);
    // The layout is: mark, version, name, precision, world size, placement, blend map size,
    // layers, tunnel, heights, blend maps, then waters. Decoding reads in the same order.
    out.Raw(MAGIC, sizeof MAGIC);
    out.U32(VERSION);
    out.Text(terrain.name);
    out.U32(terrain.precision);
    out.F32(terrain.worldSize);
    // The placement is written as four floats in the order x, y, z, w.
    for (float value : {terrain.placement.x, terrain.placement.y, terrain.placement.z, terrain.placement.w})
        out.F32(value);
    out.U32(terrain.blendMapSize);
    out.U32(static_cast<uint32_t>(terrain.layers.size()));
    for (const TerrainLayerData& layer : terrain.layers)
        out.Layer(layer);
    // The tunnel flag is written as 0 or 1, with the tunnel layer following only when it is 1.
    out.U32(terrain.hasTunnel ? 1 : 0);
    if (terrain.hasTunnel)
        out.Layer(terrain.tunnel);
    // The heights go out as precision × precision raw floats, followed by each blend map's
    // blendMapSize × blendMapSize bytes.
    out.Raw(terrain.heights.data(), terrain.heights.size() * sizeof(float));
    for (const std::vector<uint8_t>& map : terrain.blendMaps)
        out.Raw(map.data(), map.size());
    out.U32(static_cast<uint32_t>(terrain.waters.size()));
    // Each water is written as nine floats, then its reflect flag as 0 or 1, then its texture
    // text.
    for (const WaterData& water : terrain.waters) {
        for (float value : {water.height, water.flowSpeed, water.uvRotation, water.transparency, water.direction.x,
                            water.direction.y, water.colour.x, water.colour.y, water.colour.z})
            out.F32(value);
        out.U32(water.reflect ? 1 : 0);
        out.Text(water.texture);
    }
    return true;
}

bool DecodeTerrainData(const uint8_t* bytes, size_t size, TerrainData& terrain, std::string& error)
{
    Reader in(bytes, size);
    // The buffer is zero-filled, and the comparison runs only when all four bytes were read.
    char magic[sizeof MAGIC] = {};
    if (in.Raw(magic, sizeof magic, "the mark") && std::memcmp(magic, MAGIC, sizeof MAGIC) != 0)
        in.Fail("the mark", "is not a terrain's");
    // U32 gives 0 on failure. The Ok check keeps an earlier error from being reported as a bad
    // version.
    if (in.U32("the version") != VERSION && in.Ok())
        in.Fail("the version", "is unknown");
    // Everything is decoded into a local first, and terrain is replaced only at the very end. A
    // failure therefore leaves the caller's terrain untouched.
    TerrainData read;
    read.name = in.Text("the name");
    read.precision = in.U32("the precision");
    // Each range check runs only while reading still succeeds, so the value a failed read leaves
    // behind is never reported as a second problem.
    if (in.Ok() && !IsSupportedTerrainPrecision(read.precision))
        in.Fail("the precision", "is not 2^n + 1 from 17 to 2049");
    read.worldSize = in.F32("the size");
    read.placement.x = in.F32("the placement");
    read.placement.y = in.F32("the placement");
    read.placement.z = in.F32("the placement");
    read.placement.w = in.F32("the placement");
    read.blendMapSize = in.U32("the blend map size");
    if (in.Ok() && !IsSupportedBlendMapSize(read.blendMapSize))
        in.Fail("the blend map size", "is not a power of two from 16 to 2048");
    const uint32_t layerCount = in.U32("the layer count");
    // The layer count must be from 1 to TERRAIN_MAX_LAYERS, the same rule CheckTerrainSizes
    // applies when storing.
    if (in.Ok() && (layerCount == 0 || layerCount > TERRAIN_MAX_LAYERS))
        in.Fail("the layer count", "is out of range");
    // The loop stops at the first failure instead of working through every layer the count claims.
    for (uint32_t i = 0; in.Ok() && i < layerCount; ++i)
        read.layers.push_back(in.Layer("a layer"));
    const uint32_t tunnel = in.U32("the tunnel flag");
    if (in.Ok() && tunnel > 1)
        in.Fail("the tunnel flag", "is neither 0 nor 1");
    // A failed flag read leaves 0, so no tunnel layer is read.
    read.hasTunnel = tunnel == 1;
    if (read.hasTunnel)
        read.tunnel = in.Layer("the tunnel layer");
    // For example, precision 513 needs 513 × 513 × 4 = 1,052,676 bytes. They must all be present
    // before the vector is resized.
    if (in.Expect(size_t(read.precision) * read.precision * sizeof(float), "the heights")) {
        read.heights.resize(size_t(read.precision) * read.precision);
        // Every height must be finite, and the first bad one fails the read.
        if (in.Raw(read.heights.data(), read.heights.size() * sizeof(float), "the heights"))
            for (float height : read.heights)
                if (!std::isfinite(height)) {
                    in.Fail("the heights", "hold a value that is not a finite number");
                    break;
                }
    }
    // For example, a blend map size of 1024 gives 1,048,576 bytes per map.
    const size_t blendBytes = size_t(read.blendMapSize) * read.blendMapSize;
    // The loop ends at the first map whose bytes are not all there.
    for (size_t i = 0; i < read.BlendMapCount() && in.Expect(blendBytes, "a blend map"); ++i) {
        read.blendMaps.emplace_back(blendBytes);
        in.Raw(read.blendMaps.back().data(), read.blendMaps.back().size(), "a blend map");
    }
    const uint32_t waterCount = in.U32("the water count");
    if (in.Ok() && waterCount > TERRAIN_MAX_WATERS)
        in.Fail("the water count", "is out of range");
    // Each water is read in the order it was written. Its reflect flag must be 0 or 1.
    for (uint32_t i = 0; in.Ok() && i < waterCount; ++i) {
        WaterData water;
        water.height = in.F32("a water");
        water.flowSpeed = in.F32("a water");
        water.uvRotation = in.F32("a water");
        water.transparency = in.F32("a water");
        water.direction.x = in.F32("a water");
        water.direction.y = in.F32("a water");
        water.colour.x = in.F32("a water");
        water.colour.y = in.F32("a water");
        water.colour.z = in.F32("a water");
        const uint32_t reflect = in.U32("a water");
        if (in.Ok() && reflect > 1)
            in.Fail("a water's reflection flag", "is neither 0 nor 1");
        water.reflect = reflect == 1;
        water.texture = in.Text("a water");
        read.waters.push_back(water);
    }
    // Bytes left over count as a failure, so the buffer must hold exactly one terrain and nothing
    // after it.
    if (in.Ok() && !in.AtEnd())
        in.Fail("the terrain", "is followed by more bytes");
    if (!in.Ok()) {
        error = in.Error();
        return false;
    }
    // The terrain is replaced only here, after every check has passed.
    terrain = std::move(read);
    return true;
}

} // namespace ns_zarn

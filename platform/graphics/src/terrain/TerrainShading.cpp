// The terrain's material: its GLSL programs written for the terrain's layers, and its texture units.
#include "TerrainShading.h"

#include "GraphicsLog.h"
#include "TerrainData.h"

#include <OGRE/OgreGpuProgramManager.h>
#include <OGRE/OgreHighLevelGpuProgram.h>
#include <OGRE/OgreHighLevelGpuProgramManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureUnitState.h>
#include <OGRE/Terrain/OgreTerrain.h>

#include <sstream>

namespace ns_zarn {

namespace {
// Indexed by the channel that getLayerBlendTextureIndex returns, 0 to 3, to pick the swizzle of
// the blend texture that holds a layer's weight.
const char* const CHANNELS = "rgba";

// The position stays in object space, to match the light position the fragment program gets in
// object space. viewDepth is negated because the view looks down -z, so points in front of the
// camera get a positive depth for the fog.
const char* const VERTEX_SOURCE = R"(#version 120
uniform mat4 worldViewProj;
uniform mat4 worldView;
varying vec2 uv;
varying vec3 position;
varying float viewDepth;
void main()
{
    gl_Position = worldViewProj * gl_Vertex;
    uv = gl_MultiTexCoord0.xy;
    position = gl_Vertex.xyz;
    viewDepth = -(worldView * gl_Vertex).z;
}
)";

// The fragment program of a terrain with that many layers (the blend textures hold
// four layers' weights each, from layer 1 on).
std::string FragmentSource(const Ogre::Terrain& terrain, bool fog)
{
    // Layer numbers are cast to int when streamed, because an 8-bit integer would otherwise go
    // into the source as a character.
    const Ogre::uint8 layers = terrain.getLayerCount();
    std::ostringstream source;
    source << "#version 120\n"
           << "uniform sampler2D normals;\n";
    // The sampler names here must match the names addUnit binds: blend0, blend1 and so on, and
    // layer0, repeats0 and so on.
    for (size_t blend = 0; blend < terrain.getBlendTextures().size(); ++blend)
        source << "uniform sampler2D blend" << blend << ";\n";
    for (Ogre::uint8 layer = 0; layer < layers; ++layer)
        source << "uniform sampler2D layer" << int(layer) << ";\n"
               << "uniform float repeats" << int(layer) << ";\n";
    source << "uniform vec4 lightPosition;\n"
           << "uniform vec4 lightColour;\n"
           << "uniform vec4 ambient;\n"
           << "uniform vec4 fogColour;\n"
           << "uniform vec4 fogParams;\n"
           << "varying vec2 uv;\n"
           << "varying vec3 position;\n"
           << "varying float viewDepth;\n"
           << "void main()\n{\n"
           << "    vec3 colour = texture2D(layer0, uv * repeats0).rgb;\n";
    // Layer 0 is the base and has no weight. Each later layer is mixed over what came before by
    // its own weight, so a later layer covers an earlier one where both are strong.
    for (Ogre::uint8 layer = 1; layer < layers; ++layer) {
        // The pair is (blend texture, channel). Per the four-per-texture layout, layer 1 reads
        // blend0.r, layer 4 blend0.a, and layer 6 blend1.g.
        const std::pair<Ogre::uint8, Ogre::uint8> weight = terrain.getLayerBlendTextureIndex(layer);
        source << "    colour = mix(colour, texture2D(layer" << int(layer) << ", uv * repeats" << int(layer)
               << ").rgb, texture2D(blend" << int(weight.first) << ", uv)." << CHANNELS[weight.second] << ");\n";
    }
    // The ground sends back part of the ambient light and part of the light it
    // faces, so that a slope turned from the light is darker than one turned to it
    // under any ambient colour: flat ground under a white light from above and white
    // ambient light shows its pictures' own colours.
    source << "    vec3 normal = normalize(texture2D(normals, uv).xyz * 2.0 - 1.0);\n"
           << "    vec3 toLight = normalize(lightPosition.xyz - position * lightPosition.w);\n"
           << "    colour *= ambient.rgb * 0.45 + lightColour.rgb * (0.55 * max(dot(normal, toLight), 0.0));\n";
    // fogParams.z and .w are the auto constant's linear fog end and 1 / (end - start), so clear
    // runs from 1 at the start to 0 at the end. Example: start 100, end 300, depth 200 gives 100 /
    // 200 = 0.5.
    if (fog)
        source << "    float clear = clamp((fogParams.z - viewDepth) * fogParams.w, 0.0, 1.0);\n"
               << "    colour = mix(fogColour.rgb, colour, clear);\n";
    source << "    gl_FragColor = vec4(colour, 1.0);\n}\n";
    return source.str();
}

Ogre::HighLevelGpuProgramPtr MakeProgram(const std::string& name, Ogre::GpuProgramType type, const std::string& source)
{
    Ogre::HighLevelGpuProgramManager& programs = Ogre::HighLevelGpuProgramManager::getSingleton();
    // The program of the same name from an earlier generation is dropped first, so that
    // createProgram can take the name again with the new source, for example after the layer count
    // changed.
    if (programs.resourceExists(name, Ogre::RGN_INTERNAL))
        programs.remove(name, Ogre::RGN_INTERNAL);
    Ogre::HighLevelGpuProgramPtr program = programs.createProgram(name, Ogre::RGN_INTERNAL, "glsl", type);
    program->setSource(source);
    program->load();
    return program;
}

class LayerProfile : public Ogre::TerrainMaterialGenerator::Profile {
public:
    explicit LayerProfile(Ogre::TerrainMaterialGenerator* parent)
        : Ogre::TerrainMaterialGenerator::Profile(parent, "zarn", "one texture per layer, lit by normals")
    {
    }

    // Vertices keep their full positions and texture coordinates, which the vertex program reads
    // directly as gl_Vertex and gl_MultiTexCoord0.
    bool isVertexCompressionSupported() const override { return false; }
    void setLightmapEnabled(bool) override {}
    Ogre::uint8 getMaxLayers(const Ogre::Terrain*) const override
    {
        // The texture layers and the tunnel's.
        return static_cast<Ogre::uint8>(TERRAIN_MAX_LAYERS + 1);
    }
    void requestOptions(Ogre::Terrain* terrain) override
    {
        // Morphing is off, matching shading that does not morph. The normal map is required
        // because the fragment program samples it. Light and composite maps are not asked for.
        terrain->_setMorphRequired(false);
        terrain->_setNormalMapRequired(true);
        terrain->_setLightMapRequired(false);
        terrain->_setCompositeMapRequired(false);
    }

    // A material OGRE refuses (a program that does not compile) is logged and the
    // terrain drawn plain white, lit by the fixed pipeline.
    Ogre::MaterialPtr generate(const Ogre::Terrain* terrain) override
    {
        try {
            return Generate(terrain);
        } catch (const Ogre::Exception& error) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The terrain's shading is not made: %s", error.getDescription().c_str());
            Ogre::MaterialPtr plain = Ogre::MaterialManager::getSingleton().getByName(
                terrain->getMaterialName(), terrain->_getDerivedResourceGroup());
            plain->removeAllTechniques();
            plain->createTechnique()->createPass();
            return plain;
        }
    }

private:
    Ogre::MaterialPtr Generate(const Ogre::Terrain* terrain)
    {
        const std::string name = terrain->getMaterialName();
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        Ogre::MaterialPtr material = materials.getByName(name, terrain->_getDerivedResourceGroup());
        if (!material)
            material = materials.create(name, terrain->_getDerivedResourceGroup());
        material->removeAllTechniques();
        Ogre::Pass* pass = material->createTechnique()->createPass();
        // Fog is baked into the source, so switching it on or off takes a newly generated
        // material.
        const bool fog = terrain->getSceneManager()->getFogMode() != Ogre::FOG_NONE;
        pass->setVertexProgram(MakeProgram(name + "/vertex", Ogre::GPT_VERTEX_PROGRAM, VERTEX_SOURCE)->getName(), true);
        pass->setFragmentProgram(
            MakeProgram(name + "/fragment", Ogre::GPT_FRAGMENT_PROGRAM, FragmentSource(*terrain, fog))->getName(),
            true);
        Ogre::GpuProgramParametersSharedPtr vertex = pass->getVertexProgramParameters();
        vertex->setNamedAutoConstant("worldViewProj", Ogre::GpuProgramParameters::ACT_WORLDVIEWPROJ_MATRIX);
        vertex->setNamedAutoConstant("worldView", Ogre::GpuProgramParameters::ACT_WORLDVIEW_MATRIX);
        Ogre::GpuProgramParametersSharedPtr fragment = pass->getFragmentProgramParameters();
        // When fog is off, the source has no fogColour or fogParams, and the GLSL compiler may
        // drop unused uniforms. Ignoring missing parameters lets the named constants below be set
        // anyway.
        fragment->setIgnoreMissingParams(true);
        // For a directional light the object-space position has w = 0, so toLight is just its
        // direction. For a point light (w = 1) it is the light minus the fragment's position.
        fragment->setNamedAutoConstant("lightPosition", Ogre::GpuProgramParameters::ACT_LIGHT_POSITION_OBJECT_SPACE, 0);
        fragment->setNamedAutoConstant("lightColour", Ogre::GpuProgramParameters::ACT_LIGHT_DIFFUSE_COLOUR, 0);
        fragment->setNamedAutoConstant("ambient", Ogre::GpuProgramParameters::ACT_AMBIENT_LIGHT_COLOUR);
        fragment->setNamedAutoConstant("fogColour", Ogre::GpuProgramParameters::ACT_FOG_COLOUR);
        fragment->setNamedAutoConstant("fogParams", Ogre::GpuProgramParameters::ACT_FOG_PARAMS);
        // Texture units in the order the samplers are numbered.
        int unit = 0;
        const auto addUnit = [&](const std::string& sampler, const Ogre::TexturePtr& texture,
                                 const std::string& textureName, bool repeat) {
            Ogre::TextureUnitState* state = pass->createTextureUnitState();
            if (texture)
                state->setTexture(texture);
            else
                state->setTextureName(textureName);
            // The normal map and blend textures cover the terrain once, so they are clamped. Layer
            // textures are wrapped because uv x repeats runs past 1.
            state->setTextureAddressingMode(repeat ? Ogre::TextureUnitState::TAM_WRAP
                                                   : Ogre::TextureUnitState::TAM_CLAMP);
            // Each sampler gets the next unit. Example: 2 blend textures and 5 layers give normals
            // 0, blend0 1, blend1 2, and layer0 to layer4 at 3 to 7.
            fragment->setNamedConstant(sampler, unit++);
        };
        addUnit("normals", terrain->getTerrainNormalMap(), std::string(), false);
        for (size_t blend = 0; blend < terrain->getBlendTextures().size(); ++blend)
            addUnit("blend" + std::to_string(blend), terrain->getBlendTextures()[blend], std::string(), false);
        for (Ogre::uint8 layer = 0; layer < terrain->getLayerCount(); ++layer) {
            // Layer textures are bound by name through sampler 0, the single albedo sampler that
            // the constructor declares.
            addUnit("layer" + std::to_string(layer), Ogre::TexturePtr(), terrain->getLayerTextureName(layer, 0), true);
            fragment->setNamedConstant("repeats" + std::to_string(layer), terrain->getLayerUVMultiplier(layer));
        }
        return material;
    }

public:
    // The composite map is never asked for (see requestOptions).
    Ogre::MaterialPtr generateForCompositeMap(const Ogre::Terrain* terrain) override { return generate(terrain); }
    // The parameters are either auto constants, which the engine refreshes as it draws, or values
    // fixed in Generate, so nothing is updated here.
    void updateParams(const Ogre::MaterialPtr&, const Ogre::Terrain*) override {}
    void updateParamsForCompositeMap(const Ogre::MaterialPtr&, const Ogre::Terrain*) override {}
};
} // namespace

TerrainShading::TerrainShading()
{
    // Each layer has one RGBA sampler, and its four channels at offset 0 make up the albedo.
    mLayerDecl.samplers.push_back(Ogre::TerrainLayerSampler("albedo", Ogre::PF_BYTE_RGBA));
    mLayerDecl.elements.push_back(Ogre::TerrainLayerSamplerElement(0, Ogre::TLSS_ALBEDO, 0, 4));
    // The profile is added to mProfiles and made active, so the terrains this generator serves
    // take their material from LayerProfile.
    mProfiles.push_back(OGRE_NEW LayerProfile(this));
    setActiveProfile(mProfiles.back());
}

} // namespace ns_zarn

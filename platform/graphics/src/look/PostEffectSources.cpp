// The GLSL programs, materials and compositor scripts of the screen effects.
#include "PostEffectSources.h"

namespace ns_zarn {

// The compositor script's depth targets select this scheme with "material_scheme zarn/look/depth",
// and the Depth material's technique is declared under it, so the two texts must stay identical to
// this string.
const char* const DEPTH_SCHEME = "zarn/look/depth";
// Its technique runs DepthVertex and DepthFragment, with the world-view matrix and far clip
// distance bound automatically, so any renderable drawn under the depth scheme writes its view
// distance instead of its colour.
const char* const DEPTH_MATERIAL = "zarn/look/Depth";

namespace {

// A full-window quad: the texture coordinates run over the frame.
const char* const QUAD_VERTEX = R"(#version 120
uniform mat4 worldViewProj;
varying vec2 uv;
void main()
{
    gl_Position = worldViewProj * gl_Vertex;
    uv = gl_MultiTexCoord0.xy;
}
)";

// Distance from the camera along its view, as a share of the far clip distance.
const char* const DEPTH_VERTEX = R"(#version 120
uniform mat4 worldViewProj;
uniform mat4 worldView;
uniform float farClip;
varying float depth;
void main()
{
    gl_Position = worldViewProj * gl_Vertex;
    depth = -(worldView * gl_Vertex).z / farClip;
}
)";

// The same share goes into every channel, but the depth textures are PF_FLOAT32_R, so only red is
// kept. Example: a surface 50 units in front of a camera whose far clip is 1000 reads 0.05. The
// depth targets are cleared to 1, so pixels where nothing is drawn read as lying at the far clip.
// The depth of field shader multiplies by farClip again to get world units back.
const char* const DEPTH_FRAGMENT = R"(#version 120
varying float depth;
void main()
{
    gl_FragColor = vec4(depth, depth, depth, 1.0);
}
)";

// Darkens the scene where nearer surfaces surround a pixel: eight depth samples on
// a ring whose radius shrinks with distance, each compared with the depth the
// pixel's own surface would have there, so that a slanted plane does not shade
// itself.
const char* const SSAO_FRAGMENT = R"(#version 120
uniform sampler2D scene;
uniform sampler2D depth;
uniform vec4 texel;
varying vec2 uv;
void main()
{
    float centre = texture2D(depth, uv).r;
    vec2 slope = vec2(texture2D(depth, uv + vec2(texel.x, 0.0)).r - texture2D(depth, uv - vec2(texel.x, 0.0)).r,
                      texture2D(depth, uv + vec2(0.0, texel.y)).r - texture2D(depth, uv - vec2(0.0, texel.y)).r) * 0.5;
    float radius = clamp(0.03 / max(centre, 0.0005), 2.0, 10.0);
    float occlusion = 0.0;
    for (int i = 0; i < 8; ++i) {
        float angle = float(i) * 0.7853982;
        vec2 steps = vec2(cos(angle), sin(angle)) * radius;
        float expected = centre + dot(slope, steps);
        float difference = expected - texture2D(depth, uv + steps * texel.xy).r;
        occlusion += step(0.0003, difference) * (1.0 - smoothstep(0.0, 0.02, difference));
    }
    float lit = 1.0 - 0.75 * occlusion / 8.0;
    gl_FragColor = vec4(texture2D(scene, uv).rgb * lit, 1.0);
}
)";

// What is brighter than the threshold, the rest black.
const char* const BRIGHT_FRAGMENT = R"(#version 120
uniform sampler2D scene;
varying vec2 uv;
void main()
{
    vec3 colour = texture2D(scene, uv).rgb;
    gl_FragColor = vec4(max(colour - vec3(0.7), vec3(0.0)) * 2.0, 1.0);
}
)";

// A nine-tap Gaussian blur along one direction (texel steps in "direction").
const char* const BLUR_FRAGMENT = R"(#version 120
uniform sampler2D source;
uniform vec4 texel;
uniform vec4 direction;
varying vec2 uv;
void main()
{
    vec2 step = direction.xy * texel.xy;
    vec3 sum = texture2D(source, uv).rgb * 0.2270270;
    sum += (texture2D(source, uv + step).rgb + texture2D(source, uv - step).rgb) * 0.1945946;
    sum += (texture2D(source, uv + 2.0 * step).rgb + texture2D(source, uv - 2.0 * step).rgb) * 0.1216216;
    sum += (texture2D(source, uv + 3.0 * step).rgb + texture2D(source, uv - 3.0 * step).rgb) * 0.0540541;
    sum += (texture2D(source, uv + 4.0 * step).rgb + texture2D(source, uv - 4.0 * step).rgb) * 0.0162162;
    gl_FragColor = vec4(sum, 1.0);
}
)";

// Adds the blurred glow onto the scene without clamping the sum. The glow comes from quarter-size
// targets, and because uv spans the whole frame, linear filtering stretches it over the full
// window. Bright keeps only the part above 0.7 and doubles it: a channel at 0.9 gives 0.4 and one
// at 0.7 or below gives 0.
const char* const BLOOM_FRAGMENT = R"(#version 120
uniform sampler2D scene;
uniform sampler2D glow;
varying vec2 uv;
void main()
{
    gl_FragColor = vec4(texture2D(scene, uv).rgb + texture2D(glow, uv).rgb, 1.0);
}
)";

// Tone mapping of a frame drawn in floating point: exposure, then a curve that
// keeps the darks and rolls the highlights off.
const char* const HDR_FRAGMENT = R"(#version 120
uniform sampler2D scene;
varying vec2 uv;
void main()
{
    vec3 colour = texture2D(scene, uv).rgb * 1.8;
    vec3 mapped = colour / (colour + vec3(0.6)) * 1.1;
    gl_FragColor = vec4(clamp(mapped, 0.0, 1.0), 1.0);
}
)";

// Mixes the sharp and the blurred frame by how far a pixel lies outside the sharp
// band between the near and the far depth (distances in world units).
const char* const DEPTH_OF_FIELD_FRAGMENT = R"(#version 120
uniform sampler2D scene;
uniform sampler2D blurred;
uniform sampler2D depth;
uniform float nearDepth;
uniform float nearRange;
uniform float farDepth;
uniform float farRange;
uniform float farClip;
varying vec2 uv;
void main()
{
    float distance = texture2D(depth, uv).r * farClip;
    float nearBlur = clamp((nearDepth - distance) / max(nearRange, 0.001), 0.0, 1.0);
    float farBlur = clamp((distance - farDepth) / max(farRange, 0.001), 0.0, 1.0);
    float blur = max(nearBlur, farBlur);
    gl_FragColor = vec4(mix(texture2D(scene, uv).rgb, texture2D(blurred, uv).rgb, blur), 1.0);
}
)";

// The weights sum to 1, so white stays white and black stays black. Green counts most and blue
// least: pure red gives 0.299, pure green 0.587.
const char* const BLACK_WHITE_FRAGMENT = R"(#version 120
uniform sampler2D scene;
varying vec2 uv;
void main()
{
    float grey = dot(texture2D(scene, uv).rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, 1.0);
}
)";

} // namespace

// Each entry is a program's OGRE name, whether it is a fragment program (true) or a vertex program
// (false), and its GLSL source. The material script refers to these names through
// vertex_program_ref and fragment_program_ref, so a renamed entry must be renamed there as well.
// QuadVertex serves every quad material through the QuadPass, and DepthVertex serves only the
// Depth material.
const PostEffectProgram POST_EFFECT_PROGRAMS[] = {
    {"zarn/look/QuadVertex", false, QUAD_VERTEX},
    {"zarn/look/DepthVertex", false, DEPTH_VERTEX},
    {"zarn/look/DepthFragment", true, DEPTH_FRAGMENT},
    {"zarn/look/SSAOFragment", true, SSAO_FRAGMENT},
    {"zarn/look/BrightFragment", true, BRIGHT_FRAGMENT},
    {"zarn/look/BlurFragment", true, BLUR_FRAGMENT},
    {"zarn/look/BloomFragment", true, BLOOM_FRAGMENT},
    {"zarn/look/HDRFragment", true, HDR_FRAGMENT},
    {"zarn/look/DepthOfFieldFragment", true, DEPTH_OF_FIELD_FRAGMENT},
    {"zarn/look/BlackWhiteFragment", true, BLACK_WHITE_FRAGMENT},
};
// Taken from the array's size, so it follows any entry added or removed; with the entries above it
// is 10.
const int POST_EFFECT_PROGRAM_COUNT = sizeof(POST_EFFECT_PROGRAMS) / sizeof(POST_EFFECT_PROGRAMS[0]);

// Every quad material inherits the plain pass of "zarn/look/Quad".
const char* const POST_EFFECT_MATERIALS = R"(
material zarn/look/Depth
{
    technique
    {
        scheme zarn/look/depth
        pass
        {
            lighting off
            vertex_program_ref zarn/look/DepthVertex
            {
                param_named_auto worldViewProj worldviewproj_matrix
                param_named_auto worldView worldview_matrix
                param_named_auto farClip far_clip_distance
            }
            fragment_program_ref zarn/look/DepthFragment
            {
            }
        }
    }
}

abstract pass zarn/look/QuadPass
{
    depth_check off
    depth_write off
    lighting off
    cull_hardware none
    vertex_program_ref zarn/look/QuadVertex
    {
        param_named_auto worldViewProj worldviewproj_matrix
    }
}

abstract texture_unit zarn/look/FrameUnit
{
    tex_address_mode clamp
    filtering linear linear none
}

material zarn/look/SSAO
{
    technique
    {
        pass : zarn/look/QuadPass
        {
            fragment_program_ref zarn/look/SSAOFragment
            {
                param_named scene int 0
                param_named depth int 1
                param_named_auto texel inverse_texture_size 1
            }
            texture_unit : zarn/look/FrameUnit {}
            texture_unit : zarn/look/FrameUnit { filtering none }
        }
    }
}

material zarn/look/Bright
{
    technique
    {
        pass : zarn/look/QuadPass
        {
            fragment_program_ref zarn/look/BrightFragment
            {
                param_named scene int 0
            }
            texture_unit : zarn/look/FrameUnit {}
        }
    }
}

material zarn/look/BlurAcross
{
    technique
    {
        pass : zarn/look/QuadPass
        {
            fragment_program_ref zarn/look/BlurFragment
            {
                param_named source int 0
                param_named_auto texel inverse_texture_size 0
                param_named direction float4 1 0 0 0
            }
            texture_unit : zarn/look/FrameUnit {}
        }
    }
}

material zarn/look/BlurDown
{
    technique
    {
        pass : zarn/look/QuadPass
        {
            fragment_program_ref zarn/look/BlurFragment
            {
                param_named source int 0
                param_named_auto texel inverse_texture_size 0
                param_named direction float4 0 1 0 0
            }
            texture_unit : zarn/look/FrameUnit {}
        }
    }
}

material zarn/look/Bloom
{
    technique
    {
        pass : zarn/look/QuadPass
        {
            fragment_program_ref zarn/look/BloomFragment
            {
                param_named scene int 0
                param_named glow int 1
            }
            texture_unit : zarn/look/FrameUnit {}
            texture_unit : zarn/look/FrameUnit {}
        }
    }
}

material zarn/look/HDR
{
    technique
    {
        pass : zarn/look/QuadPass
        {
            fragment_program_ref zarn/look/HDRFragment
            {
                param_named scene int 0
            }
            texture_unit : zarn/look/FrameUnit {}
        }
    }
}

material zarn/look/DepthOfField
{
    technique
    {
        pass : zarn/look/QuadPass
        {
            fragment_program_ref zarn/look/DepthOfFieldFragment
            {
                param_named scene int 0
                param_named blurred int 1
                param_named depth int 2
                param_named nearDepth float 0
                param_named nearRange float 0
                param_named farDepth float 0
                param_named farRange float 0
                param_named farClip float 1
            }
            texture_unit : zarn/look/FrameUnit {}
            texture_unit : zarn/look/FrameUnit {}
            texture_unit : zarn/look/FrameUnit { filtering none }
        }
    }
}

material zarn/look/BlackWhite
{
    technique
    {
        pass : zarn/look/QuadPass
        {
            fragment_program_ref zarn/look/BlackWhiteFragment
            {
                param_named scene int 0
            }
            texture_unit : zarn/look/FrameUnit {}
        }
    }
}
)";

// The depth targets leave out the skies (render queues below 10) and what is drawn
// over the scene (above 90). The depth of field's quad pass carries identifier 1:
// its distances are set just before it draws. Targets that only draw quads take no
// depth buffer (depth pool 0): OGRE keeps the depth buffer of each size it made
// until it stops.
const char* const POST_EFFECT_COMPOSITORS = R"(
compositor zarn/look/SSAO
{
    technique
    {
        texture scene target_width target_height PF_BYTE_RGBA
        texture depth target_width target_height PF_FLOAT32_R
        target scene
        {
            input previous
        }
        target depth
        {
            input none
            material_scheme zarn/look/depth
            pass clear
            {
                colour_value 1 1 1 1
            }
            pass render_scene
            {
                first_render_queue 10
                last_render_queue 90
            }
        }
        target_output
        {
            input none
            pass render_quad
            {
                material zarn/look/SSAO
                input 0 scene
                input 1 depth
            }
        }
    }
}

compositor zarn/look/DepthOfField
{
    technique
    {
        texture scene target_width target_height PF_BYTE_RGBA
        texture depth target_width target_height PF_FLOAT32_R
        texture across target_width_scaled 0.5 target_height_scaled 0.5 PF_BYTE_RGBA depth_pool 0
        texture blurred target_width_scaled 0.5 target_height_scaled 0.5 PF_BYTE_RGBA depth_pool 0
        target scene
        {
            input previous
        }
        target depth
        {
            input none
            material_scheme zarn/look/depth
            pass clear
            {
                colour_value 1 1 1 1
            }
            pass render_scene
            {
                first_render_queue 10
                last_render_queue 90
            }
        }
        target across
        {
            input none
            pass render_quad
            {
                material zarn/look/BlurAcross
                input 0 scene
            }
        }
        target blurred
        {
            input none
            pass render_quad
            {
                material zarn/look/BlurDown
                input 0 across
            }
        }
        target_output
        {
            input none
            pass render_quad
            {
                identifier 1
                material zarn/look/DepthOfField
                input 0 scene
                input 1 blurred
                input 2 depth
            }
        }
    }
}

compositor zarn/look/Bloom
{
    technique
    {
        texture scene target_width target_height PF_BYTE_RGBA
        texture bright target_width_scaled 0.25 target_height_scaled 0.25 PF_BYTE_RGBA depth_pool 0
        texture across target_width_scaled 0.25 target_height_scaled 0.25 PF_BYTE_RGBA depth_pool 0
        texture glow target_width_scaled 0.25 target_height_scaled 0.25 PF_BYTE_RGBA depth_pool 0
        target scene
        {
            input previous
        }
        target bright
        {
            input none
            pass render_quad
            {
                material zarn/look/Bright
                input 0 scene
            }
        }
        target across
        {
            input none
            pass render_quad
            {
                material zarn/look/BlurAcross
                input 0 bright
            }
        }
        target glow
        {
            input none
            pass render_quad
            {
                material zarn/look/BlurDown
                input 0 across
            }
        }
        target_output
        {
            input none
            pass render_quad
            {
                material zarn/look/Bloom
                input 0 scene
                input 1 glow
            }
        }
    }
}

compositor zarn/look/HDR
{
    technique
    {
        texture scene target_width target_height PF_FLOAT16_RGB
        target scene
        {
            input previous
        }
        target_output
        {
            input none
            pass render_quad
            {
                material zarn/look/HDR
                input 0 scene
            }
        }
    }
}

compositor zarn/look/BlackWhite
{
    technique
    {
        texture scene target_width target_height PF_BYTE_RGBA
        target scene
        {
            input previous
        }
        target_output
        {
            input none
            pass render_quad
            {
                material zarn/look/BlackWhite
                input 0 scene
            }
        }
    }
}
)";

} // namespace ns_zarn

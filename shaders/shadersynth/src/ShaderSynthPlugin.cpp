// Entry points the graphics library calls after opening the plug-in.
#include "GraphicsLog.h"
#include "ShaderManager.h"
#include "ShaderWriterGLSL.h"
#include "ShaderWriterGLSLES.h"
#include "ShaderWriterHLSL.h"
#include "ShaderWriterHLSL10.h"

using ns_zarn::ShaderManager;

extern "C" {

// Allocates one writer per language and passes each to the singleton shader manager; with no
// manager it logs an error and registers nothing.
__attribute__((visibility("default"))) void LoadShaderGenerator()
{
    ShaderManager* manager = ShaderManager::GetSingletonPtr();
    if (!manager) {
        VELTANE_LOG_ERROR(ns_zarn::GRAPHICS_LOGGER, "No shader manager exists to take the shader writers");
        return;
    }
    manager->AddShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSL, new ns_zarn::ShaderWriterGLSL());
    manager->AddShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSLES, new ns_zarn::ShaderWriterGLSLES());
    manager->AddShaderWriter(ShaderManager::SHADER_LANGUAGE_HLSL, new ns_zarn::ShaderWriterHLSL());
    manager->AddShaderWriter(ShaderManager::SHADER_LANGUAGE_HLSL10, new ns_zarn::ShaderWriterHLSL10());
}

// The manager deletes the writers it lets go of.
__attribute__((visibility("default"))) void UnloadShaderGenerator()
{
    ShaderManager* manager = ShaderManager::GetSingletonPtr();
    // Without a manager there is nothing to remove, so this returns without logging.
    if (!manager)
        return;
    // Removes exactly the four languages that LoadShaderGenerator registered.
    manager->RemoveShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSL);
    manager->RemoveShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSLES);
    manager->RemoveShaderWriter(ShaderManager::SHADER_LANGUAGE_HLSL);
    manager->RemoveShaderWriter(ShaderManager::SHADER_LANGUAGE_HLSL10);
}

} // extern "C"

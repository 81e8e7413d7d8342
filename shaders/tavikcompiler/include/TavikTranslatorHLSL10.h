// TavikTranslatorHLSL10: writes linked programs as Direct3D 10 HLSL.
#pragma once

#include "TavikTranslatorHLSL.h"

namespace ns_zarn {

// HLSL for Direct3D 10: separate textures and samplers, sampling as a method of
// the texture, system-value semantics, and varyings ordered by register.
class TavikTranslatorHLSL10 : public TavikTranslatorHLSL {
protected:
    std::string WriteFunctionCall(const TavikFunctionCall* call) override;
    using TavikTranslatorHLSL::WriteVariableType;
    std::string WriteVariableType(ENUM_TOKEN type) override;
    std::string ConcludeVariableType(ENUM_TOKEN registerType) override;
    std::string WriteUniformList(std::vector<TavikDeclare*> declares) override;
    std::string WriteInputList(std::vector<TavikDeclare*> declares) override;
    std::string WriteOutputList(std::vector<TavikDeclare*> declares) override;
    std::string WriteRegister(const TavikDeclare* declare, const TavikRegister* reg) override;
};

} // namespace ns_zarn

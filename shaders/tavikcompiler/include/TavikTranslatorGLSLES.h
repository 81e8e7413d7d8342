// TavikTranslatorGLSLES: writes linked programs as GLSL ES 1.00.
#pragma once

#include "TavikTranslatorGLSL.h"

namespace ns_zarn {

// GLSL ES 1.00: attributes and varyings, the varyings declared in register order,
// and the built-in position and fragment colour outputs. It shares the call
// rewrites, uniform list, input copies and registers of the GLSL target.
class TavikTranslatorGLSLES : public TavikTranslatorGLSL {
protected:
    std::string WriteFileHeader() override;
    std::string WriteFunctionName(const TavikFunctionCall* call) override;
    std::string WriteBuffer(ENUM_TOKEN bufferType) override;
    using TavikTranslatorGLSL::WriteVariableType;
    std::string WriteVariableType(ENUM_TOKEN type) override;
    std::string WriteInputList(std::vector<TavikDeclare*> declares) override;
    std::string WriteOutputList(std::vector<TavikDeclare*> declares) override;
    std::string WriteOutputConvert(std::vector<TavikDeclare*> declares) override;
    std::string WriteFinalOutput(const std::vector<TavikDeclare*>& declares) override;
};

} // namespace ns_zarn

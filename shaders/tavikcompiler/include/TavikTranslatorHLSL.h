// TavikTranslatorHLSL: writes linked programs as HLSL.
#pragma once

#include "TavikTranslator.h"

#include <cstdint>

namespace ns_zarn {

// HLSL: inputs and outputs are members of input and output structures with
// semantics; main takes the one and returns the other. A vertex program numbers
// its TEXAUTO registers and hands them back; a fragment program reads them.
class TavikTranslatorHLSL : public TavikTranslator {
protected:
    void Reset() override;
    std::string WriteFunctionCall(const TavikFunctionCall* call) override;
    std::string WriteFunctionName(const TavikFunctionCall* call) override;
    std::string WriteBuffer(ENUM_TOKEN bufferType) override;
    using TavikTranslator::WriteVariableType;
    std::string WriteVariableType(ENUM_TOKEN type) override;
    std::string ConcludeVariableType(ENUM_TOKEN registerType) override;
    std::string WriteUniformList(std::vector<TavikDeclare*> declares) override;
    std::string WriteInputList(std::vector<TavikDeclare*> declares) override;
    std::string WriteOutputList(std::vector<TavikDeclare*> declares) override;
    std::string WriteMainFunction(const TavikProgram* linked) override;
    std::string WriteInputConvert(std::vector<TavikDeclare*> declares) override;
    std::string WriteOutputConvert(std::vector<TavikDeclare*> declares) override;
    std::string WriteRegister(const TavikDeclare* declare, const TavikRegister* reg) override;

    std::string WriteOutputDeclare(const TavikDeclare* declare);
    // The uniform line: storage, type, name, array size, register.
    std::string WriteUniformLine(const TavikDeclare* declare);
    // A structure member with its register; an input also enters its rename.
    std::string WriteInputMember(const TavikDeclare* declare);
    std::string InputStructName() const;
    std::string OutputStructName() const;
    std::string SamplerIndexText(const std::string& name) const;
    // The texture-coordinate register of a TEXAUTO declaration.
    std::string TexAutoRegister(const std::string& name);

    uint32_t m_TexcoordIndex = 0;
};

} // namespace ns_zarn

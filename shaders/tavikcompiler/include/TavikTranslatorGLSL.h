// TavikTranslatorGLSL: writes linked programs as GLSL 1.50.
#pragma once

#include "TavikTranslator.h"

namespace ns_zarn {

// GLSL 1.50: inputs and outputs are "in" and "out" variables that main copies
// into locals ("i" + name, "ret" + name) and writes back at its end.
class TavikTranslatorGLSL : public TavikTranslator {
protected:
    std::string WriteFileHeader() override;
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

    // A declaration line: storage keyword, type, name and ";\n".
    std::string WriteDeclareLine(const TavikDeclare* declare);
    // Locals of the outputs, each starting at the given value ("0.0" or "1.0").
    std::string WriteOutputLocals(const std::vector<TavikDeclare*>& declares, const char* start);
    // The assignments that end main.
    virtual std::string WriteFinalOutput(const std::vector<TavikDeclare*>& declares);

private:
    std::string WriteOutputDeclare(const TavikDeclare* declare);
};

} // namespace ns_zarn

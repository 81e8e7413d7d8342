// Arbitrary node source through parse, link (with macro values that switch every
// "#if" and run "#for" loops) and all four translators: nothing faults, whatever
// the parser left absent, and no loop runs away.
#include "TavikLinker.h"
#include "TavikNode.h"
#include "TavikParser.h"
#include "TavikTranslatorGLSLES.h"
#include "TavikTranslatorHLSL10.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace ns_zarn;

namespace {

// Macro values for the names sources tend to use; the first input byte picks them.
TavikMacroValues MacrosFrom(uint8_t selector)
{
    TavikMacroValues macros;
    const char* const names[] = {"A", "B", "N", "I", "LIGHTS", "SHADOW", "SKINNING", "TAPS"};
    for (int i = 0; i < 8; ++i)
        if (selector & (1u << i))
            macros[names[i]] = i + 1;
    return macros;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TavikParser parser;
    uint8_t selector = size ? data[0] : 0;
    std::string content(reinterpret_cast<const char*>(data) + (size ? 1 : 0), size ? size - 1 : 0);

    TavikNode node;
    node.SetName("Fuzz");
    node.SetContent(content);
    node.Compile(parser, "fuzz");

    std::unique_ptr<TavikTranslator> translators[] = {
        std::make_unique<TavikTranslatorGLSL>(), std::make_unique<TavikTranslatorGLSLES>(),
        std::make_unique<TavikTranslatorHLSL>(), std::make_unique<TavikTranslatorHLSL10>()};
    for (int stage = 0; stage < 2; ++stage) {
        TavikProgram linked;
        linked.programType = stage;
        linked.mainFunction = new TavikFunction();
        std::vector<TavikNode*> nodes{&node, &node};
        TavikLinker linker;
        linker.Link(MacrosFrom(selector), nodes, linked);
        ShaderOutput output;
        for (auto& translator : translators)
            translator->WriteProgram(&linked, {{"a", "TEXCOORD99999999999"}}, {{"s", 3}}, output);
    }
    return 0;
}

// Arbitrary text through the Tavik parser: it always returns, and the tree it
// builds is a proper tree (no node reached twice) of bounded depth, so later
// recursive walks and the destructors are safe.
#include "TavikParser.h"
#include "TavikTreeWalk.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

using namespace ns_zarn;

namespace {

void CheckIsTree(const TavikProgram& program)
{
    std::unordered_set<const TavikUnit*> seen;
    std::vector<const TavikUnit*> pending{&program};
    while (!pending.empty()) {
        const TavikUnit* unit = pending.back();
        pending.pop_back();
        if (!seen.insert(unit).second)
            std::abort(); // shared or cyclic node
        if (unit->unitType < TOKEN_VOID || unit->unitType > TOKEN_NONE)
            std::abort();
        for (const TavikUnit* child : test::ChildrenOf(unit))
            pending.push_back(child);
    }
    if (test::TreeDepth(&program) > 4 * TavikParser::MAX_NESTING_DEPTH)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One parser for every input, as the compiler keeps one for all its texts.
    static TavikParser parser;
    std::string text(reinterpret_cast<const char*>(data), size);
    TavikProgram program;
    parser.Parse(text, program);
    CheckIsTree(program);
    return 0;
}

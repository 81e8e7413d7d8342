// Reads the declarations of the values passed between the two generated stages.
#include "StageInterface.h"

#include "ProgramValidator.h"

#include <map>
#include <sstream>

namespace ns_zarn::test {

namespace {
using Language = ShaderManager::ENUM_SHADER_LANGUAGE;

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream stream(line);
    std::vector<std::string> words;
    // Splitting on whitespace means a declaration is recognised only when its colon stands apart.
    // For example, "float2 oUv0 : TEXCOORD0;" gives four words.
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::string WithoutSemicolon(std::string word)
{
    // Drops one trailing semicolon: "TEXCOORD0;" becomes "TEXCOORD0".
    if (!word.empty() && word.back() == ';')
        word.pop_back();
    return word;
}

// "type name : SEMANTIC;" lines of one structure.
std::vector<Varying> StructureMembers(const std::string& program, const std::string& structure)
{
    std::vector<Varying> members;
    // The header must match this text exactly, with single spaces.
    const size_t begin = program.find("struct " + structure + " {");
    if (begin == std::string::npos)
        return members;
    const size_t end = program.find("};", begin);
    // The body ends at the first "};" after the header, or runs to the end of the program when
    // there is none.
    std::istringstream body(program.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    for (std::string line; std::getline(body, line);) {
        const std::vector<std::string> words = Words(line);
        // Skips the header line (three words), the closing line, and any line whose third word is
        // not a colon.
        if (words.size() < 4 || words[2] != ":")
            continue;
        const std::string semantic = WithoutSemicolon(words[3]);
        if (semantic == "POSITION" || semantic == "SV_Position")
            continue;
        members.push_back({words[0], words[1], semantic});
    }
    return members;
}

// "keyword type name;" lines at the start of a line.
std::vector<Varying> GlobalsDeclaredAs(const std::string& program, const std::string& keyword)
{
    std::vector<Varying> globals;
    std::istringstream text(program);
    for (std::string line; std::getline(text, line);) {
        const std::vector<std::string> words = Words(line);
        // The keyword must be the first word. So when a fragment program is read for "in", a line
        // like "out vec4 FragColor;" is passed over.
        if (words.size() >= 3 && words[0] == keyword)
            globals.push_back({words[1], WithoutSemicolon(words[2]), std::string()});
    }
    return globals;
}

std::string Describe(const Varying& varying)
{
    // Gives "float2 oUv0 : TEXCOORD0" in HLSL and "vec2 oUv0" in GLSL.
    return varying.type + " " + varying.name + (varying.semantic.empty() ? "" : " : " + varying.semantic);
}
} // namespace

std::vector<Varying> StageVaryings(Language language, const std::string& program, bool vertexOutputs)
{
    if (ProgramValidator::IsHlsl(language))
        return StructureMembers(program, vertexOutputs ? "VS_Output" : "FS_Input");
    // GLSL ES marks both directions with varying, so vertexOutputs makes no difference there.
    if (language == ShaderManager::SHADER_LANGUAGE_GLSLES)
        return GlobalsDeclaredAs(program, "varying");
    return GlobalsDeclaredAs(program, vertexOutputs ? "out" : "in");
}

std::string CompareStageInterfaces(Language language, const std::string& vertex, const std::string& fragment)
{
    std::ostringstream differences;
    auto keyed = [&](const std::vector<Varying>& varyings, const char* stage) {
        std::map<std::string, Varying> byKey;
        for (const Varying& varying : varyings) {
            // The first declaration of a key is kept; a later one only adds a duplicate line.
            const std::string& key = ProgramValidator::IsHlsl(language) ? varying.semantic : varying.name;
            if (!byKey.emplace(key, varying).second)
                differences << stage << " declares " << key << " twice\n";
        }
        return byKey;
    };
    // The vertex stage is keyed first, so its duplicate lines come before the fragment stage's.
    const std::map<std::string, Varying> outputs = keyed(StageVaryings(language, vertex, true), "vertex stage");
    const std::map<std::string, Varying> inputs = keyed(StageVaryings(language, fragment, false), "fragment stage");
    // Maps walk their keys in string order, so differences come out sorted rather than in
    // declaration order: TEXCOORD10 is reported before TEXCOORD2.
    for (const auto& [key, output] : outputs) {
        const auto input = inputs.find(key);
        if (input == inputs.end())
            differences << "vertex output " << Describe(output) << " has no fragment input\n";
        else if (input->second.type != output.type || input->second.name != output.name)
            differences << "vertex output " << Describe(output) << " arrives as " << Describe(input->second) << "\n";
    }
    // Only keys missing from the outputs are reported here; shared keys were already described in
    // the loop above.
    for (const auto& [key, input] : inputs) {
        if (outputs.count(key) == 0)
            differences << "fragment input " << Describe(input) << " is no vertex output\n";
    }
    return differences.str();
}

} // namespace ns_zarn::test

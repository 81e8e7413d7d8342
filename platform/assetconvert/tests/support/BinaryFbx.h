// Test helper: binary FBX records put together byte by byte, as FBX 7.4 writes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ns_zarn::test {

// Binary records as FBX 7.4 writes them (32-bit numbers).
class BinaryFbx {
public:
    static std::string Number(uint64_t value, size_t bytes)
    {
        std::string out;
        for (size_t i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        return out;
    }
    static std::string Id(uint64_t id) { return "L" + Number(id, 8); }
    static std::string Text(const std::string& text) { return "S" + Number(text.size(), 4) + text; }
    // An array property of that type ('d', 'f', 'i', 'l', 'b', 'c') and length, stored in
    // that many bytes (deflated when fewer than its elements take).
    static std::string Array(char type, uint32_t length, uint32_t storedBytes, bool deflated)
    {
        return std::string(1, type) + Number(length, 4) + Number(deflated ? 1 : 0, 4) + Number(storedBytes, 4) +
               std::string(storedBytes, '\x5a');
    }

    // A record starting at offset at, with its properties and nested records.
    static std::string Record(size_t at, const std::string& name, const std::string& properties, int count,
                              const std::vector<std::string>& nested = {})
    {
        std::string body;
        for (const std::string& record : nested)
            body += record;
        if (!nested.empty())
            body += std::string(13, '\0');
        const size_t end = at + 13 + name.size() + properties.size() + body.size();
        return Number(end, 4) + Number(count, 4) + Number(properties.size(), 4) + static_cast<char>(name.size()) +
               name + properties + body;
    }
    static std::string Header() { return std::string("Kaydara FBX Binary  \0\x1a\0", 23) + Number(7400, 4); }

    // The models 1 to count and the (child, parent) connections.
    static std::string File(int count, const std::vector<std::pair<int, int>>& links)
    {
        std::string file = Header();
        std::vector<std::string> models;
        size_t at = file.size() + 13 + 7;
        for (int model = 1; model <= count; ++model) {
            models.push_back(Record(at, "Model", Id(model), 1));
            at += models.back().size();
        }
        file += Record(file.size(), "Objects", "", 0, models);
        std::vector<std::string> connections;
        at = file.size() + 13 + 11;
        for (const auto& [child, parent] : links) {
            connections.push_back(Record(at, "C", Text("OO") + Id(child) + Id(parent), 3));
            at += connections.back().size();
        }
        file += Record(file.size(), "Connections", "", 0, connections);
        return file + std::string(13, '\0');
    }
};

} // namespace ns_zarn::test

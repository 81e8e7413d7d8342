// CharacterResourceData: the components, parts and clips a character resource holds.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

// What a character resource holds: components (body, head, weapon...), each with
// parts one of which is in use, and the main component.
class CharacterResourceData {
public:
    class Component {
    public:
        // A way a component can look: its mesh, material and skeleton resources and
        // the photo group it was imported as. The import dialog writes the fields.
        struct Part {
            std::string name;
            uint32_t mesh = 0xFFFFFFFF;
            uint32_t material = 0xFFFFFFFF;
            uint32_t skeleton = 0xFFFFFFFF;
            uint32_t photoGroup = 0xFFFFFFFF;
        };

        explicit Component(const std::string& name) : m_Name(name) {}
        const std::string& GetName() const { return m_Name; }
        // Null for an unknown part.
        Part* GetPart(const std::string& name);
        // The part of that name, made when absent.
        Part* CreatePart(const std::string& name);
        bool DeletePart(const std::string& name);
        const std::map<std::string, Part>& GetAllParts() const { return m_Parts; }
        // False for an unknown part.
        bool UsePart(const std::string& name);
        // The part in use, null when none.
        Part* GetUsedPart();
        const Part* GetUsedPart() const;
        void SetHasAABB(bool has) { m_HasAABB = has; }
        bool GetHasAABB() const { return m_HasAABB; }

    private:
        std::string m_Name;
        std::map<std::string, Part> m_Parts;
        std::string m_Used;
        bool m_HasAABB = true;
    };

    // Null for an unknown component.
    Component* GetComponent(const std::string& name);
    const Component* GetComponent(const std::string& name) const;
    // The component of that name, made when absent.
    Component* CreateComponent(const std::string& name);
    bool DeleteComponent(const std::string& name);
    // In the order they were made.
    std::vector<std::string> GetComponentNames() const;
    // False for an unknown component.
    bool SetMainComponent(const std::string& name);
    const std::string& GetMainComponent() const { return m_Main; }

private:
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Main;
};

} // namespace ns_zarn

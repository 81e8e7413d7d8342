// The components and parts of a character resource.
#include "CharacterResourceData.h"

#include <algorithm>

namespace ns_zarn {

using Component = CharacterResourceData::Component;

Component::Part* Component::GetPart(const std::string& name)
{
    auto found = m_Parts.find(name);
    return found == m_Parts.end() ? nullptr : &found->second;
}

Component::Part* Component::CreatePart(const std::string& name)
{
    // operator[] keeps an existing part and its fields; only the name is set again.
    Part& part = m_Parts[name];
    part.name = name;
    return &part;
}

bool Component::DeletePart(const std::string& name)
{
    if (m_Parts.erase(name) == 0)
        return false;
    // Deleting the part in use leaves the component with none.
    if (m_Used == name)
        m_Used.clear();
    return true;
}

bool Component::UsePart(const std::string& name)
{
    // Only an existing part can be put in use; otherwise the current choice stays.
    if (m_Parts.count(name) == 0)
        return false;
    m_Used = name;
    return true;
}

Component::Part* Component::GetUsedPart()
{
    // An empty name gives null here, while the const overload below looks the name up as it is.
    return m_Used.empty() ? nullptr : GetPart(m_Used);
}

const Component::Part* Component::GetUsedPart() const
{
    auto found = m_Parts.find(m_Used);
    return found == m_Parts.end() ? nullptr : &found->second;
}

Component* CharacterResourceData::GetComponent(const std::string& name)
{
    // A linear scan in order of making.
    for (const auto& component : m_Components)
        if (component->GetName() == name)
            return component.get();
    return nullptr;
}

const Component* CharacterResourceData::GetComponent(const std::string& name) const
{
    // The const overload reuses the non-const lookup, which changes nothing.
    return const_cast<CharacterResourceData*>(this)->GetComponent(name);
}

Component* CharacterResourceData::CreateComponent(const std::string& name)
{
    // Names stay unique: an existing component is returned rather than a second one made.
    if (Component* existing = GetComponent(name))
        return existing;
    m_Components.push_back(std::make_unique<Component>(name));
    return m_Components.back().get();
}

bool CharacterResourceData::DeleteComponent(const std::string& name)
{
    auto found = std::find_if(m_Components.begin(), m_Components.end(),
                              [&name](const auto& component) { return component->GetName() == name; });
    if (found == m_Components.end())
        return false;
    // Destroying the component leaves any pointer from GetComponent to it dangling; the main name
    // is cleared with it.
    m_Components.erase(found);
    if (m_Main == name)
        m_Main.clear();
    return true;
}

std::vector<std::string> CharacterResourceData::GetComponentNames() const
{
    std::vector<std::string> names;
    for (const auto& component : m_Components)
        names.push_back(component->GetName());
    return names;
}

bool CharacterResourceData::SetMainComponent(const std::string& name)
{
    // Only an existing component can be main; otherwise the current main stays.
    if (GetComponent(name) == nullptr)
        return false;
    m_Main = name;
    return true;
}

} // namespace ns_zarn

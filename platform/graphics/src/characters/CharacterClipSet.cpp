// The clips of a character.
#include "CharacterClipSet.h"

#include <algorithm>

namespace ns_zarn {

std::vector<std::string> CharacterClipSet::GetNames() const
{
    std::vector<std::string> names;
    for (const CharacterClip& clip : m_Clips)
        names.push_back(clip.name);
    return names;
}

const CharacterClip* CharacterClipSet::Find(const std::string& name) const
{
    // A linear scan; Add and Rename keep names unique, so at most one clip matches.
    auto found = std::find_if(m_Clips.begin(), m_Clips.end(), [&name](const auto& clip) { return clip.name == name; });
    return found == m_Clips.end() ? nullptr : &*found;
}

CharacterClip* CharacterClipSet::Find(const std::string& name)
{
    return const_cast<CharacterClip*>(static_cast<const CharacterClipSet*>(this)->Find(name));
}

bool CharacterClipSet::Add(const CharacterClip& clip)
{
    // Empty names are refused, as are names already in the set.
    if (clip.name.empty() || Find(clip.name) != nullptr)
        return false;
    m_Clips.push_back(clip);
    return true;
}

bool CharacterClipSet::Remove(const std::string& name)
{
    auto found = std::find_if(m_Clips.begin(), m_Clips.end(), [&name](const auto& clip) { return clip.name == name; });
    if (found == m_Clips.end())
        return false;
    m_Clips.erase(found);
    // The main clip is forgotten with it, so GetMain falls back to the first clip.
    if (m_Main == name)
        m_Main.clear();
    return true;
}

bool CharacterClipSet::Rename(const std::string& from, const std::string& to)
{
    CharacterClip* clip = Find(from);
    // Renaming a clip to its own name fails too, since Find finds it under the new name.
    if (clip == nullptr || to.empty() || Find(to) != nullptr)
        return false;
    clip->name = to;
    if (m_Main == from)
        m_Main = to;
    return true;
}

std::string CharacterClipSet::GetMain() const
{
    if (Find(m_Main) != nullptr)
        return m_Main;
    // An unset or stale main name gives the first clip in order of making.
    return m_Clips.empty() ? std::string() : m_Clips.front().name;
}

void CharacterClipSet::AddMissing(const std::map<std::string, uint32_t>& keyCounts)
{
    for (const auto& animation : keyCounts) {
        // Only the animation field counts: an animation that any clip plays from gets no new clip.
        const bool made = std::any_of(m_Clips.begin(), m_Clips.end(),
                                      [&animation](const auto& clip) { return clip.animation == animation.first; });
        if (!made)
            Add(CharacterClip{animation.first, animation.first, 0, animation.second > 0 ? animation.second - 1 : 0});
    }
}

void CharacterClipSet::Clear()
{
    m_Clips.clear();
    m_Main.clear();
}

} // namespace ns_zarn

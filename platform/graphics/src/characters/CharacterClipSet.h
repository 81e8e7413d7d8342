// CharacterClipSet: the named clips of a character's skeleton animations.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ns_zarn {

// A named stretch of one skeleton animation, from one key frame to another.
struct CharacterClip {
    std::string name;
    std::string animation;
    uint32_t start = 0;
    uint32_t end = 0;
};

// A character's clips in the order they were made, and its main clip.
class CharacterClipSet {
public:
    std::vector<std::string> GetNames() const;
    const CharacterClip* Find(const std::string& name) const;
    CharacterClip* Find(const std::string& name);
    // False when the name is taken.
    bool Add(const CharacterClip& clip);
    bool Remove(const std::string& name);
    // False when the old name is unknown or the new one taken.
    bool Rename(const std::string& from, const std::string& to);
    // The main clip, else the first, else empty.
    std::string GetMain() const;
    void SetMain(const std::string& name) { m_Main = name; }
    // A whole-animation clip for each animation (name and key frame count) that no
    // clip is made from yet.
    void AddMissing(const std::map<std::string, uint32_t>& keyCounts);
    void Clear();

private:
    std::vector<CharacterClip> m_Clips;
    std::string m_Main;
};

} // namespace ns_zarn

// RenderWindowSet: the render windows by id.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class SceneManager;
}

namespace ns_zarn {

class RenderWindow;

// The render windows by id, in the order they were made. Ids run from 1 upward.
class RenderWindowSet {
public:
    RenderWindowSet();
    ~RenderWindowSet();
    RenderWindowSet(const RenderWindowSet&) = delete;
    RenderWindowSet& operator=(const RenderWindowSet&) = delete;

    RenderWindow* Create(const std::string& handleText, uint32_t mask, bool preview, Ogre::SceneManager* scene,
                         int width, int height);
    // Null for an unknown id.
    RenderWindow* Find(uint32_t id) const;
    // The first ordinary window, else the first window, else null.
    RenderWindow* GetMain() const;
    const std::vector<RenderWindow*>& GetAll() const { return m_Order; }
    // Every mask of an ordinary window, joined.
    uint32_t GetOrdinaryMasks() const { return m_OrdinaryMasks; }
    void Clear();

private:
    std::map<uint32_t, std::unique_ptr<RenderWindow>> m_Windows;
    std::vector<RenderWindow*> m_Order;
    uint32_t m_NextId = 1;
    uint32_t m_OrdinaryMasks = 0;
};

} // namespace ns_zarn

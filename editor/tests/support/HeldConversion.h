// Test helper: a model conversion held at a known point until the test lets it go or a stop is asked.
#pragma once

#include "ConvertManager.h"
#include "FileConvertor.h"
#include "ResourceManager.h"

#include <QElapsedTimer>
#include <QSemaphore>

#include <atomic>
#include <functional>
#include <string>

namespace ns_zarn::test {

// What the test holds and sees of the conversions of a convertor registered in place
// of the FBX convertor (Convertor(), which the conversion manager then owns). Each
// conversion is held, on the thread that converts, where its file has been read and
// nothing of it is stored yet: until the test lets it go, until the conversion is asked
// to stop (ConvertParam::stopped, looked at between short waits), or until a bound
// against a test that forgets it. It then notes what it saw, runs the test's look at
// that moment, and gives the conversion up as stopped when asked to, or else makes a
// resource, as a conversion changes the resources. Outlives the convertor.
class HeldConversion {
public:
    static constexpr int BOUND_MS = 30000;

    explicit HeldConversion(std::function<void()> lookWhenLetGo = nullptr) : m_Look(std::move(lookWhenLetGo)) {}

    FileConvertor* Convertor() { return new HeldConvertor(*this); }

    // Whether a conversion has reached the point where it is held, within the bound.
    bool WaitUntilHeld() { return m_Entered.tryAcquire(1, BOUND_MS); }
    void LetGo() { m_LetGo.release(); }

    bool SawStop() const { return m_SawStop; }
    bool SawEngine() const { return m_SawEngine; }
    // The resource a conversion let go on made; all bits set when none did.
    uint32_t Made() const { return m_Made; }

private:
    static constexpr int LOOK_MS = 10;

    class HeldConvertor : public FileConvertor {
    public:
        explicit HeldConvertor(HeldConversion& held) : m_Held(held) {}
        bool Convert(std::string sourcePath, ConvertParam& param, const std::string& /*prefix*/) override
        {
            return m_Held.Convert(sourcePath, param, *m_Manager);
        }
        void SetConvertManager(ConvertManager* manager) override { m_Manager = manager; }
        ConvertManager* GetConvertManager() override { return m_Manager; }

    private:
        HeldConversion& m_Held;
        ConvertManager* m_Manager = nullptr;
    };

    bool Convert(const std::string& sourcePath, const ConvertParam& param, ConvertManager& manager)
    {
        const auto stopped = [&param] { return param.stopped && param.stopped(); };
        m_Entered.release();
        QElapsedTimer held;
        held.start();
        while (!stopped() && !m_LetGo.tryAcquire(1, LOOK_MS) && held.elapsed() < BOUND_MS) {}
        m_SawStop = stopped();
        m_SawEngine = ResourceManager::GetSingletonPtr() != nullptr;
        if (m_Look)
            m_Look();
        if (m_SawStop || !m_SawEngine) {
            manager.SetLastError("its import was stopped");
            return false;
        }
        m_Made = ResourceManager::GetSingleton().CreateResource("photo", "held " + sourcePath, false);
        return true;
    }

    std::function<void()> m_Look;
    QSemaphore m_Entered;
    QSemaphore m_LetGo;
    std::atomic<bool> m_SawStop{false};
    std::atomic<bool> m_SawEngine{false};
    std::atomic<uint32_t> m_Made{0xFFFFFFFF};
};

} // namespace ns_zarn::test

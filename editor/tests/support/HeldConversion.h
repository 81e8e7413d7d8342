// Test helper: a model conversion held at a known point until the test lets it go.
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
// conversion is held, on the thread that converts, at the point the test chose: while
// it reads its file, before it asks whether it may store (ConvertParam::mayStore), or
// once it may store, before it stores. Nothing cuts the hold short but the test's
// LetGo (as nothing cuts assimp's reading short) or a bound against a test that
// forgets it. Meanwhile the conversion tells the test when it is asked to stop
// (ConvertParam::stopped, looked at between short waits). Let go, it notes what it
// saw, runs the test's look at that moment, and then, held in its read, asks whether
// it may store. It gives the conversion up as stopped when it may not; otherwise it
// makes a resource, as a conversion changes the resources. Outlives the convertor.
class HeldConversion {
public:
    enum class At { READING, STORING };

    static constexpr int BOUND_MS = 30000;

    explicit HeldConversion(At at, std::function<void()> lookWhenLetGo = nullptr)
        : m_At(at), m_Look(std::move(lookWhenLetGo))
    {
    }

    FileConvertor* Convertor() { return new HeldConvertor(*this); }

    // Whether a conversion has reached the point where it is held, within the bound.
    bool WaitUntilHeld() { return m_Entered.tryAcquire(1, BOUND_MS); }
    // Whether the conversion held has been asked to stop, now or within the bound.
    bool StopAsked() const { return m_StopAsked; }
    bool WaitUntilStopAsked() { return m_StopSeen.tryAcquire(1, BOUND_MS); }
    void LetGo() { m_LetGo.release(); }

    // Whether the conversion was asked to stop by the time it was let go.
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
        const auto mayStore = [&param] { return !param.mayStore || param.mayStore(); };
        manager.SetPhotoGroupIdArray({});
        if (m_At == At::STORING && !mayStore())
            return GiveUp(manager);
        m_Entered.release();
        QElapsedTimer held;
        held.start();
        do {
            if (stopped() && !m_StopAsked.exchange(true))
                m_StopSeen.release();
        } while (!m_LetGo.tryAcquire(1, LOOK_MS) && held.elapsed() < BOUND_MS);
        m_SawStop = stopped();
        m_SawEngine = ResourceManager::GetSingletonPtr() != nullptr;
        if (m_Look)
            m_Look();
        if ((m_At == At::READING && !mayStore()) || !m_SawEngine)
            return GiveUp(manager);
        m_Made = ResourceManager::GetSingleton().CreateResource("photo", "held " + sourcePath, false);
        return true;
    }

    static bool GiveUp(ConvertManager& manager)
    {
        manager.SetLastError("its import was stopped");
        return false;
    }

    const At m_At;
    std::function<void()> m_Look;
    QSemaphore m_Entered;
    QSemaphore m_LetGo;
    QSemaphore m_StopSeen;
    std::atomic<bool> m_StopAsked{false};
    std::atomic<bool> m_SawStop{false};
    std::atomic<bool> m_SawEngine{false};
    std::atomic<uint32_t> m_Made{0xFFFFFFFF};
};

} // namespace ns_zarn::test

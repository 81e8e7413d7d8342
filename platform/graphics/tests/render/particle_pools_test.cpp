// Particle pools as large as the quotas allow: a template whose quota is more than
// OGRE's billboard renderer can hold is taken with the most it holds, said in the log,
// and plays on with its pool full, frame after frame.
#include "GraphicsLog.h"
#include "LogCapture.h"
#include "ParticleSystem.h"
#include "ParticleTemplateFixture.h"

#include <OGRE/OgreParticleSystem.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace ns_zarn::test {
namespace {

// A crowded template: a point emitter "root" that sends out emitters "child" (which
// live on for the whole run), each sending out particles; without an emitter quota,
// "root" sends out particles itself.
struct CrowdedTemplate {
    const char* quota;
    const char* emitterQuota;
    const char* rootRate;
    const char* childRate;
};

const CrowdedTemplate CROWDED_TEMPLATES[] = {
    {"65536", "65536", "100", "100"},      // just past the bound, emitters sent out slowly
    {"65536", "65536", "1000", "100"},     // and quickly
    {"65536", "1000", "100", "100"},       // few emitted emitters
    {"65536", "10000", "1000", "100"},     // many emitted emitters
    {"100000", "100000", "1000", "100"},   // both quotas at their cap
    {"65535", "100000", "1000", "100"},    // the renderer's bound itself
    {"65536", nullptr, "200000", nullptr}, // no emitted emitters: a full pool
};

// The most particles of one system the billboard renderer holds.
const char* const RENDERER_BOUND = "65535";

class ParticlePools : public ParticleTemplateFixture {
protected:
    uint32_t TemplateOf(const CrowdedTemplate& crowded)
    {
        return WrittenTemplate([&crowded](Json::Value& document) { WriteCrowded(crowded, document); });
    }

    static void WriteCrowded(const CrowdedTemplate& crowded, Json::Value& document)
    {
        document["system"]["quota"] = crowded.quota;
        // Small particles: the frames cost what the pool holds more than what each
        // particle covers of the window.
        document["system"]["particle_width"] = "0.05";
        document["system"]["particle_height"] = "0.05";
        Json::Value root = Emitter("root", crowded.rootRate, "1000000");
        root["parameters"]["velocity"] = "0.5";
        root["parameters"]["angle"] = "180";
        if (crowded.emitterQuota == nullptr) {
            root["parameters"]["time_to_live"] = "5";
            document["emitters"] = Json::Value(Json::arrayValue);
            document["emitters"].append(root);
        } else {
            document["system"]["emit_emitter_quota"] = crowded.emitterQuota;
            root["parameters"]["emit_emitter"] = "child";
            document["emitters"] = Json::Value(Json::arrayValue);
            document["emitters"].append(root);
            document["emitters"].append(Emitter("child", crowded.childRate, "5"));
        }
        document["affectors"] = Json::Value(Json::arrayValue);
    }

    static Json::Value Emitter(const char* name, const char* rate, const char* timeToLive)
    {
        Json::Value emitter(Json::objectValue);
        emitter["type"] = "Point";
        emitter["parameters"]["name"] = name;
        emitter["parameters"]["emission_rate"] = rate;
        emitter["parameters"]["time_to_live"] = timeToLive;
        return emitter;
    }

    static int LitPixels(const QImage& frame)
    {
        int lit = 0;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                lit += IsBlack(PixelAt(frame, x, y)) ? 0 : 1;
        return lit;
    }
};

// Thirty seconds of the particles' time, a frame drawn after each one, the pool full
// from the first seconds on. Past the renderer's bound, its count of billboards
// wrapped: with emitted emitters it wrote past the end of its vertex buffer into the
// heap, and a pool of exactly 65536 drew nothing.
TEST_F(ParticlePools, CrowdedTemplatesPlayThirtySecondsAtTheRenderersBound)
{
    for (const CrowdedTemplate& crowded : CROWDED_TEMPLATES) {
        SCOPED_TRACE(std::string("quota ") + crowded.quota + ", emitter quota " +
                     (crowded.emitterQuota != nullptr ? crowded.emitterQuota : "none") + ", root rate " +
                     crowded.rootRate);
        LogCapture log(GRAPHICS_LOGGER);
        const uint32_t file = TemplateOf(crowded);
        ParticleSystem* system = Add(file);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->GetParticleSystemParameter("quota"), RENDERER_BOUND);
        if (std::string(crowded.quota) != RENDERER_BOUND) {
            EXPECT_TRUE(log.Contains(std::string("Particle attribute quota = \"") + crowded.quota +
                                     "\" of the particle template " + std::to_string(file) + " (") &&
                        log.Contains(std::string("is taken as ") + RENDERER_BOUND))
                << log.Text();
        }
        // The fullest the pool was: full from the first second, as no particle ends
        // before five; later a drawn frame also ages the particles by its own time,
        // which can end a batch emitted at one moment, so the count then varies.
        size_t fullest = 0;
        for (int second = 0; second < 30; ++second) {
            system->GetOgreSystem()->fastForward(1.0f, 0.5f);
            fullest = std::max<size_t>(fullest, system->GetOgreSystem()->getNumParticles());
            ASSERT_TRUE(m_Root.RenderOneFrame(m_Preview));
        }
        EXPECT_GE(fullest, 65535u) << "the pool is full";
        EXPECT_GT(LitPixels(m_Root.GetFrameImage(m_Preview)), 100) << "the particles are drawn";
        m_Root.RemoveObject(system->GetId());
    }
}

// Through the setter as from a file: a quota up to the renderer's bound is taken as
// it is, one past it (up to the cap on the pool's memory) as the bound.
TEST_F(ParticlePools, QuotasPastTheRenderersBoundAreTakenAsTheBound)
{
    const struct {
        const char* quota;
        const char* reads;
    } quotas[] = {
        {"65535", "65535"},
        {"65536", "65535"},
        {"100000", "65535"},
        {"70000 and more", "65535"},
    };
    for (const auto& [quota, reads] : quotas) {
        SCOPED_TRACE(quota);
        ParticleSystem* set = Add(m_Template);
        ASSERT_NE(set, nullptr);
        EXPECT_TRUE(set->SetParticleSystemParameter("quota", quota));
        EXPECT_EQ(set->GetParticleSystemParameter("quota"), reads);
        ParticleSystem* read = Add(TemplateWith({{"", "quota", quota}}));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetParticleSystemParameter("quota"), reads);
        m_Root.RemoveObject(read->GetId());
        m_Root.RemoveObject(set->GetId());
    }
}

} // namespace
} // namespace ns_zarn::test

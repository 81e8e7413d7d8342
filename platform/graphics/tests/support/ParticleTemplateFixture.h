// Test helper: particle systems made from template files with one attribute or another
// written in or taken out, read and written by their part, and run.
#pragma once

#include "JsonResource.h"
#include "ParticleSystem.h"
#include "SceneFixture.h"

#include <OGRE/OgreParticleSystem.h>
#include <OGRE/OgreParticleSystemManager.h>

#include <json/value.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ns_zarn::test {

// One attribute of a part of a particle system: of the system or its renderer (part
// empty), of an emitter or of an affector of the type named. A value of null stands
// for the attribute taken out.
struct ParticleAttribute {
    const char* part;
    const char* name;
    const char* value;
};

// The scene's root with a default particle template, "Sparks" (a point emitter and a
// colour fader), and the templates written from it.
class ParticleTemplateFixture : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        m_Template = m_Root.CreateParticleSystemTemplateResource("Sparks");
        ASSERT_NE(m_Template, GRAPHICS_NONE_ID);
    }

    // The types of emitters and affectors ParticleFX has.
    static std::vector<std::string> EmitterTypes()
    {
        std::vector<std::string> types;
        for (const auto& factory : Ogre::ParticleSystemManager::getSingleton().getEmitterFactoryIterator())
            types.push_back(factory.first);
        return types;
    }

    static std::vector<std::string> AffectorTypes()
    {
        std::vector<std::string> types;
        for (const auto& factory : Ogre::ParticleSystemManager::getSingleton().getAffectorFactoryIterator())
            types.push_back(factory.first);
        return types;
    }

    static bool IsEmitterType(const std::string& type)
    {
        const std::vector<std::string> types = EmitterTypes();
        return std::find(types.begin(), types.end(), type) != types.end();
    }

    ParticleSystem* Add(uint32_t templateId)
    {
        return dynamic_cast<ParticleSystem*>(
            m_Root.GetGraphicsObject(m_Root.AddParticleSystem(templateId, VISIABLE_MASK_PARTICLE_PREVIEW, m_Preview)));
    }

    // The system's first part of the type, added when it lacks one (0 for the system
    // itself).
    static uint32_t PartOf(ParticleSystem& system, const std::string& part)
    {
        if (part.empty())
            return 0;
        const bool emitter = IsEmitterType(part);
        for (uint32_t id : emitter ? system.GetAllEmitterIds() : system.GetAllAffectorIds())
            if ((emitter ? system.GetEmitterType(id) : system.GetAffectorType(id)) == part)
                return id;
        return emitter ? system.AddEmitter("", part) : system.AddAffector(part);
    }

    static std::string Read(const ParticleSystem& system, const std::string& part, uint32_t id, const std::string& name)
    {
        std::string value = "<none>";
        if (part.empty())
            value = system.GetParticleSystemParameter(name);
        else if (IsEmitterType(part))
            system.GetEmitterParameter(id, name, value);
        else
            system.GetAffectorParameter(id, name, value);
        return value;
    }

    static bool Write(ParticleSystem& system, const std::string& part, uint32_t id, const std::string& name,
                      const std::string& value)
    {
        if (part.empty())
            return system.SetParticleSystemParameter(name, value);
        if (IsEmitterType(part))
            return system.SetEmitterParameter(id, name, value);
        return system.SetAffectorParameter(id, name, value);
    }

    // A template file: the default one with the attributes written in (or taken out),
    // each into the template's first part of its type; a part of a type the template
    // lacks is added for it.
    uint32_t TemplateWith(const std::vector<ParticleAttribute>& attributes)
    {
        return WrittenTemplate([&attributes](Json::Value& document) { WriteAttributes(attributes, document); });
    }

    // A template file: the default one as write changes it, saved and unloaded, so that
    // a system of it reads the file.
    uint32_t WrittenTemplate(const std::function<void(Json::Value&)>& write)
    {
        const uint32_t id =
            m_Root.CreateParticleSystemTemplateResource("Written " + std::to_string(m_Made++), m_Template);
        auto* resource = dynamic_cast<JsonResource*>(m_Resources->Manager().GetResourceEntity(id));
        if (resource == nullptr)
            return GRAPHICS_NONE_ID;
        write(resource->GetDocument());
        EXPECT_TRUE(m_Resources->Manager().DumpResource(id, false, 1));
        m_Resources->Manager().UnloadResource(id);
        return id;
    }

    static void WriteAttributes(const std::vector<ParticleAttribute>& attributes, Json::Value& document)
    {
        for (const ParticleAttribute& attribute : attributes) {
            const std::string part = attribute.part;
            Json::Value* holder = &document;
            const char* parameters = "system";
            if (!part.empty()) {
                holder = nullptr;
                Json::Value& parts = document[IsEmitterType(part) ? "emitters" : "affectors"];
                for (Json::Value& each : parts)
                    if (each["type"].asString() == part && holder == nullptr)
                        holder = &each;
                if (holder == nullptr) {
                    holder = &parts.append(Json::Value(Json::objectValue));
                    (*holder)["type"] = part;
                }
                parameters = "parameters";
            }
            if (attribute.value != nullptr)
                (*holder)[parameters][attribute.name] = attribute.value;
            else if (holder->isMember(parameters))
                (*holder)[parameters].removeMember(attribute.name);
        }
    }

    // Runs the particles on for two seconds and draws them: OGRE would abort here on a
    // bad value, or on a box grown past a float.
    void Animate(ParticleSystem& system)
    {
        system.GetOgreSystem()->fastForward(2.0f, 0.05f);
        EXPECT_FALSE(Frame(m_Preview).isNull());
    }

    // A system of the template file, which holds the attribute, loads as one of a file
    // without it does (the attribute reads the same in both), and runs.
    void ExpectLoadedAsIfItLacked(const ParticleAttribute& attribute, uint32_t file)
    {
        ParticleSystem* system = Add(file);
        ASSERT_NE(system, nullptr) << "the rest of the template is good";
        ParticleSystem* without = Add(TemplateWith({{attribute.part, attribute.name, nullptr}}));
        ASSERT_NE(without, nullptr);
        EXPECT_EQ(Read(*system, attribute.part, PartOf(*system, attribute.part), attribute.name),
                  Read(*without, attribute.part, PartOf(*without, attribute.part), attribute.name));
        Animate(*system);
        m_Root.RemoveObject(without->GetId());
        m_Root.RemoveObject(system->GetId());
    }

    uint32_t m_Template = GRAPHICS_NONE_ID;
    int m_Made = 0;
};

} // namespace ns_zarn::test

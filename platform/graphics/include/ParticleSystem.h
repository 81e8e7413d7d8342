// ParticleSystem: a particle system of the scene, made from a particle-system template.
#pragma once

#include "GraphicsObject.h"

#include <json/value.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Ogre {
class ParticleAffector;
class ParticleEmitter;
class ParticleSystem;
} // namespace Ogre

namespace ns_zarn {

// A particle system of the scene (OGRE's ParticleFX), made from a particle-system
// template resource: system parameters, emitters and affectors, all set and read as
// text by OGRE's attribute names. Emitters and affectors get ids from 1 upward
// within the object; an emitter's name is its parameter "name". Restoring takes
// the template's values again; saving writes the system into its template.
class ParticleSystem : public GraphicsObject {
public:
    ParticleSystem(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t templateId,
                   const Json::Value& templateDocument);
    ~ParticleSystem() override;

    uint32_t GetTemplateId() const { return GetResourceId(); }
    Ogre::ParticleSystem* GetOgreSystem() const { return m_System; }

    void setEmitting(bool emitting);
    bool getEmitting() const;

    std::vector<uint32_t> GetAllEmitterIds() const;
    std::vector<uint32_t> GetAllAffectorIds() const;
    // Empty for an unknown id.
    std::string GetEmitterType(uint32_t id) const;
    std::string GetAffectorType(uint32_t id) const;
    // A new emitter of the type with that name, or a new affector; none (logged) for
    // a type ParticleFX does not know. A colour image affector comes only with a
    // template that names an image OGRE loads: without one it would abort the
    // particles' update, so it is not added on its own (none, logged).
    uint32_t AddEmitter(const std::string& name, const std::string& type);
    uint32_t AddAffector(const std::string& type);
    bool RemoveEmitter(uint32_t id);
    bool RemoveAffector(uint32_t id);

    // False for an unknown id or attribute, or a value OGRE refuses. The system's
    // "material" names a material of the library or of OGRE.
    bool SetParticleSystemParameter(const std::string& name, const std::string& value);
    bool SetEmitterParameter(uint32_t id, const std::string& name, const std::string& value);
    bool SetAffectorParameter(uint32_t id, const std::string& name, const std::string& value);
    // Empty when the system has no such attribute.
    std::string GetParticleSystemParameter(const std::string& name) const;
    // False for an unknown id or attribute.
    bool GetEmitterParameter(uint32_t id, const std::string& name, std::string& value) const;
    bool GetAffectorParameter(uint32_t id, const std::string& name, std::string& value) const;
    // The first count numbers of an emitter attribute's value (a colour has four, a
    // vector three), as its text reads; missing ones are 0, all are 0 when false.
    bool GetEmitterNumbers(uint32_t id, const std::string& name, float* numbers, int count) const;

    // Back to the template's values; an emitter or affector the template does not
    // have gets the values of a new one of its type.
    bool RestoreParticleSystemParameter();
    bool RestoreEmitterParameters(uint32_t id);
    bool RestoreAffectorParameters(uint32_t id);

    // Writes the system as it is into its template resource.
    bool SaveResource();
    // Takes up the template resource as it is saved now (ids start anew).
    bool ReloadTemplate();

    std::unique_ptr<GraphicsObject> Clone(uint32_t id) const override;
    bool BoundsMoveByThemselves() const override { return true; }

private:
    uint32_t AddOgreAffector(const std::string& type);
    struct Part {
        uint32_t id;
        Ogre::ParticleEmitter* emitter;
        Ogre::ParticleAffector* affector;
        // The template's values of the part, empty for one the template lacks.
        Json::Value original;
    };

    void Apply(const Json::Value& templateDocument);
    const Part* FindEmitter(uint32_t id) const;
    const Part* FindAffector(uint32_t id) const;

    Ogre::ParticleSystem* m_System;
    Json::Value m_Template;
    // The template as refusals of its values name it.
    std::string m_Source;
    std::vector<Part> m_Emitters;
    std::vector<Part> m_Affectors;
    uint32_t m_NextPartId = 1;
};

} // namespace ns_zarn

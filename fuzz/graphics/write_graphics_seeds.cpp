// graphics_seed_writer <corpus folder> <FBX seed folder>: writes the seed corpora of
// the graphics readers' fuzz targets, each file made by our own code: the sample
// meshes and skeleton, the mesh and skeleton files the FBX convertor writes for the
// FBX seeds, the material file it writes for the FBX seed that embeds a texture,
// and the material, particle-system template, character and 2D effect
// files the graphics library saves. Needs an X display (xvfb-run), as the targets do.
#include "Character.h"
#include "FbxModelReader.h"
#include "GraphicsEffect.h"
#include "GraphicsFuzzRoot.h"
#include "GraphicsResourceTypes.h"
#include "JsonResource.h"
#include "Material.h"
#include "MaterialManager.h"
#include "ModelMaterialDocument.h"
#include "OgreModelFiles.h"
#include "ParticleSystem.h"
#include "Resource.h"
#include "SampleMeshes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace ns_zarn;

namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a path that cannot be opened gives an empty vector, which Keep
// then counts as a seed that could not be made.
std::vector<uint8_t> ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Returns the stream's state after the write, so a file that could not be created or fully written
// reports false.
bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Gathers seeds under one corpus folder, one subfolder per target, and remembers whether every
// seed so far was non-empty and written; main reads that once, after every writer has run.
class SeedWriter {
public:
    SeedWriter(const fs::path& corpus, GraphicsFuzzRoot& fuzz) : m_Corpus(corpus), m_Fuzz(fuzz) {}

    // The file of a resource of the fuzz root, as a seed of the target.
    void Keep(const char* target, const std::string& name, uint32_t resource)
    {
        // Copies the resource's file as it now stands on disk, so each caller saves or dumps the
        // resource before keeping it; an id the manager does not know gives empty bytes and marks
        // the run as failed.
        Resource* entry = m_Fuzz.Resources().GetResource(resource);
        Keep(target, name, entry != nullptr ? ReadFile(entry->GetFileAbsolutePath()) : std::vector<uint8_t>());
    }
    void Keep(const char* target, const std::string& name, const std::vector<uint8_t>& bytes)
    {
        // Made on every call so the target's folder exists whichever writer reaches it first; a
        // folder that already exists is left as it is.
        fs::create_directories(m_Corpus / target);
        // An empty seed is refused before any file is made, and once m_Written is false it stays
        // false while later seeds are still written: an empty seed and then a good one gives
        // false, then true && true && false, which is false.
        m_Written = !bytes.empty() && WriteFile(m_Corpus / target / name, bytes) && m_Written;
    }
    bool Written() const { return m_Written; }

private:
    fs::path m_Corpus;
    // A reference, so the writer must not outlive the root it reads resources from.
    GraphicsFuzzRoot& m_Fuzz;
    // Starts true, so a run that keeps no seed still counts as written.
    bool m_Written = true;
};

void WriteMeshSeeds(SeedWriter& seeds, const fs::path& fbxSeeds)
{
    const fs::path samples = fs::temp_directory_path() / "graphics-seed-meshes";
    fs::create_directories(samples);
    // Writes the sample files into the scratch folder; any of the four read next that is missing
    // reads empty and fails the run.
    samples::WriteSampleMeshes(samples.string());
    for (const char* mesh : {samples::BOX_FILE, samples::GROUND_FILE, samples::CHARACTER_FILE})
        seeds.Keep("mesh_reader_fuzz", mesh, ReadFile(samples / mesh));
    seeds.Keep("skeleton_reader_fuzz", samples::SKELETON_FILE, ReadFile(samples / samples::SKELETON_FILE));
    // The sample bytes are already in the corpus, so the scratch folder goes.
    fs::remove_all(samples);
    for (const char* fbx : {"puppet.fbx", "three-models.fbx"}) {
        const std::vector<uint8_t> bytes = ReadFile(fbxSeeds / fbx);
        std::vector<FbxModel> models;
        std::string error;
        // A missing or unparsable FBX seed is skipped before any Keep, so it does not fail the
        // run.
        if (!ReadFbxModels(bytes.data(), bytes.size(), models, error))
            continue;
        for (const FbxModel& model : models) {
            // The seed is named after the FBX file's stem and the model, e.g. puppet.fbx with a
            // model named body gives puppet-body.mesh.
            const std::string name = fs::path(fbx).stem().string() + "-" + model.name;
            seeds.Keep("mesh_reader_fuzz", name + ".mesh", WriteOgreMesh(model));
            // Only models with bones give a skeleton seed.
            if (!model.bones.empty())
                seeds.Keep("skeleton_reader_fuzz", name + ".skeleton", WriteOgreSkeleton(model));
        }
    }
}

// The material file the FBX convertor writes for the model of the FBX seed that
// embeds its texture: a texture unit naming a texture resource as the convertor
// names them (by resource id), which the fuzz root does not hold.
void WriteConvertedMaterialSeed(SeedWriter& seeds, GraphicsFuzzRoot& fuzz, const fs::path& fbxSeeds)
{
    const std::vector<uint8_t> bytes = ReadFile(fbxSeeds / "embedded-texture.fbx");
    std::vector<FbxModel> models;
    std::string error;
    // Unlike the mesh seeds, a missing or unparsable file, no models, or a first model with no
    // embedded PNG is kept as empty bytes, so the run is reported failed.
    if (!ReadFbxModels(bytes.data(), bytes.size(), models, error) || models.empty() ||
        models.front().material.texturePng.empty()) {
        seeds.Keep("material_reader_fuzz", "embedded-texture.material", std::vector<uint8_t>());
        return;
    }
    ResourceManager& resources = fuzz.Resources();
    const uint32_t id = resources.CreateResource(RESOURCE_TYPE_MATERIAL, "embedded texture seed", false);
    auto* document = new JsonResource(RESOURCE_TYPE_MATERIAL);
    // The document is built from the first model's material, with a texture name the fuzz root
    // holds no resource for.
    document->GetDocument() = ModelMaterialDocument(models.front().material, "2048.png");
    // Whatever SetResourceEntity hands back is deleted here; document itself stays with the
    // manager.
    delete resources.SetResourceEntity(id, document);
    // Writes the resource's file, which the next line reads back.
    resources.DumpResource(id, false, 1);
    seeds.Keep("material_reader_fuzz", "embedded-texture.material", id);
}

void WriteMaterialSeeds(SeedWriter& seeds, GraphicsFuzzRoot& fuzz)
{
    // Each material is saved through the graphics root before Keep reads its file.
    Material* shiny = MaterialManager::GetSingleton().Create("shiny seed");
    shiny->SetDiffuse(true, Color(0.2f, 0.6f, 0.9f));
    shiny->SetAmbient(true, Color(0.1f, 0.1f, 0.2f));
    shiny->SetSpecular(true, Color(1, 1, 1), 40.0f);
    shiny->SetToonShading(true, 0.5f);
    fuzz.Root().SaveResource(shiny->GetIndex());
    seeds.Keep("material_reader_fuzz", "shiny.material", shiny->GetIndex());
    Material* plain = MaterialManager::GetSingleton().Create("plain seed");
    plain->SetVertexLighting(true);
    fuzz.Root().SaveResource(plain->GetIndex());
    seeds.Keep("material_reader_fuzz", "plain.material", plain->GetIndex());
}

void WriteParticleSeeds(SeedWriter& seeds, GraphicsRoot& root)
{
    const uint32_t sparks = root.CreateParticleSystemTemplateResource("seed sparks");
    // The template is kept once as created; the same resource is kept again below, after the
    // system has edited and saved it, giving two seeds from one file.
    seeds.Keep("particle_template_fuzz", "sparks.particle", sparks);
    auto* system = dynamic_cast<ParticleSystem*>(root.GetGraphicsObject(root.AddParticleSystem(sparks, 1)));
    // Without a system only the first seed is kept, and the run is not marked failed.
    if (system == nullptr)
        return;
    const uint32_t ring = system->AddEmitter("ring", "Ring");
    system->SetEmitterParameter(ring, "inner_width", "0.5");
    system->SetEmitterParameter(ring, "time_to_live_min", "1");
    system->SetEmitterParameter(ring, "time_to_live_max", "3");
    system->SetAffectorParameter(system->AddAffector("Scaler"), "rate", "-0.2");
    system->AddAffector("LinearForce");
    system->SetParticleSystemParameter("quota", "500");
    system->SetParticleSystemParameter("billboard_type", "oriented_common");
    // Writes the emitter, affectors and system values back into the sparks resource's file.
    system->SaveResource();
    seeds.Keep("particle_template_fuzz", "ring.particle", sparks);
}

void WriteCharacterSeeds(SeedWriter& seeds, GraphicsRoot& root)
{
    const uint32_t resource = root.CreateCharacterResource("seed hero");
    // Kept empty first, then again once it has parts and is saved.
    seeds.Keep("character_reader_fuzz", "empty.character", resource);
    auto* character = dynamic_cast<Character*>(root.GetGraphicsObject(root.AddCharacter(resource, 1)));
    if (character == nullptr)
        return;
    CharacterResourceData& data = character->GetResourceData();
    // The body part uses the root's sample mesh, skeleton and red material, so the seed names
    // resources the fuzz root holds; the hat component gets a part with none set.
    CharacterResourceData::Component::Part* part = data.CreateComponent("body")->CreatePart("plain");
    part->mesh = GraphicsFuzzRoot::CHARACTER_MESH;
    part->skeleton = GraphicsFuzzRoot::CHARACTER_SKELETON;
    part->material = GraphicsFuzzRoot::RED_MATERIAL;
    data.GetComponent("body")->UsePart("plain");
    data.SetMainComponent("body");
    data.CreateComponent("hat")->CreatePart("none");
    character->Refresh();
    const std::vector<std::string> clips = character->GetAllClips();
    // With clips, the first is cloned as short ending at keyframe 1, so the seed holds an edited
    // clip; without clips the character is still saved and kept.
    if (!clips.empty()) {
        character->CloneClip(clips.front(), "short");
        character->SetClipEndKeyframe("short", 1);
    }
    character->SaveResource();
    seeds.Keep("character_reader_fuzz", "hero.character", resource);
}

void WriteEffectSeeds(SeedWriter& seeds, GraphicsRoot& root)
{
    const uint32_t resource = root.Create2DEffect("seed flame");
    // Kept empty first, then again after the settings below are saved.
    seeds.Keep("effect_reader_fuzz", "empty.effect", resource);
    auto* effect = dynamic_cast<GraphicsEffect*>(
        root.GetGraphicsObject(root.AddBoardShapeEffect(resource, 2, 1, 0, 0, 1, 1, VISIABLE_MASK_SCENE_ENTITY)));
    if (effect == nullptr)
        return;
    // The board's settings are changed before saving, so the second seed carries values of its
    // own.
    effect->SetSubImageSpecification(64, 64, 4, 2, 7);
    effect->SetEffectTime(1.5f);
    effect->SetTextureOffset(0.25f, 0.0f);
    effect->SetTextureExtent(0.5f, 1.0f);
    effect->SaveResource();
    seeds.Keep("effect_reader_fuzz", "flame.effect", resource);
}

} // namespace

// Takes the corpus folder and the FBX seed folder; exits 2 on wrong usage, 1 when any seed was
// empty or not written, 0 otherwise.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: graphics_seed_writer <corpus folder> <FBX seed folder>\n");
        return 2;
    }
    GraphicsFuzzRoot& fuzz = GraphicsFuzzRoot::Get();
    SeedWriter seeds(argv[1], fuzz);
    WriteMeshSeeds(seeds, argv[2]);
    WriteMaterialSeeds(seeds, fuzz);
    WriteConvertedMaterialSeed(seeds, fuzz, argv[2]);
    WriteParticleSeeds(seeds, fuzz.Root());
    WriteCharacterSeeds(seeds, fuzz.Root());
    WriteEffectSeeds(seeds, fuzz.Root());
    // False when any Keep got empty bytes or failed to write; every writer has already run, so
    // each seed that could be made is on disk.
    if (!seeds.Written()) {
        std::fprintf(stderr, "graphics_seed_writer: a seed could not be made or written into %s\n", argv[1]);
        return 1;
    }
    return 0;
}

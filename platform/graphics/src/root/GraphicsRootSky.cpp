// The graphics root's sky boxes, lens flares and the outdoor scene's part of each frame.
#include "GraphicsRoot.h"

#include "ViewCamera.h"
#include "GraphicsLightObject.h"
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "LensFlareSet.h"
#include "Material.h"
#include "MaterialManager.h"
#include "Pass.h"
#include "ObjectRegistry.h"
#include "OgreConversions.h"
#include "OgreTextureLoader.h"
#include "RenderWindow.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "SceneLook.h"
#include "SkySystem.h"
#include "TerrainSystem.h"

#include <OGRE/OgreCamera.h>

namespace ns_zarn {

namespace {
// Builds sky-box picture lists and hands them to the sky system, which keeps the outer and inner
// boxes, their faces, distance and rotation. Explicit face lists go through FacePictures and
// resource ids through SkyPictures. The face-list form of SetSkyBox also writes the pictures into
// a material of the same name, and saves it when the resource manager lists it. EditSkybox and
// RefreshSky rewrite or reload those materials and show the outer box again when it is the one
// named. Lens flares live in a set addressed by id. PrepareOutdoor readies the look, the sky, the
// terrain and the flares for one window, in that order.
const size_t SIX_FACES = 6;

// Six faces, or the first alone when the other five are empty; false for other lists.
bool FacePictures(const std::string* faces, std::vector<std::string>& pictures)
{
    // The first face is required, and a null list fails.
    if (faces == nullptr || faces[0].empty())
        return false;
    bool rest = false;
    // Only faces 1 to 5 decide the case. {"a","","","","",""} gives one picture, while
    // {"a","b","","","",""} goes on to the six-face check below and fails there.
    for (size_t face = 1; face < SIX_FACES; ++face)
        rest = rest || !faces[face].empty();
    if (!rest) {
        pictures = {faces[0]};
        return true;
    }
    // All six faces are copied and then each must be non-empty.
    pictures.assign(faces, faces + SIX_FACES);
    for (const std::string& picture : pictures)
        if (picture.empty())
            return false;
    return true;
}

// Where the scene's first directional light shines to; zero without one.
Ogre::Vector3 SunDirection(const ObjectRegistry& objects)
{
    // The first directional light that the registry's iteration yields is taken as the sun.
    for (const auto& [id, object] : objects.GetAll())
        if (auto* light = dynamic_cast<const GraphicsLightObject*>(object.get()))
            if (light->GetType() == GraphicsLightObject::TYPE_DIRECTIONAL)
                return ToOgre(light->GetDirection());
    return Ogre::Vector3::ZERO;
}
} // namespace

bool GraphicsRoot::SkyPictures(uint32_t resourceId, std::vector<std::string>& pictures) const
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // Without a resource manager, or with an unknown id, there are no pictures.
    if (resources == nullptr || !resources->HaveResource(resourceId))
        return false;
    const std::string type = resources->GetResourceTypeName(resources->GetResourceType(resourceId));
    // Any type whose name starts with "texture/" gives one picture, named after the resource.
    if (type.compare(0, 8, "texture/") == 0) {
        pictures = {resources->GetResource(resourceId)->GetName()};
        return true;
    }
    // Only materials give textures. Other types fall through with an empty texture list.
    Material* material =
        type == RESOURCE_TYPE_MATERIAL ? MaterialManager::GetSingleton().GetMaterial(resourceId) : nullptr;
    const std::vector<std::string> textures =
        material != nullptr ? material->GetDefaultPass()->GetTexture() : std::vector<std::string>();
    // Six or more textures give the first six as faces. One to five give only the first, as a
    // single picture.
    if (textures.size() >= SIX_FACES)
        pictures.assign(textures.begin(), textures.begin() + SIX_FACES);
    else if (!textures.empty())
        pictures = {textures.front()};
    // On no match the vector is left as it came in, so the result reflects what the caller put
    // there.
    return !pictures.empty();
}

bool GraphicsRoot::SetSkyBox(uint32_t resourceId, float distance)
{
    std::vector<std::string> pictures;
    // Failure is logged and the shown sky is left unchanged.
    if (!SkyPictures(resourceId, pictures)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Resource %u is no sky box: not a material or texture with a picture",
                          resourceId);
        return false;
    }
    // The outer box takes the resource's name, not its id.
    return m_Sky->ShowOuter(ResourceManager::GetSingleton().GetResource(resourceId)->GetName(), pictures, distance);
}

bool GraphicsRoot::SetSkyBox(const std::string& name, float distance)
{
    if (ResourceManager* resources = ResourceManager::GetSingletonPtr())
        for (uint32_t id : resources->GetResourceByName(name)) {
            std::vector<std::string> pictures;
            if (SkyPictures(id, pictures))
                return m_Sky->ShowOuter(name, pictures, distance);
        }
    // With no matching resource, the name itself is used as the one picture.
    return m_Sky->ShowOuter(name, {name}, distance);
}

bool GraphicsRoot::SetSkyBox(const std::string& name, const std::string* faces, float distance)
{
    std::vector<std::string> pictures;
    if (!FacePictures(faces, pictures)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Sky box %s needs six faces or one picture", name.c_str());
        return false;
    }
    // The sky is shown before any material is touched, so a failed ShowOuter leaves the materials
    // unchanged.
    if (!m_Sky->ShowOuter(name, pictures, distance))
        return false;
    // Kept as a material so that the scene can name it by its resource.
    Material* material = nullptr;
    // If several materials share the name, the last one found is the one updated.
    if (ResourceManager* resources = ResourceManager::GetSingletonPtr())
        for (uint32_t id : resources->GetResourceByName(name))
            if (resources->GetResourceTypeName(resources->GetResourceType(id)) == RESOURCE_TYPE_MATERIAL)
                material = MaterialManager::GetSingleton().GetMaterial(id);
    if (material == nullptr)
        material = MaterialManager::GetSingleton().Create(name);
    material->SetTexture(true, pictures);
    // The save is skipped when the manager does not list the material's index.
    if (ResourceManager* resources = ResourceManager::GetSingletonPtr();
        resources != nullptr && resources->HaveResource(material->GetIndex()))
        SaveResource(material->GetIndex());
    return true;
}

bool GraphicsRoot::SetSecondSkyBox(bool create, const std::string* faces)
{
    // With create false the inner box is hidden and the call succeeds without reading faces.
    if (!create) {
        m_Sky->HideInner();
        return true;
    }
    std::vector<std::string> pictures;
    if (!FacePictures(faces, pictures)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The inner sky box needs six faces or one picture");
        return false;
    }
    return m_Sky->ShowInner(pictures);
}

bool GraphicsRoot::SetSkyBoxRotate(bool on, float outerSpeed, float innerSpeed)
{
    // Rotation settings need an initialised root. Otherwise nothing changes and the call returns
    // false.
    if (!IsInitialised())
        return false;
    m_Sky->SetRotation(on, outerSpeed, innerSpeed);
    return true;
}

bool GraphicsRoot::EditSkybox(const std::string& name, const std::string* faces)
{
    std::vector<std::string> pictures;
    if (!FacePictures(faces, pictures))
        return false;
    // Every picture must be available as an OGRE texture before anything is edited, so one missing
    // face changes nothing.
    for (const std::string& picture : pictures)
        if (!EnsureOgreTexture(picture)) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Sky box %s keeps its faces: %s is not found", name.c_str(),
                              picture.c_str());
            return false;
        }
    bool edited = false;
    // Every material with this name gets the new faces and is saved.
    if (ResourceManager* resources = ResourceManager::GetSingletonPtr())
        for (uint32_t id : resources->GetResourceByName(name))
            if (resources->GetResourceTypeName(resources->GetResourceType(id)) == RESOURCE_TYPE_MATERIAL)
                if (Material* material = MaterialManager::GetSingleton().GetMaterial(id)) {
                    material->SetTexture(true, pictures);
                    SaveResource(id);
                    edited = true;
                }
    if (m_Sky->IsOuterShown() && m_Sky->GetOuterName() == name)
        edited = m_Sky->ShowOuter(name, pictures, m_Sky->GetOuterDistance()) || edited;
    return edited;
}

void GraphicsRoot::DisableSkyBox()
{
    // Both boxes are hidden. The rotation settings are not touched here.
    m_Sky->HideOuter();
    m_Sky->HideInner();
}

bool GraphicsRoot::IsSkyBoxShown() const
{
    return m_Sky->IsOuterShown();
}

std::string GraphicsRoot::GetSkyBoxName() const
{
    return m_Sky->GetOuterName();
}

std::vector<std::string> GraphicsRoot::GetSkyBoxFaces() const
{
    return m_Sky->GetOuterFaces();
}

float GraphicsRoot::GetSkyBoxDistance() const
{
    return m_Sky->GetOuterDistance();
}

bool GraphicsRoot::IsSecondSkyBoxShown() const
{
    return m_Sky->IsInnerShown();
}

std::vector<std::string> GraphicsRoot::GetSecondSkyBoxFaces() const
{
    return m_Sky->GetInnerFaces();
}

bool GraphicsRoot::GetSkyBoxRotate() const
{
    return m_Sky->IsRotating();
}

float GraphicsRoot::GetSkyBoxOuterSpeed() const
{
    return m_Sky->GetOuterSpeed();
}

float GraphicsRoot::GetSkyBoxInnerSpeed() const
{
    return m_Sky->GetInnerSpeed();
}

float GraphicsRoot::GetSkyBoxAngle() const
{
    return m_Sky->GetOuterAngle();
}

bool GraphicsRoot::RefreshSky()
{
    // The walk starts from the faces shown now, so without a matching material the same pictures
    // are reloaded.
    std::vector<std::string> pictures = m_Sky->GetOuterFaces();
    if (ResourceManager* resources = ResourceManager::GetSingletonPtr())
        for (uint32_t id : resources->GetResourceByName(m_Sky->GetOuterName()))
            if (Material* material = MaterialManager::GetSingleton().GetMaterial(id)) {
                material->Reload();
                SkyPictures(id, pictures);
                break;
            }
    // Each texture is reloaded before the box is shown again at its current distance and name.
    for (const std::string& picture : pictures)
        ReloadOgreTexture(picture);
    return m_Sky->ShowOuter(m_Sky->GetOuterName(), pictures, m_Sky->GetOuterDistance());
}

uint32_t GraphicsRoot::CreateLensFlare()
{
    const uint32_t id = m_Flares->Create();
    // The flare set returns 0 when it cannot make a flare, and that is reported as
    // GRAPHICS_NONE_ID.
    if (id == 0) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No lens flare before the graphics root is started");
        return GRAPHICS_NONE_ID;
    }
    return id;
}

bool GraphicsRoot::AddLensFlare(uint32_t flare, const std::string& picture, float position, float width, float height)
{
    LensFlare* found = m_Flares->Find(flare);
    if (found == nullptr)
        return false;
    // Parts are appended, so the new part's index is the previous count.
    found->AddPart({picture, position, width, height});
    return true;
}

bool GraphicsRoot::EditLensFlare(uint32_t flare, uint32_t index, const std::string& picture, float position,
                                 float width, float height)
{
    LensFlare* found = m_Flares->Find(flare);
    // An unknown flare gives false, and EditPart decides whether the index is valid.
    return found != nullptr && found->EditPart(index, {picture, position, width, height});
}

bool GraphicsRoot::RemoveLensFlare(uint32_t flare, uint32_t index)
{
    LensFlare* found = m_Flares->Find(flare);
    return found != nullptr && found->RemovePart(index);
}

bool GraphicsRoot::DestroyLensFlare(uint32_t flare)
{
    return m_Flares->Destroy(flare);
}

std::vector<std::string> GraphicsRoot::GetLensFlarePictures(uint32_t flare) const
{
    std::vector<std::string> pictures;
    // An unknown flare yields an empty list, the same as a flare with no parts.
    if (LensFlare* found = m_Flares->Find(flare))
        for (const LensFlarePart& part : found->GetParts())
            pictures.push_back(part.picture);
    return pictures;
}

bool GraphicsRoot::IsLensFlareShown(uint32_t flare) const
{
    LensFlare* found = m_Flares->Find(flare);
    return found != nullptr && found->IsShown();
}

void GraphicsRoot::PrepareOutdoor(const RenderWindow& window)
{
    const bool preview = window.IsPreview();
    Ogre::Camera* camera = window.GetCamera().GetOgreCamera();
    // The order matters. The terrain reads the sky's front picture for reflections and the fog
    // state from the look, so sky and look are prepared first.
    m_Look->PrepareWindow(window);
    m_Sky->PrepareWindow(preview, camera->getDerivedPosition(), camera->getFarClipDistance());
    m_Terrain->SetReflectedPicture(m_Sky->GetFrontPicture());
    m_Terrain->PrepareWindow(preview, m_Look->GetFog().on);
    // The sun direction is found once per call and shared by all flares. It is zero when the scene
    // has no directional light.
    const Ogre::Vector3 sun = SunDirection(*m_Objects);
    for (const auto& [id, flare] : m_Flares->GetAll())
        flare->PrepareWindow(preview, *camera, sun);
}

} // namespace ns_zarn

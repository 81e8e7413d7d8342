// The outdoor scene's sky boxes, its water and its lens flare.
#include "outdoorsceneimpliment.h"

#include "GraphicsRoot.h"
#include "GraphicsTerrain.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "SimpleWater.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "DesignRecordIds.h"

namespace ns_zarn {

namespace {
// The sky panel's name for "no sky box": setSkyBoxSetting compares the name it gets against it and
// turns the sky off instead of loading one.
const QString NO_SKY = QStringLiteral("NONE");
// The default water: light grey, opaque, slowly flowing.
constexpr float DEFAULT_WATER_HEIGHT = -5.0f;
// One grey for all three colour channels of the default water, on the 0 to 1 scale SetColor takes;
// it is the panel's 150 divided by COLOUR_STEP.
constexpr float DEFAULT_WATER_GREY = 150.0f / 255.0f;
// The default water's flow speed, one FLOW_SPEED_STEP, so it equals a panel speed of 1.
constexpr float DEFAULT_WATER_FLOW = 0.001f;
const char* const DEFAULT_WATER_TEXTURE = "water.jpg";
// The water panel sends whole numbers: flow speed in thousandths, transparency in
// hundredths, the flow direction in 128ths, colours from 0 to 255.
constexpr float FLOW_SPEED_STEP = 0.001f;
// Divisor for the panel's transparency: 50 becomes 0.5, and 100 becomes 1.0, the value the default
// water is given.
constexpr float TRANSPARENCY_STEP = 100.0f;
// Divisor for each flow direction component: a panel pair (64, -128) becomes (0.5, -1.0).
constexpr float DIRECTION_STEP = 128.0f;
// Divisor for each colour channel: 255 becomes 1.0 and 0 stays 0.
constexpr float COLOUR_STEP = 255.0f;
} // namespace

// Asks the resource manager on every call. Without a manager, or with no resource of that name,
// the result is design::NONE. When several resources share the name, the first id returned wins.
uint32_t OutdoorSceneImpliment::firstResourceNamed(const QString& name)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    const std::vector<uint32_t> ids =
        resources ? resources->GetResourceByName(name.toStdString()) : std::vector<uint32_t>();
    return ids.empty() ? design::NONE : ids.front();
}

// Reads the rotation from the scene record, not from m_fOuterSkySpeed and m_fInnerSkySpeed, so a
// newly set sky box turns as the record says. Without a scene, or with OUTDOOR_SKY_ROTATES missing
// or false, rotation is off and both speeds are 0. A speed property that is missing also gives 0.
void OutdoorSceneImpliment::rotateSkyFromRecord() const
{
    using namespace design;
    const IObject* scene = currentSceneObject();
    const bool rotating = scene && scene->HaveProperty(OUTDOOR_SKY_ROTATES) && (*scene)[OUTDOOR_SKY_ROTATES].AsBool();
    const auto speed = [&](ENUM_OBJECT_PROPERTY property) {
        return rotating && scene->HaveProperty(property) ? (*scene)[property].AsReal() : 0.0f;
    };
    root()->SetSkyBoxRotate(rotating, speed(OUTDOOR_SKY_OUTER_SPEED), speed(OUTDOOR_SKY_INNER_SPEED));
}

// Without a scene nothing happens, in the graphics or in the record.
void OutdoorSceneImpliment::setSkyBoxSetting(const QString& name, float height)
{
    qCDebug(lcWorldEditor) << "setSkyBoxSetting" << name;
    if (currentSceneObject() == nullptr)
        return;
    using namespace design;
    // "NONE" turns the sky off and removes only the sky box and the inner sky's name from the
    // record. The sky height, the rotation and the inner sky's materials stay.
    if (name == NO_SKY) {
        root()->DisableSkyBox();
        repaint();
        writeScene([](IObject& scene) {
            for (ENUM_OBJECT_PROPERTY gone : {OUTDOOR_SKY_BOX, OUTDOOR_INNER_SKY_NAME})
                if (scene.HaveProperty(gone))
                    scene.DeleteProperty(gone);
        });
        return;
    }
    root()->SetSkyBox(name.toStdString(), height);
    // Runs after SetSkyBox, so the new sky box takes the recorded rotation.
    rotateSkyFromRecord();
    repaint();
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // All ids of the name are kept in m_lstSkyResources. The record stores only the first, or NONE
    // when no resource has that name.
    m_lstSkyResources = resources ? resources->GetResourceByName(name.toStdString()) : std::vector<uint32_t>();
    const uint32_t material = m_lstSkyResources.empty() ? NONE : m_lstSkyResources.front();
    // The preset whose value is this sky name gives the name shown. When no preset maps to it, the
    // sky name itself is stored.
    const QString displayName = m_mapSkyPresets.key(name, name);
    writeScene([&](IObject& scene) {
        scene.SetProperty(OUTDOOR_SKY_BOX, material);
        scene.SetProperty(OUTDOOR_SKY_HEIGHT, height);
        scene.SetProperty(SCENE_TEMPLATE_NAME, displayName.toStdString());
    });
}

// If the graphics refuse the sky box, the record keeps the old one. Here the name goes into
// SCENE_TEMPLATE_NAME unchanged, with no preset lookup.
void OutdoorSceneImpliment::setCustomSkyBoxMaterialComplete(const QString& name, const std::string* faces, float height)
{
    if (currentSceneObject() == nullptr || !root()->SetSkyBox(name.toStdString(), faces, height))
        return;
    rotateSkyFromRecord();
    repaint();
    const uint32_t material = firstResourceNamed(name);
    writeScene([&](IObject& scene) {
        scene.SetProperty(design::OUTDOOR_SKY_BOX, material);
        scene.SetProperty(design::OUTDOOR_SKY_HEIGHT, height);
        scene.SetProperty(design::SCENE_TEMPLATE_NAME, name.toStdString());
    });
}

// faces is read only when create is true. If the graphics refuse, the record is left as it was.
void OutdoorSceneImpliment::setSecondSkyBox(bool create, const std::string* faces, const QString& innerName)
{
    if (currentSceneObject() == nullptr || !root()->SetSecondSkyBox(create, faces))
        return;
    repaint();
    using namespace design;
    writeScene([&](IObject& scene) {
        // Both inner sky properties are removed first, so switching the inner sky off leaves
        // neither, and switching it on replaces both.
        for (ENUM_OBJECT_PROPERTY gone : {OUTDOOR_INNER_SKY_NAME, OUTDOOR_INNER_SKY_MATERIALS})
            if (scene.HaveProperty(gone))
                scene.DeleteProperty(gone);
        if (!create)
            return;
        scene.SetProperty(OUTDOOR_INNER_SKY_NAME, innerName.toStdString());
        scene.AddEmptyProperty(OUTDOOR_INNER_SKY_MATERIALS);
        // faces must point to at least six strings; they are pushed in order.
        for (int face = 0; face < 6; ++face)
            scene.PushBack(OUTDOOR_INNER_SKY_MATERIALS, faces[face]);
    });
}

void OutdoorSceneImpliment::setSkyBoxRotate(bool on, float outerSpeed, float innerSpeed)
{
    // The speeds are kept even when the graphics refuse them. Without a scene, writeScene stores
    // nothing.
    m_fOuterSkySpeed = outerSpeed;
    m_fInnerSkySpeed = innerSpeed;
    qCDebug(lcWorldEditor) << "settings skybox rotate speed inner" << innerSpeed << "outer:" << outerSpeed;
    if (!root()->SetSkyBoxRotate(on, outerSpeed, innerSpeed))
        return;
    repaint();
    writeScene([&](IObject& scene) {
        scene.SetProperty(design::OUTDOOR_SKY_OUTER_SPEED, outerSpeed);
        scene.SetProperty(design::OUTDOOR_SKY_INNER_SPEED, innerSpeed);
        scene.SetProperty(design::OUTDOOR_SKY_ROTATES, on);
    });
}

void OutdoorSceneImpliment::updateSkyBox(const QString& name, const std::string* faces)
{
    // Changes only the graphics; the record is not touched.
    if (!root()->EditSkybox(name.toStdString(), faces))
        return;
    const uint32_t material = firstResourceNamed(name);
    const IObject* scene = currentSceneObject();
    // Repaints only when the edited material is the one the scene's sky box shows. A name with no
    // resource gives NONE, which matches only a record that also holds NONE.
    if (scene && scene->HaveProperty(design::OUTDOOR_SKY_BOX) &&
        (*scene)[design::OUTDOOR_SKY_BOX].AsUint32() == material)
        repaint();
}

SimpleWater* OutdoorSceneImpliment::firstWater() const
{
    // Only the terrain at (0, 0) is looked at.
    GraphicsTerrain* terrain = root()->GetTerrainManager()->GetTerrain(0, 0);
    const std::vector<SimpleWater*> waters = terrain ? terrain->GetSimpleWaters() : std::vector<SimpleWater*>();
    return waters.empty() ? nullptr : waters.front();
}

template <typename EDIT>
void OutdoorSceneImpliment::editWater(EDIT&& edit)
{
    // Without a water the panel's values have nothing to change.
    if (SimpleWater* water = firstWater()) {
        edit(*water);
        repaint();
    }
}

void OutdoorSceneImpliment::setWaterSettingDefaultProperty()
{
    GraphicsTerrain* terrain = root()->GetTerrainManager()->GetTerrain(0, 0);
    if (terrain == nullptr)
        return;
    // Every call creates another water and overwrites m_nDefaultWater, even when one exists. If
    // that id finds no water, nothing is shown or repainted.
    m_nDefaultWater = terrain->CreateSimpleWater();
    SimpleWater* water = terrain->GetSimpleWater(m_nDefaultWater);
    if (water == nullptr)
        return;
    // The water covers the whole terrain. All properties are set before Create and AddToGraphics
    // are called with the root.
    water->SetExtent(terrain->GetWorldSize());
    water->SetHeight(DEFAULT_WATER_HEIGHT);
    water->SetColor(Vector3(DEFAULT_WATER_GREY, DEFAULT_WATER_GREY, DEFAULT_WATER_GREY));
    water->SetTransparency(1.0f);
    water->SetFlowSpeed(DEFAULT_WATER_FLOW);
    water->SetTexture(DEFAULT_WATER_TEXTURE);
    water->Create(root());
    water->AddToGraphics(root());
    repaint();
}

void OutdoorSceneImpliment::deleteCurrentWater()
{
    GraphicsTerrain* terrain = root()->GetTerrainManager()->GetTerrain(0, 0);
    // Only the first water goes; any others stay on the terrain.
    SimpleWater* water = firstWater();
    if (water == nullptr)
        return;
    // The water is taken out of the graphics, destroyed, and then removed from the terrain by its
    // id.
    water->RemoveFromGraphics(root());
    water->Destroy();
    terrain->RemoveSimpleWater(water->GetId());
    repaint();
}

void OutdoorSceneImpliment::setWaterSettingHeight(float height)
{
    editWater([height](SimpleWater& water) { water.SetHeight(height); });
}

void OutdoorSceneImpliment::setWaterSettingUVRotation(int degrees)
{
    editWater([degrees](SimpleWater& water) { water.SetUVRotation(float(degrees)); });
}

void OutdoorSceneImpliment::setWaterSettingSpeed(int speed)
{
    // A panel speed of 5 becomes 0.005.
    editWater([speed](SimpleWater& water) { water.SetFlowSpeed(FLOW_SPEED_STEP * float(speed)); });
}

void OutdoorSceneImpliment::setWaterSettingTransparency(int transparency)
{
    editWater([transparency](SimpleWater& water) { water.SetTransparency(float(transparency) / TRANSPARENCY_STEP); });
}

void OutdoorSceneImpliment::setWaterSettingFlowDirection(int u, int v)
{
    editWater([u, v](SimpleWater& water) { water.SetDirection(Vector2(u / DIRECTION_STEP, v / DIRECTION_STEP)); });
}

void OutdoorSceneImpliment::setWaterSettingColor(int red, int green, int blue)
{
    editWater([=](SimpleWater& water) {
        water.SetColor(Vector3(red / COLOUR_STEP, green / COLOUR_STEP, blue / COLOUR_STEP));
    });
}

void OutdoorSceneImpliment::setWaterSettingTexture(const QString& texture)
{
    editWater([&texture](SimpleWater& water) { water.SetTexture(texture.toStdString()); });
}

void OutdoorSceneImpliment::setWaterSettingReflect(bool on)
{
    editWater([on](SimpleWater& water) { water.SetReflect(on); });
}

void OutdoorSceneImpliment::createLensFlare()
{
    // Each call replaces the kept id with a new flare. An earlier flare's id is no longer held
    // here.
    m_nLensFlare = root()->CreateLensFlare();
    repaint();
}

void OutdoorSceneImpliment::addLensPart(const QString& name, float position, float width, float height)
{
    // Until createLensFlare has run, the part edits are ignored.
    if (m_nLensFlare == GRAPHICS_NONE_ID)
        return;
    root()->AddLensFlare(m_nLensFlare, name.toStdString(), position, width, height);
    repaint();
}

void OutdoorSceneImpliment::editLensPart(unsigned int index, const QString& name, float position, float width,
                                         float height)
{
    if (m_nLensFlare == GRAPHICS_NONE_ID)
        return;
    // index goes to the graphics as given.
    root()->EditLensFlare(m_nLensFlare, index, name.toStdString(), position, width, height);
    repaint();
}

void OutdoorSceneImpliment::removeLensPart(unsigned int index)
{
    if (m_nLensFlare == GRAPHICS_NONE_ID)
        return;
    root()->RemoveLensFlare(m_nLensFlare, index);
    repaint();
}

} // namespace ns_zarn

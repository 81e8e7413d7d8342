// The world editor's indoor requests: the wall design, textures, wall height and tile sizes.
#include "worldeditor.h"

#include "Material.h"
#include "MaterialManager.h"
#include "Pass.h"
#include "generalimpliment.h"
#include "indoorsceneimpliment.h"
#include "worldeditorlog.h"

namespace ns_zarn {

namespace {
// The first texture the material shows, empty when it shows none.
QString firstTexture(unsigned int materialId)
{
    const Material* material = MaterialManager::GetSingleton().GetMaterial(materialId);
    const std::vector<std::string> textures =
        material != nullptr ? material->GetDefaultPass()->GetTexture() : std::vector<std::string>();
    return textures.empty() ? QString() : QString::fromStdString(textures.front());
}
} // namespace

float WorldEditor::indoorSceneWallHeight() const
{
    return m_pIndoorSceneImpliment->wallHeight;
}

void WorldEditor::updateIndoorSceneConfig(unsigned int nSceneLength, unsigned int, const QStringList& sSceneTemplate,
                                          const QVariant& sSceneEnvironment)
{
    IndoorSceneImpliment* indoor = m_pIndoorSceneImpliment.get();
    indoor->setIndoorSceneSize(nSceneLength);
    indoor->createWallAndFloorMaterialByTemplate(sSceneTemplate.value(1), sSceneTemplate.value(0), false);
    indoor->buildWallAndFloor(false, false);
    QVariant environmentLight = sSceneEnvironment;
    m_pGeneralImpliment->changeEnvironmentLight(&environmentLight, true);
}

void WorldEditor::showCreateIndoorEditorWall()
{
    m_pIndoorSceneImpliment->showCreateIndoorEditorWall(false);
}

void WorldEditor::changeWallMapping(const QString& wallTexture)
{
    m_pIndoorSceneImpliment->changeWallMapping(wallTexture, false);
}

void WorldEditor::changeFloorMapping(const QString& floorTexture)
{
    m_pIndoorSceneImpliment->changeFloorMapping(floorTexture, false);
}

void WorldEditor::resetWallHeight(float height, bool bSceneCreate)
{
    IndoorSceneImpliment* indoor = m_pIndoorSceneImpliment.get();
    if (!IndoorSceneImpliment::isBuildableSize(height, "wall height"))
        return;
    indoor->wallHeight = height;
    indoor->buildWallAndFloor(bSceneCreate, false);
    update();
    indoor->saveWallHeight(bSceneCreate);
}

void WorldEditor::resetWallTitle(float size, bool bSceneCreate)
{
    qCDebug(lcWorldEditor) << "WorldEditor::resetWallTitle" << size;
    IndoorSceneImpliment* indoor = m_pIndoorSceneImpliment.get();
    if (!IndoorSceneImpliment::isBuildableSize(size, "wall tile size"))
        return;
    indoor->wallTileSize = size;
    const QString texture = firstTexture(indoor->wallMaterialId());
    if (!texture.isEmpty())
        indoor->changeWallMapping(texture, bSceneCreate);
    update();
    indoor->saveTileSize(true, bSceneCreate);
}

void WorldEditor::resetFloorTitle(float size, bool bSceneCreate)
{
    qCDebug(lcWorldEditor) << "WorldEditor::resetFloorTitle" << size;
    IndoorSceneImpliment* indoor = m_pIndoorSceneImpliment.get();
    if (!IndoorSceneImpliment::isBuildableSize(size, "floor tile size"))
        return;
    indoor->floorTileSize = size;
    const QString texture = firstTexture(indoor->floorMaterialId());
    if (!texture.isEmpty())
        indoor->changeFloorMapping(texture, bSceneCreate);
    update();
    indoor->saveTileSize(false, bSceneCreate);
}

} // namespace ns_zarn

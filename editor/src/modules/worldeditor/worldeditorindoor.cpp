// The world editor's indoor requests: the wall design, textures, wall height and tile sizes.
#include "worldeditor.h"

#include "generalimpliment.h"
#include "indoorsceneimpliment.h"
#include "worldeditorlog.h"

namespace ns_zarn {

float WorldEditor::indoorSceneWallHeight() const
{
    // Reads the stored field directly; it changes only through resetWallHeight or the indoor
    // helper itself.
    return m_pIndoorSceneImpliment->wallHeight;
}

// The second argument is ignored. QStringList::value returns an empty QString for an index past
// the end, so a template list shorter than two entries still gives two material names.
void WorldEditor::updateIndoorSceneConfig(unsigned int nSceneLength, unsigned int, const QStringList& sSceneTemplate,
                                          const QVariant& sSceneEnvironment)
{
    IndoorSceneImpliment* indoor = m_pIndoorSceneImpliment.get();
    indoor->setIndoorSceneSize(nSceneLength);
    // The template's entry 1 comes first here and entry 0 second.
    indoor->createWallAndFloorMaterialByTemplate(sSceneTemplate.value(1), sSceneTemplate.value(0), false);
    indoor->buildWallAndFloor(false, false);
    // Copied because changeEnvironmentLight takes a non-const pointer, while the argument here is
    // a const reference.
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
    // A size the indoor helper refuses leaves the wall height, the walls and the saved value as
    // they were.
    if (!indoor->takesGivenSize(height, QT_TRANSLATE_NOOP("IndoorSceneImpliment", "wall height")))
        return;
    indoor->wallHeight = height;
    // The new height is stored before the rebuild so buildWallAndFloor uses it. The save comes
    // last, after the repaint.
    indoor->buildWallAndFloor(bSceneCreate, false);
    update();
    indoor->saveWallHeight(bSceneCreate);
}

void WorldEditor::resetWallTitle(float size, bool bSceneCreate)
{
    qCDebug(lcWorldEditor) << "WorldEditor::resetWallTitle" << size;
    // The first argument selects the walls (true) or the floor (false); resetFloorTitle passes
    // false.
    m_pIndoorSceneImpliment->resetTileSize(true, size, bSceneCreate);
}

void WorldEditor::resetFloorTitle(float size, bool bSceneCreate)
{
    qCDebug(lcWorldEditor) << "WorldEditor::resetFloorTitle" << size;
    m_pIndoorSceneImpliment->resetTileSize(false, size, bSceneCreate);
}

} // namespace ns_zarn

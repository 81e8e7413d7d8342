// TestDemoAssets <program folder>: writes the test player's demo assets made by our
// own code: the meshes and the hero's skeleton, the sky's and the grass's pictures
// and the hills' terrain below the resource root, the loading picture and the
// cursor picture.
#include "MeshBuilder.h"
#include "SampleMeshes.h"
#include "SampleSkeleton.h"
#include "TerrainData.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <OGRE/OgreAnimation.h>
#include <OGRE/OgreDefaultHardwareBufferManager.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreLogManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreMeshSerializer.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSkeletonManager.h>
#include <OGRE/OgreSkeletonSerializer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using ns_zarn::samples::MeshBuilder;

// A mesh of boxes, each between two corners.
Ogre::MeshPtr BoxesMesh(const std::string& name, std::initializer_list<std::pair<Ogre::Vector3, Ogre::Vector3>> boxes)
{
    MeshBuilder builder;
    unsigned cell = 0;
    const unsigned cells = static_cast<unsigned>(boxes.size()) * 6;
    for (const auto& box : boxes) {
        builder.AddBox(box.first, box.second, cell, cells);
        cell += 6;
    }
    return builder.Build(name, "Zarn/DemoWall");
}

// The hero's skeleton: the sample's two bones and animations, and "idle", the one
// the demo plays, swaying as the sample's "Idle" does.
Ogre::SkeletonPtr HeroSkeleton(const std::string& name)
{
    Ogre::SkeletonPtr skeleton = ns_zarn::samples::MakeTwoBoneSkeleton(name);
    const Ogre::Animation* sway = skeleton->getAnimation("Idle");
    Ogre::Animation* idle = skeleton->createAnimation("idle", sway->getLength());
    for (const auto& track : sway->_getNodeTrackList())
        track.second->_clone(idle);
    return skeleton;
}

// Writes the mesh as the file and takes it out of OGRE's manager again: its
// buffers must go before the buffer manager does.
void Export(const Ogre::MeshPtr& mesh, const std::string& path)
{
    Ogre::MeshSerializer().exportMesh(mesh.get(), path);
    Ogre::MeshManager::getSingleton().remove(mesh);
}

bool WriteMeshes(const std::string& folder)
{
    using V = Ogre::Vector3;
    try {
        Ogre::SkeletonPtr skeleton = HeroSkeleton("hero.skeleton");
        Ogre::SkeletonSerializer().exportSkeleton(skeleton.get(), folder + "/hero.skeleton");
        Export(ns_zarn::samples::MakeCharacterMesh("demo/hero.mesh", "hero.skeleton"), folder + "/hero.mesh");
        Ogre::SkeletonManager::getSingleton().remove(skeleton);
        Export(ns_zarn::samples::MakeBoxMesh("demo/crate.mesh", 1.0f), folder + "/crate.mesh");
        Export(ns_zarn::samples::MakeGroundMesh("demo/ground.mesh", 20.0f), folder + "/ground.mesh");
        // The courtyard's side walls, and the gate at its end: a step and two pillars under a lintel.
        Export(BoxesMesh("demo/wall_left.mesh", {{V(-4.5f, 0, -8), V(-4, 2.5f, 8)}}), folder + "/wall_left.mesh");
        Export(BoxesMesh("demo/wall_right.mesh", {{V(4, 0, -8), V(4.5f, 2.5f, 8)}}), folder + "/wall_right.mesh");
        Export(BoxesMesh("demo/gate_step.mesh", {{V(-1.5f, 0, -0.6f), V(1.5f, 0.1f, 0.6f)}}),
               folder + "/gate_step.mesh");
        Export(BoxesMesh("demo/gate_wall.mesh", {{V(-4, 0, -0.3f), V(-1.5f, 3, 0.3f)},
                                                 {V(1.5f, 0, -0.3f), V(4, 3, 0.3f)},
                                                 {V(-4, 3, -0.3f), V(4, 3.6f, 0.3f)}}),
               folder + "/gate_wall.mesh");
    } catch (const Ogre::Exception& failure) {
        std::fprintf(stderr, "TestDemoAssets: %s\n", failure.getDescription().c_str());
        return false;
    }
    return true;
}

bool WriteLoadingPicture(const std::string& path)
{
    QImage image(1024, 768, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient dusk(0, 0, 0, 768);
    dusk.setColorAt(0.0, QColor(40, 50, 90));
    dusk.setColorAt(1.0, QColor(160, 120, 90));
    painter.fillRect(image.rect(), dusk);
    painter.setPen(QColor(240, 236, 225));
    QFont font = painter.font();
    font.setPixelSize(56);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Courtyard demo\nloading..."));
    painter.end();
    return image.save(QString::fromStdString(path), "JPG");
}

// The sky on every face of the box: deep blue overhead to a pale haze at the
// horizon, with a few soft clouds.
bool WriteSkyPicture(const std::string& path)
{
    QImage image(512, 512, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 512);
    sky.setColorAt(0.0, QColor(52, 98, 178));
    sky.setColorAt(0.7, QColor(128, 170, 220));
    sky.setColorAt(1.0, QColor(214, 226, 236));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    for (const QRectF& cloud : {QRectF(40, 150, 170, 40), QRectF(110, 135, 120, 45), QRectF(300, 220, 180, 36),
                                QRectF(350, 205, 90, 40), QRectF(20, 300, 140, 28)})
        painter.drawEllipse(cloud);
    painter.end();
    return image.save(QString::fromStdString(path), "PNG");
}

// The terrain's grass: green with darker and lighter tufts.
bool WriteGrassPicture(const std::string& path)
{
    QImage image(128, 128, QImage::Format_RGB32);
    image.fill(QColor(84, 140, 62));
    QPainter painter(&image);
    for (int tuft = 0; tuft < 400; ++tuft) {
        const int x = (tuft * 37) % 128;
        const int y = (tuft * 91 + tuft / 7) % 128;
        painter.setPen(tuft % 3 == 0 ? QColor(110, 168, 78) : QColor(62, 112, 48));
        painter.drawLine(x, y, x + 1, y + 3);
    }
    painter.end();
    return image.save(QString::fromStdString(path), "PNG");
}

// Hills round the courtyard: flat and a little below its ground within 40 units of
// the middle, rising to rolling hills beyond.
bool WriteHillsTerrain(const std::string& path)
{
    constexpr uint32_t PRECISION = 65;
    constexpr float WORLD_SIZE = 400.0f;
    ns_zarn::TerrainData terrain;
    terrain.name = "demo hills";
    terrain.precision = PRECISION;
    terrain.worldSize = WORLD_SIZE;
    terrain.placement = ns_zarn::Vector4(0.0f, -0.5f, -0.5f, 0.0f);
    terrain.blendMapSize = 16;
    terrain.layers = {{"demo_grass.png", 8.0f}};
    for (uint32_t row = 0; row < PRECISION; ++row) {
        for (uint32_t column = 0; column < PRECISION; ++column) {
            const float x = (float(column) / (PRECISION - 1) - 0.5f) * WORLD_SIZE;
            const float z = (float(row) / (PRECISION - 1) - 0.5f) * WORLD_SIZE;
            const float beyond = std::max(std::sqrt(x * x + z * z) - 40.0f, 0.0f);
            const float rolling = 4.0f * std::sin(x * 0.05f) * std::cos(z * 0.04f);
            terrain.heights.push_back(-0.2f + std::min(beyond * 0.35f, 30.0f) +
                                      (beyond > 0.0f ? rolling * std::min(beyond / 20.0f, 1.0f) : 0.0f));
        }
    }
    std::vector<uint8_t> bytes;
    if (!ns_zarn::EncodeTerrainData(terrain, bytes))
        return false;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bool(file);
}

// An arrow whose tip is the picture's top left corner.
bool WriteCursor(const std::string& path)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 19);
    arrow.lineTo(6, 14);
    arrow.lineTo(10, 22);
    arrow.lineTo(13, 21);
    arrow.lineTo(9, 13);
    arrow.lineTo(16, 13);
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(20, 20, 20), 1.5));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
    painter.end();
    return image.save(QString::fromStdString(path), "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: TestDemoAssets <program folder>\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const std::string folder = argv[1];
    const std::string meshes = folder + "/x86/Release/mesh";
    const std::string textures = folder + "/x86/Release/texture";
    const std::string terrains = folder + "/x86/Release/terrain";
    for (const std::string& made : {meshes, textures, terrains, folder + "/logo", folder + "/Model/SdkTrays"})
        std::filesystem::create_directories(made);

    // The serialisers need OGRE's managers but no render system.
    Ogre::LogManager log;
    log.createLog("TestDemoAssets.log", true, false, true);
    bool written = false;
    {
        Ogre::Root root("", "", "");
        Ogre::DefaultHardwareBufferManager buffers;
        Ogre::MaterialManager::getSingleton().initialise();
        written = WriteMeshes(meshes);
    }
    written = WriteLoadingPicture(folder + "/logo/Loading_Screen.jpg") && written;
    written = WriteCursor(folder + "/Model/SdkTrays/cursor.png") && written;
    written = WriteSkyPicture(textures + "/demo_sky.png") && written;
    written = WriteGrassPicture(textures + "/demo_grass.png") && written;
    written = WriteHillsTerrain(terrains + "/demo.terrain") && written;
    if (!written) {
        std::fprintf(stderr, "TestDemoAssets: the assets were not all written into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}

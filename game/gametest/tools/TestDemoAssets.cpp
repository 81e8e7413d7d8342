// TestDemoAssets <program folder>: writes the test player's demo assets made by our
// own code: the meshes and the hero's skeleton below the resource root, the
// loading picture and the cursor picture.
#include "MeshBuilder.h"
#include "SampleMeshes.h"
#include "SampleSkeleton.h"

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

#include <cstdio>
#include <filesystem>
#include <string>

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
    for (const std::string& made : {meshes, folder + "/logo", folder + "/Model/SdkTrays"})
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
    if (!written) {
        std::fprintf(stderr, "TestDemoAssets: the assets were not all written into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
